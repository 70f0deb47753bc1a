/*
 * Turns resource names into files below the assets folder and reads them. Reads go through Find,
 * which checks the name, tries it as an exact file, then scans its folder; ReadBytes and ReadImage
 * build on ReadText, whose string serves as a plain byte buffer. The only state held here is the
 * root set by SetRoot; nothing found or read is kept, so repeated reads go back to the disk.
 */
#include "engine/services/resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/images.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

fs::path& OverrideRoot() {
  static fs::path root;
  return root;
}

fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the working directory stands in for the executable's folder.
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

std::string Printable(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\0') c = '?';
  return out;
}

}  // namespace

void Resources::SetRoot(const fs::path& dir) { OverrideRoot() = dir; }

fs::path Resources::Root() {
  if (!OverrideRoot().empty()) return OverrideRoot();
  const char* env = std::getenv("WF_ASSETS");
  // A variable that is set but empty counts as unset.
  if (env && *env) return fs::path(env);
  return ExecutableDir() / "assets";
}

std::optional<fs::path> Resources::Find(std::string_view name) {
  if (!Files::IsSafeRelativePath(name)) {
    log::Error("refused a resource path that leaves the assets folder: \"" + Printable(name) +
               "\"");
    return std::nullopt;
  }
  std::error_code ec;
  fs::path exact = Root() / fs::path(std::string(name));
  if (fs::is_regular_file(exact, ec)) return exact;
  // The extension is left off: look for "<stem>.<anything>" in the same folder.
  fs::path dir = exact.parent_path();
  // The dot keeps longer names out: "en." fits "en.txt" but not "english.txt".
  std::string stem = exact.filename().string() + ".";
  std::optional<fs::path> best;
  // Directory order is unspecified, so the whole folder is scanned and the smallest name kept:
  // "en.json" wins over "en.txt". A folder that cannot be opened sets ec and gives nullopt.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    std::string fn = p.filename().string();
    if (fn.size() > stem.size() && fn.compare(0, stem.size(), stem) == 0 &&
        fs::is_regular_file(p, ec) && (!best || fn < best->filename().string()))
      best = p;
  }
  return best;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view name) {
  auto text = ReadText(name);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
  auto path = Find(name);
  if (!path) return std::nullopt;
  return Files::ReadFile(*path);
}

std::optional<Pixels> Resources::ReadImage(std::string_view name, const DecodeLimits& limits) {
  auto bytes = ReadText(name);
  if (!bytes) return std::nullopt;
  std::string error;
  auto pixels = Images::Decode(bytes->data(), bytes->size(), &error, limits);
  if (!pixels) log::Error("resource \"" + std::string(name) + "\" is not a usable image: " + error);
  return pixels;
}

}  // namespace eng
