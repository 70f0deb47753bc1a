// Stored texts the game reads back: a saved level state, the analytics profile, the options
// cache file, the settings documents (local and remote). The first byte picks the reader.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress_cache.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"
#include "platform/config_controller.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"

namespace {

// Three answers of three letters and two extra words: a state that fits this level has three rows
// of three shown letters and two entries in each list for the extras.
wf::CrossGameLevel Level() {
  wf::CrossGameLevel level;
  level.index = 0;
  level.answers = {u"cat", u"cow", u"toe"};
  level.positions = {{0, 0, 1, 0}, {0, 0, 0, 1}, {2, 0, 0, 1}};
  level.extraWords = {u"act", u"ate"};
  return level;
}

// Aborts instead of using assert, so the checks also hold in builds that define NDEBUG.
void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The process id in the name gives fuzzers running side by side their own files and preferences.
  auto dir = std::filesystem::temp_directory_path() / ("wf-fuzz-progress-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  eng::Files::SetDataDir(dir);
  eng::Prefs::Open(dir / "prefs.sqlite");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The length is passed along, so zero bytes inside the input stay in the text. An input of one
  // byte gives an empty text.
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // A first byte of 6 gives 6 % 4 = 2, the options cache.
  switch (data[0] % 4) {
    case 0: {
      const wf::CrossGameLevel level = Level();
      // The text goes into the preferences before the update below reads the saved state; each
      // input overwrites the one before.
      wf::CPlayerPrefs::SetString("LevelState cross0_en", text);
      wf::LevelState s(level);
      wf::Game::UpdateLevelStateWithSavedObject(s);
      // Whatever was stored, the state fits its level.
      Check(s.shownLetters.size() == level.answers.size());
      for (size_t w = 0; w < level.answers.size(); ++w) Check(s.shownLetters[w].size() == level.answers[w].size());
      Check(s.extraSolved.size() == level.extraWords.size());
      Check(s.gotCoinsAlreadyExtras.size() == level.extraWords.size());
      // A stored text must not bring the level back as already solved, whatever it claims.
      Check(!s.IsSolved());
      break;
    }
    case 1: {
      // Fields that were read must survive being written and read again. The fields are compared,
      // not the texts, so the input need not be laid out as ToJson would write it.
      if (auto fields = wf::ReportHelper::FromJson(text)) Check(wf::ReportHelper::FromJson(wf::ReportHelper::ToJson(*fields)) == fields);
      (void)wf::ReportHelper::ComputeUpgrade(text, "1.2.3");
      break;
    }
    case 2: {
      auto options = wf::CacheUtil<wf::GameOptions>::Decode(text);
      // Stricter than the profile above: a text that decodes must encode to exactly the same
      // bytes.
      if (options) Check(wf::CacheUtil<wf::GameOptions>::Encode(*options) == text);
      break;
    }
    case 3: {
      wf::ConfigController config;
      config.LoadLocal(text);
      (void)wf::ConfigController::GetWatchAdBonus(config.GetTrigger("level"));
      // The handler answers each native call with the input, so the same text now also serves as
      // the remote document, on top of the local one.
      wf::PlatformUtils::SetHandle(wf::PlatformUtils::NativeClass::activityClass,
                                   [&text](std::string_view, const wf::PlatformUtils::NativeArgs&) {
                                     return wf::PlatformUtils::NativeValue(text);
                                   });
      (void)wf::ConfigController::GetWatchAdBonus(config.GetTrigger("level"));
      (void)config.GetTrigger("shop");
      // The handler holds a reference to this call's text and must be gone before the function
      // returns.
      wf::PlatformUtils::SetHandle(wf::PlatformUtils::NativeClass::activityClass, nullptr);
      break;
    }
  }
  return 0;
}
