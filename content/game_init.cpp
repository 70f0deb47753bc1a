#include "content/game_init.h"

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/level_state.h"
#include "content/owed_rewards.h"
#include "content/player_prefs.h"
#include "content/progress.h"

namespace wf::Game {

void Init() {
  firstRunFlag = CPlayerPrefs::GetInt(PrefKeys::NUMBER_OF_RUNS, 0) == 0;
  FirstTimeDownloadOrUpdate();
  // A level finished in an earlier run whose clear dialog never paid (the game stopped first).
  PayOwedRewards();
  ReadGameData();
  SetFirstDateLoginIfNeeded();
  SetLastDateLogin();
  currentLevelOrdinal = GetUnlockedLevelOrdinal();
  LoadCurrentLevelState();
  IncreaseNumberOfRuns();
}

}  // namespace wf::Game
