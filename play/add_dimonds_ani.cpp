/*
 * Animates diamonds flying to the balance counter, in two styles that share one arrival step. A
 * flight notes its count in willAddDiamonds; the first arrival plays the sound and effect, sends
 * the counter to the current balance and clears the count, so later arrivals of the same flight do
 * nothing. The balance is only read here, never changed. Callbacks hold handles rather than plain
 * pointers, because a diamond or this component may be gone when they run.
 */
#include "play/add_dimonds_ani.h"

#include <algorithm>
#include <memory>

#include "content/currency.h"
#include "core/audio_manager.h"
#include "engine/services/clock.h"
#include "engine/ui/ui_tweens.h"
#include "play/animate_text.h"
#include "play/flight_paths.h"

namespace wf {

namespace tw = eng::tween;
using eng::Vec3;

void AddDimondsAni::AddDiamond() {
  if (willAddDiamonds == 0) return;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->CoinCollect);
  willAddDiamonds = 0;
  // The target is the balance read at arrival, not the old number plus willAddDiamonds, so the
  // counter ends on the credited value.
  if (coinGroup) coinGroup->SetAmountDur(CurrencyController::GetBalance(), 0.3f);
  if (effect) {
    effect->gameObject()->SetActive(true);
    effect->Play();
  }
}

void AddDimondsAni::OnDestroy() {
  for (auto& h : flying_)
    if (eng::GameObject* g = h.get()) eng::Destroy(g);
  flying_.clear();
  willAddDiamonds = 0;
}

tw::SequencePtr AddDimondsAni::GetCoinAnimation(int count, std::function<void()> callback, Vec3 destination,
                                                Vec3 start, int /*showcount*/) {
  willAddDiamonds = count;
  // Drops handles whose diamonds have already been destroyed, so the list does not grow from
  // flight to flight.
  std::erase_if(flying_, [](const eng::Handle<eng::GameObject>& h) { return !h; });
  tw::SequencePtr main = tw::Sequence::Create();
  main->SetLink(eng::ObjectHandle(this));
  eng::GameObject* layer = effectLayer ? effectLayer->gameObject() : gameObject();
  for (int i = 0; i < count && DimondAnimImage; ++i) {
    eng::GameObject* diamond = eng::Instantiate(DimondAnimImage, layer);
    if (!diamond) continue;
    diamond->SetActive(true);
    diamond->transform().SetPosition(start);
    diamond->transform().localScale = {0.25f, 0.25f, 1};
    const float d = eng::Random::Range(1.2f, 1.6f);
    std::vector<Vec3> path = GetMovePath::GetDiamondMovePath(start, destination, ParticleMoveType::LeftUp);
    // The sub-sequences all start at 0 and differ only in their random length, so the diamonds
    // leave together and land one after another. The whole sequence completes with the slowest.
    tw::SequencePtr sub = tw::Sequence::Create();
    sub->Insert(0, tw::Scale(diamond, 0.25f, eng::Random::Range(0.2f, 0.8f)));
    sub->Insert(0, tw::Path(diamond, std::move(path), d));
    eng::Handle<eng::GameObject> h(diamond);
    flying_.push_back(h);
    sub->OnComplete([h] {
      if (eng::GameObject* g = h.get()) eng::Destroy(g);
    });
    main->Insert(0, sub);
  }
  // Five times the speed for the first 0.8 s of the sequence's own time.
  main->SetTimeScale(5);
  // The sequence owns this callback, so a shared pointer captured in it would keep the sequence
  // alive through itself. At five times the speed the first 0.8 s pass in 0.16 s; a path of 1.2 s
  // then needs another 0.4 s.
  std::weak_ptr<tw::Sequence> weak = main;
  main->InsertCallback(0.8f, [weak] {
    if (auto s = weak.lock()) s->SetTimeScale(1);
  });
  eng::Handle<AddDimondsAni> self(this);
  main->OnComplete([self, callback] {
    if (AddDimondsAni* me = self.get()) me->AddDiamond();
    if (callback) callback();
  });
  return main;
}

// With showcount -1, a count of 5 shows 15 diamonds and a count of 12 shows 30, since 36 is over
// the limit. An explicit showcount has the same limit.
int AddDimondsAni::CreatShownCount(int count, int showcount) {
  if (count <= 0) return 0;
  return std::min(showcount == -1 ? 3 * count : showcount, 30);
}

void AddDimondsAni::Creat(int count, std::function<void()> /*callback*/, Vec3 destination, int showcount) {
  willAddDiamonds = count;
  if (count <= 0) return;
  const int n = CreatShownCount(count, showcount);
  if (n <= 0 || !coinPre) return;
  // Few coins spread less: with the default radius 150 and InitCount 10, 5 coins use 75 and 10 or
  // more use the full 150. The max keeps an InitCount of 0 from dividing by zero.
  const float r = std::min(InitRadius, InitRadius * static_cast<float>(n) / static_cast<float>(std::max(InitCount, 1)));
  const Vec3 centre = transform().position();
  eng::Handle<AddDimondsAni> self(this);
  for (int i = 0; i < n; ++i) {
    eng::GameObject* coin = eng::Instantiate(coinPre, gameObject());
    if (!coin) continue;
    coin->SetActive(true);
    coin->transform().SetPosition(centre);
    // Each coin schedules an arrival at the same moment, and the first one clears the count. With
    // the default durations that is 2.2 s, while the coins land between 2.0 and 2.3 s because of
    // their random start delay.
    tw::DelayedCall(initDuration + 0.2f + moveDuration, [self] {
      if (AddDimondsAni* me = self.get()) me->AddDiamond();
    })->SetLink(eng::ObjectHandle(this));

    const Vec3 spread = centre + Vec3{eng::Random::Range(-r, r), eng::Random::Range(-r, r), 0};
    eng::Handle<eng::GameObject> h(coin);
    tw::SequencePtr seq = tw::Sequence::Create();
    seq->AppendInterval(eng::Random::Range(0.f, 0.3f));
    seq->Append(tw::Move(coin, spread, initDuration));
    seq->AppendCallback([h] {
      // Keeps its place on screen, now beside this object.
      if (eng::GameObject* g = h.get()) g->SetParent(g->parent() ? g->parent()->parent() : nullptr, true);
    });
    seq->Append(tw::Move(coin, destination, moveDuration));
    // Both branches last 0.1 s, so a coin without a graphic is destroyed on the same schedule as
    // one that fades.
    if (auto* image = coin->GetComponent<eng::ui::Graphic>())
      seq->Append(eng::ui::tweens::Fade(image, 0, 0.1f));
    else
      seq->AppendInterval(0.1f);
    seq->OnComplete([h] {
      if (eng::GameObject* g = h.get()) eng::Destroy(g);
    });
  }
}

}  // namespace wf
