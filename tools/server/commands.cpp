// The operator's command line.
#include <algorithm>
#include <charconv>
#include <csignal>
#include <iomanip>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "content/backup/snapshot.h"
#include "content/backup/transfer_code.h"
#include "content/proto/GameData.pb.h"
#include "engine/json/json.h"
#include "engine/services/images.h"
#include "tools/server/photos.h"
#include "tools/server/review.h"
#include "tools/server/server.h"

namespace wfs {
namespace fs = std::filesystem;

namespace {

// Goes to standard output for --help and to standard error after a std::invalid_argument, so a
// command that throws its own short syntax line gets the full list printed below it.
const char* kUsage =
    "usage: wordfarer-server [--config FILE] [--store URL] [--root DIR] COMMAND\n"
    "commands:\n"
    "  serve [--host H] [--port N] [--threads N] [--rate-limit N] [--trusted-proxy ADDR]...\n"
    "        [--tls-cert FILE --tls-key FILE] [--port-file FILE] [--no-access-log]\n"
    "  grant USER DIAMONDS        give a player diamonds (handed out at their next update)\n"
    "  submissions [--lang CODE] [--since YYYY-MM-DD]   the words players sent, counted\n"
    "  review [--lang CODE] [--difficult] [--decided] [--limit N] [--lists DIR]\n"
    "                             the words players sent, by language, most installs first\n"
    "                             (DIR: the content builder's reviewed lists, tools/levelgen)\n"
    "  accept|reject --lang CODE [--difficult] [WORD...] [--file FILE]   decide on words\n"
    "  undo --lang CODE [--difficult] [WORD...] [--file FILE]   back to the decision before\n"
    "  export-decisions DIR       the accepted words, DIR/<code>.tsv for the content builder\n"
    "  publish [CONTENT_DIR] [--photos DIR]   serve new content files and pictures; a\n"
    "                             language's version is raised when its content changed;\n"
    "                             DIR: photographs in place of painted landmark pictures\n"
    "  stats                      users, active in the last day, by language; the review queue\n"
    "  store-backup FILE          a consistent copy of a SQLite store, taken while it serves\n"
    "  backup show USER [--json]  the journey kept for an install (--json: all of it)\n"
    "  backup code USER           a transfer code for that journey, for a player who writes\n"
    "                             to support (entered under Settings, \"I have a code\")\n"
    "store URL: sqlite:PATH (default sqlite:wordfarer-server.sqlite) or postgresql://...\n";

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Reads the whole string as a decimal number from lo to hi, both included. from_chars takes no
// leading space or plus sign, and "12x" fails because parsing stops before the end of the string.
// out may already be changed when the result is false, so a caller must not use it then.
bool ParseInt(const std::string& s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty() && out >= lo && out <= hi;
}

// YYYY-MM-DD as unix seconds at 00:00 UTC.
bool ParseDate(const std::string& s, std::int64_t& out) {
  // Zeroed because the format fills in just the date; the hours, minutes and seconds have to be 0
  // to give midnight.
  std::tm tm{};
  std::istringstream in(s);
  in >> std::get_time(&tm, "%Y-%m-%d");
  // fail() is tested before peek(), since peeking at a stream that is already at its end can
  // itself set the fail bit. The length test insists on zero padding, so "2024-1-2" is refused.
  if (in.fail() || in.peek() != EOF || s.size() != 10) return false;
  // timegm takes the fields as UTC whatever the machine's time zone is: "2024-01-02" gives
  // 1704153600.
  out = static_cast<std::int64_t>(timegm(&tm));
  return true;
}

// Writes a temporary file beside the target and renames it over the target, so a reader finds the
// old bytes or the new ones but not half a file. Sharing the target's folder keeps the rename
// within one file system.
void WriteAtomically(const fs::path& target, const std::string& bytes) {
  fs::create_directories(target.parent_path());
  fs::path tmp = target;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out now, so that a full disk shows in the stream state before the
    // rename. The end of this block then closes the file.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, target);
}

// Returns the bytes unchanged, which the protobuf and picture callers depend on; a file that
// cannot be opened throws. An empty file gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Uses gmtime_r, which fills the caller's own tm instead of a buffer shared between threads. A
// usual result such as "2024-01-02 00:00:00 UTC" takes 23 characters of the 32.
std::string UtcTime(std::int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return buf;
}

// Accepts exactly 32 lower-case hex digits; the same id typed in capitals is refused.
bool IsUserId(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Expects arguments that RunCommand has checked: rest[1] is "show" or "code", rest[2] is an id,
// and a fourth element can only be --json. Returns the exit code of the process.
int BackupCommand(const std::vector<std::string>& rest, Store& store) {
  const std::string& what = rest[1];
  const std::string& id = rest[2];
  if (what == "show") {
    auto b = store.GetBackup(id);
    if (!b) {
      std::cerr << "wordfarer-server: no backup of " << id << "\n";
      return 1;
    }
    std::string why;
    // The stored body is packed, so a row can exist and still not unpack; that case reports the
    // reason and counts as a failure.
    auto snapshot = wf::backup::Unpack(b->body, &why);
    if (!snapshot) {
      std::cerr << "wordfarer-server: the backup of " << id << " does not read: " << why << "\n";
      return 1;
    }
    // Four arguments mean --json. The text is parsed and dumped again just to indent it by two
    // spaces.
    if (rest.size() == 4) {
      std::cout << nlohmann::json::parse(wf::backup::ToJson(*snapshot)).dump(2) << "\n";
      return 0;
    }
    // The human-readable form puts the stored row, the unpacked snapshot and the totals of earlier
    // moves side by side, so the two clocks and the diamonds taken off can be compared.
    const wfs::MovedTotals moved = store.Moves(id);
    std::cout << "install\t" << id << "\n"
              << "version\t" << b->version << " (made " << UtcTime(snapshot->made) << " by the device's clock, kept "
              << UtcTime(b->updatedAt) << ")\n"
              << "size\t" << b->body.size() << " bytes packed, checksum " << b->checksum << "\n"
              << "balance\t" << snapshot->balance << " diamonds, " << snapshot->extraWords
              << " extra words towards the bonus\n"
              << "levels";
    for (const auto& [code, journey] : snapshot->langs) std::cout << "\t" << code << " " << journey.unlocked;
    std::cout << "\npurchases\t" << snapshot->purchases.size() << "\n"
              << "moved\t" << moved.count << " times, " << moved.balance << " diamonds in all; the install took "
              << b->movesAcked << " off its balance\n";
    return 0;
  }
  // Read once, so the expiry printed at the end is the very one given to the store.
  const std::int64_t now = Now();
  // The plain code is known only here: the store receives its hash, and the operator has to copy
  // the code from the output of this run.
  const std::string code = NewTransferCode();
  CodeIssued issued = store.IssueCode(id, CodeHash(code), now, now + kTransferCodeSeconds);
  // Each refusal returns 1 from inside the switch, so the code below is printed only when the
  // store has issued it.
  switch (issued.result) {
    case CodeIssued::UnknownUser: std::cerr << "wordfarer-server: no such user " << id << "\n"; return 1;
    case CodeIssued::NoBackup: std::cerr << "wordfarer-server: no backup of " << id << "\n"; return 1;
    case CodeIssued::Moved:
      std::cerr << "wordfarer-server: " << id << " moved its journey and has not taken the diamonds off yet; "
                << "a code is possible after its next backup\n";
      return 1;
    case CodeIssued::Issued: break;
  }
  std::cout << "code " << wf::backup::GroupCode(code) << " for " << id << ", valid until "
            << UtcTime(now + kTransferCodeSeconds) << ", once\n";
  return 0;
}

// Takes names such as "pt.txt" and sets lang to "pt". A name with a dash or a digit fails, and so
// does the "pt.txt.tmp" of WriteAtomically, whose extension is ".tmp". lang may be overwritten
// even when the result is false.
bool IsLanguageFile(const fs::path& p, std::string& lang) {
  if (p.extension() != ".txt") return false;
  lang = p.stem().string();
  if (lang.size() < 2 || lang.size() > 8) return false;
  return lang.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

}  // namespace

namespace {

// 64 MiB, the most a content file may take before it is refused.
constexpr std::size_t kMaxContentBytes = 64u << 20;
// 1 MiB, checked by ReadManifest before the file is read into memory.
constexpr std::uintmax_t kMaxManifestBytes = 1u << 20;
// Which served pictures are an operator's photographs (url -> the file they came from): the
// painted pictures of later publishes leave them alone.
constexpr const char* kPhotoManifest = "photos.json";

// A landmark url from a content file, safe to join to the root: countries/<C>/finals/<name>.
bool IsSafePictureUrl(const std::string& url) {
  // A url has to start with this prefix, which also rules out absolute paths, and may have at most
  // 512 bytes.
  if (url.rfind("countries/", 0) != 0 || url.size() > 512) return false;
  // The allowed set holds no backslash, percent sign, colon or space, so the url means the same as
  // a path and as part of a web address.
  if (url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./") !=
      std::string::npos)
    return false;
  // Dots are allowed characters, so parts made of nothing but one or two dots are caught here. An
  // empty part comes from a trailing slash, as in "countries/France/".
  for (const auto& part : fs::path(url))
    if (part == ".." || part == "." || part.empty()) return false;
  return true;
}

// The landmark picture urls named by the content files of the given game_data folders.
std::vector<std::string> LandmarkUrls(const std::vector<fs::path>& folders) {
  // A set, because each language file names the same landmarks; the result comes out sorted and
  // without duplicates.
  std::set<std::string> urls;
  for (const auto& folder : folders) {
    // A folder that does not exist adds nothing, so a first publish works with a root that has no
    // game_data yet.
    if (!fs::is_directory(folder)) continue;
    for (const auto& e : fs::directory_iterator(folder)) {
      std::string lang;
      if (!IsLanguageFile(e.path(), lang)) continue;
      // The size is checked on disk, before ReadFile would load the file.
      if (fs::file_size(e.path()) > kMaxContentBytes)
        throw std::runtime_error(e.path().string() + ": not a content file");
      DataStuff::GameData data;
      if (!data.ParseFromString(ReadFile(e.path())))
        throw std::runtime_error(e.path().string() + ": not a content file");
      for (const auto& c : data.countries())
        for (const auto& l : c.landmarks()) {
          // One bad url stops the whole collection, since these urls are later joined to folders
          // that get written to. The message quotes at most 80 bytes of it.
          if (!IsSafePictureUrl(l.url()))
            throw std::runtime_error(e.path().string() + ": landmark picture \"" + l.url().substr(0, 80) +
                                     "\" is not a plain path under countries/");
          urls.insert(l.url());
        }
    }
  }
  return {urls.begin(), urls.end()};
}

// A missing manifest means no photographs so far and gives an empty object. A damaged one throws
// instead of passing for empty, because then the next publish would paint over the photographs.
nlohmann::json ReadManifest(const fs::path& file) {
  if (!fs::exists(file)) return nlohmann::json::object();
  if (fs::file_size(file) > kMaxManifestBytes) throw std::runtime_error(file.string() + ": too large");
  // With exceptions turned off, text that does not parse gives a discarded value, which fails the
  // is_object test below and gets the same message as JSON of another kind.
  nlohmann::json j = nlohmann::json::parse(ReadFile(file), nullptr, false);
  if (!j.is_object()) throw std::runtime_error(file.string() + ": not a JSON object of url: file");
  return j;
}

// The size of a served picture (or of the one about to be), or `fallback`.
std::pair<int, int> PictureSize(const std::vector<fs::path>& candidates, std::pair<int, int> fallback) {
  // Candidates are tried in order, and the first one whose size can be read and lies within the
  // limits wins; the others are passed over without an error.
  for (const auto& p : candidates) {
    std::error_code ec;
    // On failure file_size with an error code returns the largest possible number, so a file that
    // vanishes in between is skipped by the same comparison.
    if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) > kMaxPhotoBytes) continue;
    std::ifstream in(p, std::ios::binary);
    // The size stands in the picture's header, so the first 64 KiB are read and not the whole
    // file. gcount() below passes on the true count for shorter files.
    std::vector<char> head(64 * 1024);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (auto size = eng::Images::PeekSize(head.data(), static_cast<std::size_t>(in.gcount())))
      if (size->first > 0 && size->second > 0 && size->first <= kMaxPhotoSide && size->second <= kMaxPhotoSide)
        return *size;
  }
  return fallback;
}

}  // namespace

void PublishContent(const std::string& contentDir, const std::string& root, Store& store,
                    const std::function<void(const std::string&)>& log, const std::string& photosDir,
                    std::int64_t thanksDiamonds) {
  // Publishing runs in stages: check the input, prepare the photographs, copy the pictures, write
  // the photographs and their manifest, then the content files. Each stage relies on the ones
  // before it, and the first three checks write nothing to the root.
  if (contentDir.empty() && photosDir.empty()) throw std::runtime_error("nothing to publish");
  fs::path src = contentDir;
  if (!contentDir.empty()) {
    // The folder may be the builder's output with a "server" folder inside, or that inner folder
    // itself.
    if (fs::is_directory(src / "server")) src /= "server";
    if (!fs::is_directory(src / "game_data") && !fs::is_directory(src / "statics"))
      throw std::runtime_error(contentDir + ": no game_data/ or statics/ folder to publish");
  }
  // The photographs are read and made ready before anything is written: a bad one stops the
  // publish with the served files as they were.
  const fs::path manifestFile = fs::path(root) / kPhotoManifest;
  // Read even without photographs to publish, since the copying below must know which pictures to
  // leave alone.
  nlohmann::json manifest = ReadManifest(manifestFile);
  std::vector<PreparedPhoto> photos;
  if (!photosDir.empty()) {
    // The urls come from the served content and, where given, the new content too, so a photograph
    // may belong to a landmark that arrives in this same publish.
    std::vector<fs::path> folders{fs::path(root) / "game_data"};
    if (!contentDir.empty()) folders.insert(folders.begin(), src / "game_data");
    const auto urls = LandmarkUrls(folders);
    if (urls.empty()) throw std::runtime_error("photos: no content file names the landmarks; publish the content first");
    // Gives the width and height a photograph and its preview should take for a landmark. New
    // pictures are looked at before the served ones, and the defaults of PictureSizes stay where
    // neither can be read.
    auto sizes = [&](const std::string& url) {
      PictureSizes s;
      std::vector<fs::path> pictures, previews;
      for (const fs::path& base : {src / "statics", fs::path(root) / "statics"}) {
        // With no content folder src is empty, and src / "statics" would mean a folder below the
        // current directory.
        if (contentDir.empty() && base == src / "statics") continue;
        pictures.push_back(base / url);
        previews.push_back((base / url).replace_extension(".png"));
      }
      // A photograph served already is its own size; the painted picture is not there then.
      std::tie(s.width, s.height) = PictureSize(pictures, {s.width, s.height});
      std::tie(s.previewWidth, s.previewHeight) = PictureSize(previews, {s.previewWidth, s.previewHeight});
      return s;
    };
    photos = PreparePhotos(photosDir, urls, sizes, log);
  }
  // Pictures first, so a new content file never names a picture that is not there yet.
  if (!contentDir.empty() && fs::is_directory(src / "statics")) {
    std::size_t copied = 0, kept = 0;
    for (const auto& e : fs::recursive_directory_iterator(src / "statics")) {
      if (!e.is_regular_file()) continue;
      fs::path rel = fs::relative(e.path(), src);
      // An operator's photograph stays in place of the painted picture and its preview.
      fs::path url = fs::relative(e.path(), src / "statics");
      // The manifest is keyed by the .jpg url, while a preview differs in its extension. For
      // "countries/France/finals/a.png" the second test looks up "countries/France/finals/a.jpg",
      // so picture and preview are kept together.
      if (manifest.contains(url.generic_string()) ||
          manifest.contains(fs::path(url).replace_extension(".jpg").generic_string())) {
        ++kept;
        continue;
      }
      fs::path target = fs::path(root) / rel;
      // The cheap size comparison comes first, so the bytes are read only when the sizes agree. An
      // identical file is not written again and is not counted as copied.
      if (fs::exists(target) && fs::file_size(target) == e.file_size() &&
          ReadFile(target) == ReadFile(e.path()))
        continue;
      WriteAtomically(target, ReadFile(e.path()));
      ++copied;
    }
    log("statics: " + std::to_string(copied) + " files copied" +
        (kept ? ", " + std::to_string(kept) + " kept for photographs" : ""));
  }
  if (!photos.empty()) {
    for (const auto& p : photos) {
      // Comes after the copying, so a photograph published for the first time replaces the painted
      // picture copied a moment ago.
      const fs::path target = fs::path(root) / "statics" / p.url;
      WriteAtomically(target, std::string(p.picture.begin(), p.picture.end()));
      WriteAtomically(fs::path(target).replace_extension(".png"), std::string(p.preview.begin(), p.preview.end()));
      // Marks the url as a photograph for later publishes; publishing another one for the same url
      // replaces the entry.
      manifest[p.url] = p.source;
      log("photo: " + p.source + " -> " + p.url);
    }
    WriteAtomically(manifestFile, manifest.dump(1) + "\n");
    log("photos: " + std::to_string(photos.size()) + " published");
  }
  // A publish of photographs alone, or of statics alone, ends here and leaves the content versions
  // as they are.
  if (contentDir.empty() || !fs::is_directory(src / "game_data")) return;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(src / "game_data")) files.push_back(e.path());
  // Directory order is unspecified; sorting makes the log and the order of the updates the same on
  // each run.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::string lang;
    if (!IsLanguageFile(f, lang)) continue;
    std::string bytes = ReadFile(f);
    DataStuff::GameData data;
    if (bytes.size() > kMaxContentBytes || !data.ParseFromString(bytes))
      throw std::runtime_error(f.string() + ": not a content file");
    // A version above 0 means the language is already being served.
    const std::int64_t served = store.ContentVersion(lang);
    const fs::path target = fs::path(root) / "game_data" / (lang + ".txt");
    // The same content as served (but for its version field) keeps its version: a player who
    // has it downloads nothing.
    if (served > 0 && served <= INT32_MAX && fs::exists(target) && fs::file_size(target) <= kMaxContentBytes) {
      DataStuff::GameData current;
      if (current.ParseFromString(ReadFile(target)) && current.version() == served) {
        // Gives a copy of the new content the served version, so that the version field cannot
        // make the two serialized forms differ. data itself keeps its own number for the
        // calculation below.
        DataStuff::GameData same = data;
        same.set_version(static_cast<std::int32_t>(served));
        if (same.SerializeAsString() == current.SerializeAsString()) {
          log(lang + ": version " + std::to_string(served) + " unchanged (the same content)");
          // Decisions are recorded for unchanged content too, so that step does not depend on a
          // new version.
          RecordPublishedDecisions(store, lang, current, served, thanksDiamonds, Now(), log);
          continue;
        }
      }
    }
    // The version must rise above the served one, but a higher number in the file is respected:
    // served 7 with 3 in the file gives 8, served 7 with 20 gives 20.
    std::int64_t version = std::max<std::int64_t>(served + 1, data.version());
    if (version > INT32_MAX) throw std::runtime_error(lang + ": version out of range");
    // The file carries the version it is announced with, so the game that loads it next
    // asks with that number and does not download it again.
    data.set_version(static_cast<std::int32_t>(version));
    // The file is replaced before the store announces its version. In the other order a player
    // could be told of a version and still download the old bytes. If the run stops between the
    // two, the next publish finds differing versions and writes the file again.
    WriteAtomically(target, data.SerializeAsString());
    store.SetContentVersion(lang, version);
    log(lang + ": version " + std::to_string(served) + " -> " + std::to_string(version));
    RecordPublishedDecisions(store, lang, data, version, thanksDiamonds, Now(), log);
  }
}

// Registers content files that lie in the root but have no version in the store, for example with
// a new store. Languages the store already knows are left as they are.
void AdoptServedContent(const std::string& root, Store& store) {
  fs::path dir = fs::path(root) / "game_data";
  if (!fs::is_directory(dir)) return;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string lang;
    if (!IsLanguageFile(e.path(), lang) || store.ContentVersion(lang) > 0) continue;
    DataStuff::GameData data;
    std::string bytes = ReadFile(e.path());
    // A version of 0 or less cannot be announced, as 0 stands for not served. A bad file is
    // reported and skipped here, so it does not keep the server from starting with the other
    // languages.
    if (bytes.size() > kMaxContentBytes || !data.ParseFromString(bytes) || data.version() <= 0) {
      std::fprintf(stderr, "wordfarer-server: %s is not a content file, not served\n",
                   e.path().c_str());
      continue;
    }
    store.SetContentVersion(lang, data.version());
  }
}

// Turns the arguments into one command and returns the exit code: 0 for success, 1 for a failure
// while working, 2 for wrong usage or a store the command does not support.
int RunCommand(const std::vector<std::string>& args) {
  ServerConfig config;
  std::string portFile;
  std::vector<std::string> rest;
  try {
    // Global options first (the settings file, then flags over it).
    std::size_t i = 0;
    std::vector<std::pair<std::string, std::string>> overrides;
    // Stops at the first argument that is not a global option with a value, so these options have
    // to stand before the command.
    for (; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a == "--help" || a == "-h") {
        std::cout << kUsage;
        return 0;
      }
      // The settings file is loaded at once, but --store and --root are kept aside until the loop
      // is done. They win over the file even when --config comes after them.
      if ((a == "--config" || a == "--store" || a == "--root") && i + 1 < args.size()) {
        if (a == "--config") LoadConfigFile(args[i + 1], config);
        else overrides.emplace_back(a, args[i + 1]);
        ++i;
        continue;
      }
      break;
    }
    for (auto& [k, v] : overrides) (k == "--store" ? config.store : config.root) = v;
    rest.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    if (rest.empty()) throw std::invalid_argument("no command");
    const std::string cmd = rest[0];

    if (cmd == "serve") {
      for (std::size_t k = 1; k < rest.size(); ++k) {
        const std::string& a = rest[k];
        // Takes the next argument and moves k past it. a still refers to the option itself, so the
        // message names the right one.
        auto value = [&]() -> std::string {
          if (k + 1 >= rest.size()) throw std::invalid_argument(a + " needs a value");
          return rest[++k];
        };
        std::int64_t n = 0;
        if (a == "--host") config.host = value();
        else if (a == "--port") {
          // Port 0 lets the system choose a free port; Bind returns the real number, which
          // --port-file passes on.
          if (!ParseInt(value(), 0, 65535, n)) throw std::invalid_argument("bad --port");
          config.port = static_cast<int>(n);
        } else if (a == "--threads") {
          if (!ParseInt(value(), 1, 1024, n)) throw std::invalid_argument("bad --threads");
          config.threads = static_cast<int>(n);
        } else if (a == "--rate-limit") {
          if (!ParseInt(value(), 0, 1000000000, n)) throw std::invalid_argument("bad --rate-limit");
          config.rateLimitPerMinute = static_cast<int>(n);
        } else if (a == "--trusted-proxy") config.trustedProxies.push_back(value());
        else if (a == "--tls-cert") config.certFile = value();
        else if (a == "--tls-key") config.keyFile = value();
        else if (a == "--port-file") portFile = value();
        else if (a == "--log-requests") config.logRequests = true;
        else if (a == "--no-access-log") config.logRequests = false;
        else throw std::invalid_argument("unknown option " + a);
      }
      // Checked after the last flag, so it judges the file and the flags together.
      ValidateConfig(config);
      // Without a setting of its own, the store gets one connection for each worker thread.
      int connections = config.dbConnections > 0 ? config.dbConnections : config.threads;
      auto store = OpenStore(config.store, connections, config.durableProgress);
      // Has to run before the store is moved into the server, since store is empty after that.
      AdoptServedContent(config.root, *store);
      GameServer server(config, std::move(store));
      int port = server.Bind();
      if (!portFile.empty()) {
        // The temporary stream is closed at the end of this statement, before the rename, so
        // whoever waits for the port file finds the full number in it. Bind has succeeded by then.
        std::ofstream(portFile + ".tmp") << port << "\n";
        fs::rename(portFile + ".tmp", portFile);
      }
      // A PostgreSQL address may hold a password: only its kind is logged.
      std::string storeName = config.store.rfind("sqlite:", 0) == 0 ? config.store : "postgresql";
      std::fprintf(stderr, "wordfarer-server: serving on %s%s:%d, store %s, root %s\n",
                   config.certFile.empty() ? "http://" : "https://", config.host.c_str(), port,
                   storeName.c_str(), config.root.c_str());
      // The signal handler is set up before Run, which blocks until the server has stopped.
      server.StopOnSignals();
      server.Run();
      std::fprintf(stderr, "wordfarer-server: stopped\n");
      return 0;
    }
    if (cmd == "grant") {
      std::int64_t diamonds = 0;
      // The amount must be at least 1, so this command cannot take diamonds away.
      if (rest.size() != 3 || !ParseInt(rest[2], 1, 1000000, diamonds))
        throw std::invalid_argument("grant USER DIAMONDS (1 to 1000000)");
      auto store = OpenStore(config.store, 1);
      if (!store->Grant(rest[1], diamonds, Now())) {
        std::cerr << "wordfarer-server: no such user " << rest[1] << "\n";
        return 1;
      }
      std::cout << "granted " << diamonds << " diamonds to " << rest[1] << "\n";
      return 0;
    }
    if (cmd == "submissions") {
      // An empty optional means no filter, which differs from filtering by an empty code.
      std::optional<std::string> lang;
      std::optional<std::int64_t> since;
      for (std::size_t k = 1; k < rest.size(); ++k) {
        if (rest[k] == "--lang" && k + 1 < rest.size()) lang = rest[++k];
        else if (rest[k] == "--since" && k + 1 < rest.size()) {
          std::int64_t t = 0;
          if (!ParseDate(rest[++k], t)) throw std::invalid_argument("--since needs YYYY-MM-DD");
          since = t;
        } else throw std::invalid_argument("unknown option " + rest[k]);
      }
      auto store = OpenStore(config.store, 1);
      std::cout << "count\tkind\tlang\tword\n";
      for (const auto& w : store->CountWords(lang, since))
        std::cout << w.count << "\t" << ForReport(w.kind) << "\t" << ForReport(w.lang) << "\t" << ForReport(w.word)
                  << "\n";
      return 0;
    }
    if (cmd == "publish") {
      std::string contentDir, photosDir;
      for (std::size_t k = 1; k < rest.size(); ++k) {
        // Each of the two may be given once. A second folder, a second --photos or a --photos
        // without its value falls through to the usage error.
        if (rest[k] == "--photos" && k + 1 < rest.size() && photosDir.empty()) photosDir = rest[++k];
        else if (!rest[k].starts_with("-") && contentDir.empty()) contentDir = rest[k];
        else throw std::invalid_argument("publish [CONTENT_DIR] [--photos DIR]");
      }
      if (contentDir.empty() && photosDir.empty()) throw std::invalid_argument("publish [CONTENT_DIR] [--photos DIR]");
      auto store = OpenStore(config.store, 1);
      PublishContent(contentDir, config.root, *store,
                     [](const std::string& line) { std::cout << line << "\n"; }, photosDir,
                     config.thanksDiamonds);
      return 0;
    }
    if (cmd == "review" || cmd == "accept" || cmd == "reject" || cmd == "undo" || cmd == "export-decisions")
      return RunReviewCommand(rest, config.store, config.root);
    if (cmd == "store-backup") {
      if (rest.size() != 2) throw std::invalid_argument("store-backup FILE");
      // Refused before the store is opened, with exit code 2 but without the usage text.
      if (config.store.rfind("sqlite:", 0) != 0) {
        std::cerr << "wordfarer-server: a PostgreSQL store is backed up with pg_dump (see the README)\n";
        return 2;
      }
      auto store = OpenStore(config.store, 1);
      store->BackupTo(rest[1]);
      std::cout << "store copied to " << rest[1] << "\n";
      return 0;
    }
    if (cmd == "stats") {
      if (rest.size() != 1) throw std::invalid_argument("stats takes no arguments");
      auto store = OpenStore(config.store, 1);
      Stats s = store->GetStats(Now());
      std::cout << "users\t" << s.users << "\nactive last day\t" << s.activeLastDay << "\n";
      std::cout << "lang\tusers\tactive last day\n";
      for (const auto& l : s.byLanguage)
        std::cout << l.lang << "\t" << l.users << "\t" << l.activeLastDay << "\n";
      std::cout << ReviewStatsText(*store);
      return 0;
    }
    if (cmd == "backup") {
      // These two tests fix the number of arguments, which lets BackupCommand index rest without
      // checks of its own.
      const bool show = rest.size() >= 3 && rest[1] == "show" &&
                        (rest.size() == 3 || (rest.size() == 4 && rest[3] == "--json"));
      const bool code = rest.size() == 3 && rest[1] == "code";
      if (!show && !code) throw std::invalid_argument("backup show USER [--json] | backup code USER");
      if (!IsUserId(rest[2])) throw std::invalid_argument("USER is a 32-digit install id");
      auto store = OpenStore(config.store, 1);
      return BackupCommand(rest, *store);
    }
    throw std::invalid_argument("unknown command " + cmd);
  } catch (const std::invalid_argument& e) {
    // invalid_argument is caught ahead of its base class std::exception; in the other order wrong
    // usage would end with code 1 and no usage text.
    std::cerr << "wordfarer-server: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "wordfarer-server: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace wfs
