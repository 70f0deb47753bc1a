#pragma once
// Diamonds flying into the balance: GetCoinAnimation flies count diamonds along curved paths
// (level completion), Creat spreads them around this object first (clear dialogs).
//
// A flight only shows diamonds that are already credited: the caller saves the new balance
// together with what it pays for, in one step, before the flight starts, and without raising
// the balance event (the counter would jump ahead):
//
//   {
//     eng::Prefs::Transaction tx;
//     CurrencyController::ChangeBalanceBy(reward, false);
//     Game::SetLevelRewarded(ordinal, 1);
//     tx.Commit();
//   }
//   coin->Creat(reward, nullptr, counterPosition);
//
// When the diamonds arrive the counter counts up to the balance. A kill during the flight
// loses nothing; a flight cut short just stops.
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

class CoinGroup;

class AddDimondsAni : public eng::Component {
 public:
  // --- scene wiring
  eng::Template coinPre;          // the small diamond of Creat
  float InitRadius = 150;         // spread radius of Creat
  float rotateDuration = 1;       // not used by the flights
  float initDuration = 1;         // duration of the spread
  float moveDuration = 1;         // duration of the flight to the target
  int InitCount = 10;             // count at which the spread reaches its full radius
  eng::ui::ParticleBurst* effect = nullptr;  // played when the diamonds arrive
  CoinGroup* coinGroup = nullptr;            // counter updated on arrival
  eng::Template DimondAnimImage;             // the diamond of GetCoinAnimation
  eng::ui::RectTransform* effectLayer = nullptr;

  // --- state
  int willAddDiamonds = 0;  // diamonds of the flight on its way (already credited)

  // Flies count diamonds from start to destination (world positions); at the end the counter
  // shows the balance, then callback runs. showcount is not used.
  eng::tween::SequencePtr GetCoinAnimation(int count, std::function<void()> callback,
                                           eng::Vec3 destination, eng::Vec3 start, int showcount = -1);
  // Spreads min(3 x count or showcount, 30) diamonds around this object and flies them to
  // destination; the counter shows the balance once they arrive. callback is not used.
  void Creat(int count, std::function<void()> callback, eng::Vec3 destination, int showcount = -1);
  // The arrival: sound, sparkle and the counter counting up to the balance (once per flight).
  void AddDiamond();

  // How many diamonds Creat shows.
  static int CreatShownCount(int count, int showcount);

  // A flight cut short (the screen goes away) removes its diamonds.
  void OnDestroy() override;

 private:
  std::vector<eng::Handle<eng::GameObject>> flying_;  // diamonds of GetCoinAnimation
};

}  // namespace wf
