// The content check tool: the built-in landmark pictures and the server's static pictures must
// be complete, named right and of a size the game shows. Each fault stops the run with its
// message.
#include "tools/levelgen/checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/images.h"
#include "tools/levelgen/world.h"

namespace wf::levelgen {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

const std::vector<std::string>& BuiltinCountries() {
  // Built on the first call and then kept: the ids of the leading kBuiltinCountries entries of
  // World(), or of the whole table when it is shorter. CheckBuiltin, CompareWithBuiltin and
  // CleanUPCountries share this list, so they agree on which countries are built in.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    for (int i = 0; i < kBuiltinCountries && i < static_cast<int>(World().size()); ++i)
      out.push_back(World()[static_cast<size_t>(i)].id);
    return out;
  }();
  return ids;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The length test comes first because the subtraction would wrap round for a name shorter than
  // the suffix. The match is case-sensitive: "a.JPG" does not end with ".jpg".
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Sub-folders of dir, sorted (so a run reports the same first fault every time).
std::vector<fs::path> Folders(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  // Errors go into ec instead of being thrown, so a missing folder gives an empty list, which the
  // callers refuse by its count. A link to a folder is listed like a folder.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec)) out.push_back(it->path());
  std::sort(out.begin(), out.end());
  return out;
}

// Regular files of dir whose names do not end with one of `ignored`, sorted.
std::vector<fs::path> Files(const fs::path& dir, const std::vector<std::string>& ignored) {
  std::vector<fs::path> out;
  std::error_code ec;
  // A country without this folder gives an empty list, which CheckBuiltin and CheckServer report
  // as too few files.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (std::any_of(ignored.begin(), ignored.end(), [&](const std::string& s) { return EndsWith(name, s); }))
      continue;
    out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A file that cannot be opened gives an empty vector, not an exception.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The image must decode and be one of the two background sizes the game lays out.
void CheckPicture(const fs::path& path) {
  auto pixels = eng::Images::Decode(ReadBytes(path));
  if (!pixels) Fail("sprite became null");
  // Width and height must match as a pair: 1024 by 1920 is refused although both numbers occur
  // below.
  const bool ok = (pixels->width == 1024 && pixels->height == 2048) ||
                  (pixels->width == 1080 && pixels->height == 1920);
  if (!ok) Fail("sprite doesn't have correct size");
}

void CheckBuiltin(const fs::path& resources) {
  const fs::path countries = resources / "countries";
  const auto folders = Folders(countries);
  // The equal count here and the folder found for each id below work together: an extra folder
  // raises the count, and a renamed one leaves its id missing.
  if (folders.size() != BuiltinCountries().size()) Fail("number of countries is not okay");
  for (const auto& id : BuiltinCountries()) {
    const fs::path country = countries / id;
    if (!fs::is_directory(country)) Fail("country folder missing: " + country.string());
    const auto files = Files(country / "finals", {".meta", "DS_Store"});
    if (files.size() < 4) Fail("too few files");
    for (const auto& f : files)
      if (!EndsWith(f.filename().string(), ".txt")) Fail("files should end with .txt prefix");
    // These files are images despite their .txt ending; only their bytes reach the decoder. All
    // names are checked before the first decode, so a wrong name is reported ahead of a bad image.
    for (const auto& f : files) CheckPicture(f);
  }
  eng::log::Info("Built-in files are okay");
}

void CheckServer(const fs::path& statics) {
  const fs::path countries = statics / "countries";
  const auto folders = Folders(countries);
  if (folders.size() < 23) Fail("number of countries is small");

  // order.json lists every country folder once.
  const std::string orderError = "order file doesn't match with countries";
  nlohmann::json order;
  {
    std::ifstream in(countries / "order.json");
    if (!in) Fail(orderError);
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so fails below with the same message.
    order = nlohmann::json::parse(in, nullptr, false);
  }
  if (!order.is_array() || order.size() != folders.size()) Fail(orderError);
  // With as many entries as folders, finding every folder name in this set leaves no room for a
  // duplicate or unknown entry: ["a", "a"] for folders a and b has the right length but lacks b.
  std::set<std::string> listed;
  for (const auto& e : order)
    if (e.is_string()) listed.insert(e.get<std::string>());
  for (const auto& f : folders)
    if (!listed.count(f.filename().string())) Fail(orderError);

  for (const auto& country : folders) {
    const auto files = Files(country / "finals", {".DS_Store"});
    if (files.size() < 8 || files.size() % 2 != 0) Fail("landmarks are not okay");
    for (const auto& f : files) {
      const std::string name = f.filename().string();
      if (!EndsWith(name, ".png") && !EndsWith(name, ".jpg"))
        Fail("strange file prefix for file :" + f.string());
    }
    // Only the .jpg files are held to the background sizes: they are the ones CleanUPCountries
    // turns into .txt pictures, while it deletes the .png files.
    for (const auto& f : files)
      if (EndsWith(f.filename().string(), ".jpg")) CheckPicture(f);
  }
  eng::log::Info("Server files are okay");
}

// After the clean-up, the server's pictures must be exactly the built-in copies.
void CompareWithBuiltin(const fs::path& cleaned, const fs::path& builtin) {
  for (const auto& id : BuiltinCountries()) {
    const auto a = Files(cleaned / id / "finals", {});
    const auto b = Files(builtin / id / "finals", {});
    if (a.size() != b.size())
      Fail("built-in pictures of " + id + " differ from the server's");
    // Both lists are sorted and equally long, so equal folders hold the same file at the same
    // index.
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].filename() != b[i].filename() || ReadBytes(a[i]) != ReadBytes(b[i]))
        Fail("built-in picture differs from the server's: " + b[i].string());
  }
}

}  // namespace

void TestRunner(const std::string& builtinResourcesDir, const std::string& serverStaticsDir) {
  CheckBuiltin(builtinResourcesDir);
  CheckServer(serverStaticsDir);
  eng::log::Info("Test finished successfully");
}

// Works in place and deletes files, so pass a copy, as RunContentChecks does, when the originals
// must survive. Renaming a .jpg to .txt leaves its bytes unchanged, which the later byte
// comparison relies on.
void CleanUPCountries(const std::string& countriesDir) {
  const fs::path countries(countriesDir);
  if (!fs::is_directory(countries)) Fail("countries folder doesn't exist");
  const auto folders = Folders(countries);
  // Tested before anything is deleted, so a folder with too few sub-folders is left untouched.
  if (folders.size() < 20) Fail("number of countries is small");
  const auto& keep = BuiltinCountries();
  int renamed = 0;
  for (const auto& folder : folders) {
    const std::string id = folder.filename().string();
    if (std::find(keep.begin(), keep.end(), id) == keep.end()) {
      // A link is removed as a link: nothing outside the countries folder is touched.
      fs::remove_all(folder);
      continue;
    }
    // Files returns a finished list, so deleting and renaming in the loop cannot disturb a
    // directory walk. Files with other endings stay as they are.
    for (const auto& f : Files(folder / "finals", {})) {
      const std::string name = f.filename().string();
      if (EndsWith(name, ".png")) {
        eng::log::Info("deleting " + f.string());
        fs::remove(f);
      } else if (EndsWith(name, ".jpg")) {
        fs::path to = f;
        to.replace_extension(".txt");
        fs::rename(f, to);
        ++renamed;
      }
    }
  }
  eng::log::Info("renamed a total of " + std::to_string(renamed) + " files");
}

int RunContentChecks(const std::string& contentOutDir) {
  const fs::path out(contentOutDir);
  // Declared outside the try block and set only after mkdtemp has succeeded, so the handler can
  // tell whether there is a folder to remove.
  fs::path scratch;
  try {
    TestRunner((out / "assets").string(), (out / "server" / "statics").string());
    // The clean-up step applied to a copy of the server's pictures gives the built-in ones.
    std::string pattern = (fs::temp_directory_path() / "wordfarer-check-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    // mkdtemp has replaced the X characters inside pattern, which now holds the real path.
    scratch = pattern;
    fs::copy(out / "server" / "statics" / "countries", scratch / "countries", fs::copy_options::recursive);
    CleanUPCountries((scratch / "countries").string());
    CompareWithBuiltin(scratch / "countries", out / "assets" / "countries");
    fs::remove_all(scratch);
  } catch (const std::exception& e) {
    // The error_code form keeps a failed removal from throwing out of the handler, so the original
    // message is still printed.
    std::error_code ec;
    if (!scratch.empty()) fs::remove_all(scratch, ec);
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("content checks passed\n");
  return 0;
}

}  // namespace wf::levelgen
