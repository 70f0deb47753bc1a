#include "content/game_data.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "content/catalogue.h"
#include "content/languages.h"
#include "content/level_check.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"

namespace wf::Game {

namespace {

// A downloaded copy with fewer levels than this is passed over.
constexpr int kMinDownloadedLevels = 100;

// What the repair keeps: the levels of the complete landmarks, the countries up to the last one
// with a kept landmark, and how many landmarks of that country.
struct RepairPlan {
  std::int64_t levels = 0;
  int countries = 0;
  int landmarksOfLast = 0;
};
RepairPlan PlanRepair(const DataStuff::GameData& data) {
  const std::int64_t levels = data.levels_size();
  RepairPlan plan;
  int countriesSeen = 0;
  for (const auto& country : data.countries()) {
    if (plan.levels >= levels) break;
    ++countriesSeen;
    int landmarksInThisCountry = 0;
    for (const auto& landmark : country.landmarks()) {
      const std::int64_t count = landmark.numlevelperchapter();
      // A negative count cannot hold its levels: treated like a landmark whose levels are missing.
      if (count < 0 || levels < plan.levels + count) return plan;
      plan.levels += count;
      ++landmarksInThisCountry;
      plan.countries = countriesSeen;
      plan.landmarksOfLast = landmarksInThisCountry;
    }
  }
  return plan;
}

// Walks the protobuf encoding of one message in [p, end) and counts, into `entries`, the
// elements of the repeated fields named in `counted` (field numbers), descending into those in
// `nested` with `walk`. False on a malformed encoding.
struct WireWalk {
  std::int64_t entries = 0;
  static bool Varint(const char*& p, const char* end, std::uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
      const auto b = static_cast<unsigned char>(*p++);
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  // `level`: 0 the content, 1 a level, 2 a country.
  bool Message(const char* p, const char* end, int level) {
    while (p < end) {
      std::uint64_t tag = 0, v = 0;
      if (!Varint(p, end, tag)) return false;
      const auto field = tag >> 3;
      switch (tag & 7) {
        case 0:
          if (!Varint(p, end, v)) return false;
          break;
        case 1:
          if (end - p < 8) return false;
          p += 8;
          break;
        case 5:
          if (end - p < 4) return false;
          p += 4;
          break;
        case 2: {
          if (!Varint(p, end, v) || v > static_cast<std::uint64_t>(end - p)) return false;
          const char* inner = p;
          p += v;
          const bool repeated = (level == 0 && (field == 1 || field == 2 || field == 4)) ||
                                (level == 1 && (field == 3 || field == 6)) || (level == 2 && field == 2);
          if (repeated && ++entries > kMaxContentEntries) return true;
          if (level == 0 && field == 1 && !Message(inner, p, 1)) return false;
          if (level == 0 && field == 4 && !Message(inner, p, 2)) return false;
          break;
        }
        default:
          return false;  // groups are not in the format
      }
      if (entries > kMaxContentEntries) return true;
    }
    return true;
  }
};

std::string RefusedVersionKey(std::string_view lang) { return "RefusedGameDataVersion_" + std::string(lang); }
std::string RefusedReasonKey(std::string_view lang) { return "RefusedGameDataReason_" + std::string(lang); }

std::string& LanguageOverride() {
  static std::string lang;
  return lang;
}

std::string& VersionOverride() {
  static std::string version;
  return version;
}

std::string ReplaceSlashes(std::string s) {
  std::replace(s.begin(), s.end(), '/', '_');
  return s;
}

// One content and the arena it was read into (protobuf's own memory pool: the parse takes its
// memory in large blocks, and dropping the content frees them whole instead of each of its
// hundred thousand strings).
struct Content {
  std::unique_ptr<google::protobuf::Arena> arena;
  DataStuff::GameData* data = nullptr;
};

Content NewContent() {
  google::protobuf::ArenaOptions options;
  options.start_block_size = 64 << 10;
  options.max_block_size = 1 << 20;
  Content c;
  c.arena = std::make_unique<google::protobuf::Arena>(options);
  c.data = google::protobuf::Arena::CreateMessage<DataStuff::GameData>(c.arena.get());
  return c;
}

Content& Current() {
  static Content content = NewContent();
  return content;
}

// The built-in file of `lang`, parsed; throws ContentError naming the file.
Content ParseBuiltIn(const std::string& lang) {
  eng::log::Info("using local version of data");
  const std::string name = GetResourceGameDataFileName(lang);
  const std::string where = (eng::Resources::Root() / name).string();
  auto bytes = eng::Resources::ReadBytes(name);
  if (!bytes)
    throw ContentError("The built-in content file " + where + " is missing.");
  Content content = NewContent();
  if (!content.data->ParseFromArray(bytes->data(), static_cast<int>(bytes->size())))
    throw ContentError("The built-in content file " + where + " is not a valid GameData file.");
  SetLocalGameDataVersion(content.data->version(), lang);
  return content;
}

// The downloaded copy of `lang` when it exists, is not larger than the limit and parses; else
// nothing, with why in `problem` (left empty when there is no file to read).
std::optional<Content> ParseDownloaded(const std::string& lang, std::string& problem) {
  const std::string name = GetPersistantGameDataFileName(lang);
  // Its size is checked before anything is read: a huge file must not take the memory.
  if (auto path = eng::Files::DataPath(name)) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    const auto limit = ContentFileLimit();
    if (!ec && size > limit) {
      problem = name + " has " + std::to_string(size) + " bytes, more than the limit of " + std::to_string(limit);
      return std::nullopt;
    }
  }
  std::optional<std::string> bytes;
  try {
    bytes = eng::Files::ReadData(name);
  } catch (const std::exception& e) {
    eng::log::Warning("cannot read downloaded game data " + name + ": " + e.what());
    return std::nullopt;
  }
  if (!bytes) return std::nullopt;
  if (std::string why = ContentBytesProblem(*bytes); !why.empty()) {
    problem = name + " " + why;
    return std::nullopt;
  }
  Content content = NewContent();
  if (!content.data->ParseFromString(*bytes)) {
    problem = name + " is not valid content";
    return std::nullopt;
  }
  return content;
}

// Adds the words that count as extra words: the content's extra words, every answer of its
// levels and daily puzzles, and `dropped` (answers of levels that the repair removed).
void AddExtras(const DataStuff::GameData& data, const std::vector<std::string>& dropped, ExtraWordSet& set) {
  // The answers are nearly all among the extra words: they are only looked up, and copied
  // when missing.
  size_t bytes = 0;
  for (const auto& w : data.extrawords()) bytes += w.size();
  set.Reserve(static_cast<size_t>(data.extrawords_size()), bytes);
  for (const auto& w : data.extrawords()) set.AddUtf8(w);
  for (const auto& level : data.levels())
    for (const auto& a : level.answers()) set.AddUtf8Deferred(a);
  for (const auto& daily : data.dailies())
    for (const auto& a : daily.level().answers()) set.AddUtf8Deferred(a);
  for (const auto& a : dropped) set.AddUtf8Deferred(a);
}

// Answers of the levels that the last repair of the content removed: they still count as
// extra words.
std::vector<std::string>& DroppedAnswers() {
  static std::vector<std::string> answers;
  return answers;
}

// The written forms of the current content's words, by word, made on first use: views into
// the content, dropped whenever the content changes.
struct WrittenIndex {
  bool built = false;
  std::unordered_map<std::string_view, std::string_view> byWord;
};
WrittenIndex& Written() {
  static WrittenIndex index;
  return index;
}

// True when the repaired content holds at least one level, that is one complete landmark.
bool IsPlayable(const DataStuff::GameData& data) { return data.levels_size() > 0 && data.countries_size() > 0; }

// Repairs `content` and makes it the current one (see UseGameData); the previous content is
// freed with its arena.
bool UseContent(Content content) {
  std::vector<std::string> dropped;
  FixGameData(*content.data, &dropped);
  if (!IsPlayable(*content.data)) return false;
  std::swap(Current(), content);
  DroppedAnswers() = std::move(dropped);
  Written() = {};
  hasGameData = true;
  // The extra-word set is built when it is first needed (the first level built), from the
  // content as repaired and the answers the repair dropped: the same words as before it.
  extraWords.SetSource([](ExtraWordSet& set) { AddExtras(gameData(), DroppedAnswers(), set); });
  return true;
}

}  // namespace

DataStuff::GameData& gameData() { return *Current().data; }

std::string WrittenWord(std::string_view word) {
  WrittenIndex& index = Written();
  if (!index.built) {
    index.built = true;
    if (hasGameData)
      for (const auto& s : gameData().spellings())
        if (!s.word().empty() && !s.written().empty()) index.byWord.emplace(s.word(), s.written());
  }
  auto it = index.byWord.find(word);
  return std::string(it == index.byWord.end() ? word : it->second);
}

std::u16string WrittenWord(std::u16string_view word) {
  return TextUtils::Utf8ToUtf16(WrittenWord(TextUtils::Utf16ToUtf8(word)));
}

std::uint64_t ContentFileLimit() {
  const std::int64_t limit = eng::Settings::GetInt("limits.content_file_bytes", kDefaultContentFileLimit);
  return limit > 0 ? static_cast<std::uint64_t>(limit) : kDefaultContentFileLimit;
}

std::string ContentLanguage() {
  if (!LanguageOverride().empty()) return LanguageOverride();
  return LanguageUtils::GetGameLanguageCode();
}

std::string ContentBytesProblem(std::string_view bytes) {
  WireWalk walk;
  if (!walk.Message(bytes.data(), bytes.data() + bytes.size(), 0)) return "is not valid content";
  if (walk.entries > kMaxContentEntries)
    return "holds more than " + std::to_string(kMaxContentEntries) + " entries, more than the memory allows";
  return {};
}

void SetContentLanguageOverride(std::string lang) { LanguageOverride() = std::move(lang); }

std::string ApplicationVersion() {
  if (!VersionOverride().empty()) return VersionOverride();
  return eng::Settings::GetString("app_version");
}

void SetApplicationVersionOverride(std::string version) { VersionOverride() = std::move(version); }

std::string GetResourceGameDataFileName(std::string_view lang) { return "game_data/" + std::string(lang); }
std::string GetPersistantGameDataFileName(std::string_view lang) {
  return "game_data_" + std::string(lang) + ".txt";
}
std::string GetServerGameDataFileName(std::string_view lang) { return "game_data/" + std::string(lang) + ".txt"; }
std::string GetPersistantBGFileName(std::string_view url) { return ReplaceSlashes(std::string(url)); }
std::string GetPersistantThumbnailFileName(std::string_view url) {
  return ReplaceSlashes("thumbnails/" + std::string(url));
}

bool ShouldUseDownloadedGameData() {
  const std::string lang = ContentLanguage();
  const int local = GetLocalGameDataVersion(lang);
  const int downloaded = GetDownloadedGameDataVersion(lang);
  return local != 0 && local < downloaded;
}

void ReadLocalVersion() {
  Content content = ParseBuiltIn(ContentLanguage());
  std::swap(Current(), content);
  hasGameData = true;
}

void CreateAllExtras() {
  extraWords.Clear();
  AddExtras(gameData(), {}, extraWords);
  extraWords.Finish();
}

void FixGameData() { FixGameData(gameData()); }

void FixGameData(DataStuff::GameData& data, std::vector<std::string>* droppedAnswers) {
  const RepairPlan plan = PlanRepair(data);
  const std::int64_t total = plan.levels;
  const int keptCountries = plan.countries, keptLandmarks = plan.landmarksOfLast;
  auto* levelList = data.mutable_levels();
  if (droppedAnswers)
    for (std::int64_t i = total; i < levelList->size(); ++i)
      for (auto& a : *levelList->Mutable(static_cast<int>(i))->mutable_answers()) droppedAnswers->push_back(std::move(a));
  if (levelList->size() > total)
    levelList->DeleteSubrange(static_cast<int>(total), levelList->size() - static_cast<int>(total));
  auto* countries = data.mutable_countries();
  if (countries->size() > keptCountries)
    countries->DeleteSubrange(keptCountries, countries->size() - keptCountries);
  if (keptCountries > 0) {
    auto* landmarks = countries->Mutable(keptCountries - 1)->mutable_landmarks();
    if (landmarks->size() > keptLandmarks)
      landmarks->DeleteSubrange(keptLandmarks, landmarks->size() - keptLandmarks);
  }
}

bool UseGameData(DataStuff::GameData data) {
  Content content = NewContent();
  *content.data = std::move(data);  // onto the arena: a copy
  return UseContent(std::move(content));
}

const DataStuff::GameData& ReadGameData() {
  const std::string lang = ContentLanguage();
  // Each candidate is prepared aside and only then swapped in, so a failure leaves the content
  // read before intact.
  if (ShouldUseDownloadedGameData()) {
    std::string problem;
    auto downloaded = ParseDownloaded(lang, problem);
    // A copy with one level the player could not play is passed over whole: the player would
    // sit on that level for ever.
    if (downloaded) problem = DownloadedContentProblem(*downloaded->data, 0);
    if (downloaded && problem.empty()) {
      const int version = downloaded->data->version();
      if (UseContent(std::move(*downloaded))) {
        eng::log::Info("using downloaded game data :" + std::to_string(version));
        return gameData();
      }
      problem = "it has no complete landmark";
    }
    // Not read again at the next start; a copy that was refused is not downloaded again either
    // (a missing one is).
    const int version = GetDownloadedGameDataVersion(lang);
    if (!problem.empty()) {
      eng::log::Warning("downloaded game data passed over: " + problem + "; using the built-in data");
      SetRefusedGameDataVersion(version, lang, problem);
    } else {
      eng::log::Warning("the downloaded game data of " + lang + " is missing; using the built-in data");
    }
    SetDownloadedGameDataVersion(0, lang);
  }
  if (!UseContent(ParseBuiltIn(lang)))
    throw ContentError("The built-in content file " +
                       (eng::Resources::Root() / GetResourceGameDataFileName(lang)).string() +
                       " does not hold one complete landmark.");
  return gameData();
}

void FirstTimeDownloadOrUpdate() {
  const std::string current = ApplicationVersion();
  if (CPlayerPrefs::GetString(PrefKeys::SAVED_VERSION_STR, "") == current) return;
  eng::log::Info("new version of the game,removing downloaded files");
  for (std::string_view code : LanguageUtils::codes) {
    SetDownloadedGameDataVersion(0, code);
    CPlayerPrefs::DeleteKey(RefusedVersionKey(code));
    CPlayerPrefs::DeleteKey(RefusedReasonKey(code));
  }
  CPlayerPrefs::SetString(PrefKeys::SAVED_VERSION_STR, current);
  CPlayerPrefs::Save();
}

void ResetGameDataForLanguage() {
  ReadGameData();
  currentLevelOrdinal = GetUnlockedLevelOrdinal();
  LoadCurrentLevelState();
}

int GetGameDataVersion() { return gameData().version(); }

int GetLocalGameDataVersion(std::string_view lang) {
  return CPlayerPrefs::GetInt(PrefKeys::LocalGameDataVersionKey(lang), 0);
}
void SetLocalGameDataVersion(int version, std::string_view lang) {
  CPlayerPrefs::SetInt(PrefKeys::LocalGameDataVersionKey(lang), version);
  CPlayerPrefs::Save();
}
int GetDownloadedGameDataVersion(std::string_view lang) {
  return CPlayerPrefs::GetInt(PrefKeys::DownloadedGameDataVersionKey(lang), 0);
}
void SetDownloadedGameDataVersion(int version, std::string_view lang) {
  CPlayerPrefs::SetInt(PrefKeys::DownloadedGameDataVersionKey(lang), version);
  CPlayerPrefs::Save();
}

int GetRefusedGameDataVersion(std::string_view lang) { return CPlayerPrefs::GetInt(RefusedVersionKey(lang), 0); }
std::string GetRefusedGameDataReason(std::string_view lang) { return CPlayerPrefs::GetString(RefusedReasonKey(lang), ""); }

void SetRefusedGameDataVersion(int version, std::string_view lang, const std::string& why) {
  if (version == 0) return;  // nothing announced: nothing to remember
  eng::log::Warning("content version " + std::to_string(version) + " of " + std::string(lang) + " is refused (" +
                    why + "); it is not downloaded again");
  eng::Prefs::Transaction step;
  CPlayerPrefs::SetInt(RefusedVersionKey(lang), version);
  CPlayerPrefs::SetString(RefusedReasonKey(lang), why.substr(0, 500));
  step.Commit();
}

std::string DownloadedContentProblem(const DataStuff::GameData& data, std::int64_t announcedVersion) {
  if (announcedVersion > 0 && data.version() < announcedVersion)
    return "its own version " + std::to_string(data.version()) + " is older than the announced " +
           std::to_string(announcedVersion) + ", so it would be downloaded again at every start";
  if (data.levels_size() < kMinDownloadedLevels)
    return "it has " + std::to_string(data.levels_size()) + " levels, fewer than " +
           std::to_string(kMinDownloadedLevels);
  if (std::string bad = FirstUnplayableLevel(data); !bad.empty()) return bad;
  if (PlanRepair(data).levels == 0) return "it has no complete landmark";
  return {};
}

}  // namespace wf::Game
