#include "content/game_init.h"

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/player_prefs.h"

namespace wf::Game {

void Init() {
  firstRunFlag = CPlayerPrefs::GetInt(PrefKeys::NUMBER_OF_RUNS, 0) == 0;
  FirstTimeDownloadOrUpdate();
  ReadGameData();
  // Log-in days, the development-build unlock, the current level and its saved state follow
  // here.
  CPlayerPrefs::SetInt(PrefKeys::NUMBER_OF_RUNS, CPlayerPrefs::GetInt(PrefKeys::NUMBER_OF_RUNS, 0) + 1);
  CPlayerPrefs::Save();
}

}  // namespace wf::Game
