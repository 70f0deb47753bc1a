/*
 * Shows one letter of an answer word and animates its uncovering. Letter and visibility come from
 * the level state through wordIndex and letterIndex, and SetSprite copies them to the scene
 * objects. ShowHintAnim flies a spark to the cell and calls Animate on landing, while Animate can
 * also be called directly and then cuts a flight short. Both keep their sequence in tweener, and
 * finishAfterFlight_ hands over the duty to finish the level.
 */
#include "play/cell.h"

#include "content/languages.h"
#include "content/level_state.h"
#include "content/text_utils.h"
#include "play/flight_paths.h"
#include "play/layout_words.h"

namespace wf {

using eng::GameObject;
using eng::Vec3;
namespace tw = eng::tween;

void Cell::Awake() {
  // Only references not wired in the scene are looked up. charText and what may stay null, so
  // later uses test them.
  if (!myRectTransform) myRectTransform = eng::ui::RectOf(gameObject());
  if (!canvasGroup) canvasGroup = GetComponent<eng::ui::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<eng::ui::CanvasGroup>();
  if (!charText) {
    if (GameObject* c = gameObject()->FindInChildren("char")) charText = c->GetComponent<eng::ui::Text>();
  }
  if (!what) {
    if (GameObject* w = gameObject()->FindInChildren("what")) what = w->GetComponent<eng::ui::Image>();
  }
}

void Cell::OnDestroy() {
  if (tweener) tweener->Kill();
  tweener.reset();
  // The spark is parented beside the hint particle or beside this cell, not under it, so it has to
  // be destroyed separately.
  if (GameObject* p = part.get()) eng::Destroy(p);
}

std::u16string Cell::Letter() const {
  if (!levelState) return {};
  const auto& answers = levelState->gameLevel.answers;
  if (wordIndex < 0 || wordIndex >= static_cast<int>(answers.size())) return {};
  const std::u16string& word = answers[wordIndex];
  if (letterIndex < 0 || letterIndex >= static_cast<int>(word.size())) return {};
  return std::u16string(1, LanguageUtils::GetCultureUpper(word[letterIndex]));
}

bool Cell::IsLetterShown() const {
  return charText && charText->gameObject()->activeSelf();
}

void Cell::SetSprite() {
  bool shown = false;
  if (levelState && wordIndex >= 0 && wordIndex < static_cast<int>(levelState->shownLetters.size())) {
    // Checked apart from the answers in Letter; an index outside these flags counts as hidden.
    const auto& flags = levelState->shownLetters[wordIndex];
    shown = letterIndex >= 0 && letterIndex < static_cast<int>(flags.size()) && flags[letterIndex];
  }
  if (charText) {
    const std::u16string letter = Letter();
    // Letter is empty when the state or an index is missing, and then passes through unchanged,
    // since LetterOnTile takes a single character.
    charText->text = TextUtils::Utf16ToUtf8(letter.size() == 1 ? LanguageUtils::LetterOnTile(letter[0]) : letter);
    charText->gameObject()->SetActive(shown);
  }
  // If the image sits on the cell's own object, switching it off would hide the whole cell.
  if (what && what->gameObject() != gameObject()) what->gameObject()->SetActive(false);
}

void Cell::ShowParticles() {
  for (eng::ui::ParticleBurst* p : {system, systemSphere}) {
    if (!p) continue;
    p->gameObject()->SetActive(true);
    p->Play();
  }
}

void Cell::Animate() {
  // A call during a running pop does nothing; the flag is cleared only when the sequence
  // completes.
  if (isAnimating) return;
  isAnimating = true;
  // A hint flight to this cell hands over to the pop: the spark goes, and a flight that was to
  // finish the level still does.
  if (tweener) tweener->Kill();
  if (GameObject* spark = part.get()) eng::Destroy(spark);
  // Taken and cleared together, so the level is finished once. On a landing the flight's callback
  // has already cleared the flag, and this reads false.
  const bool finish = finishAfterFlight_;
  finishAfterFlight_ = false;
  // Killing the flight also kills its fade-in, so the opacity is set outright.
  if (canvasGroup) canvasGroup->alpha = 1;
  GameObject* go = gameObject();
  go->transform().localScale = Vec3(0, 0, 1);
  // Rereads the shown flag, so the caller must mark the letter as shown in the level state before
  // Animate, or the tile pops without it.
  SetSprite();
  eng::Handle<Cell> self(this);
  tweener = tw::Sequence::Create();
  tweener->Append(tw::Scale(go, Vec3(1.2f, 1.2f, 1), kPopUp))
      .Append(tw::Scale(go, Vec3(1, 1, 1), kPopDown))
      .InsertCallback(kParticlesAt, [self] {
        if (Cell* c = self.get()) c->ShowParticles();
      })
      .SetLink(go)
      .OnComplete([self] {
        if (Cell* c = self.get()) c->isAnimating = false;
      });
  // Called as the pop starts, not when it ends.
  if (finish && LayoutWords::instance && levelState) LayoutWords::instance->FinishGame(*levelState);
}

void Cell::ShowHintAnim(GameObject* hintParticle, const eng::Template& sparkTemplate, bool gameFinished) {
  // Sharing the particle's parent makes the local values copied below mean the same place.
  GameObject* parent = hintParticle ? hintParticle->parent() : gameObject()->parent();
  GameObject* clone = sparkTemplate ? eng::Instantiate(sparkTemplate, parent) : nullptr;
  // Without a usable template an empty object flies instead, so the landing and a pending finish
  // still happen.
  if (!clone) clone = GameObject::Create("hint spark", parent);
  if (hintParticle) {
    clone->transform().localPosition = hintParticle->transform().localPosition;
    clone->transform().localScale = hintParticle->transform().localScale;
    clone->transform().localEulerAngles = hintParticle->transform().localEulerAngles;
    if (auto* src = hintParticle->GetComponent<eng::ui::RectTransform>()) {
      auto* dst = eng::ui::RectOf(clone);
      dst->SetAnchors(src->anchorMin(), src->anchorMax());
      dst->SetPivot(src->pivot());
      dst->SetSizeDelta(src->sizeDelta());
      dst->SetAnchoredPosition(src->anchoredPosition());
    }
  }
  // Remembered so that Animate or OnDestroy can remove the spark in mid-flight.
  part = clone;
  // Computed once, after the spark has taken its start position; a cell that moves later is not
  // followed.
  std::vector<Vec3> path =
      GetMovePath::GetDiamondMovePath(clone->transform().position(), gameObject()->transform().position(),
                                      ParticleMoveType::Circle);
  clone->SetActive(true);

  GameObject* go = gameObject();
  eng::Handle<Cell> self(this);
  eng::Handle<GameObject> spark(clone);
  tweener = tw::Sequence::Create();
  tw::Sequence& seq = *tweener;
  seq.Append(tw::Path(clone, path, kFlight));
  if (canvasGroup) {
    seq.Append(eng::tween::Float([g = eng::Handle<eng::ui::CanvasGroup>(canvasGroup)] { return g ? g->alpha : 1.f; },
                                 [g = eng::Handle<eng::ui::CanvasGroup>(canvasGroup)](float v) {
                                   if (g) g->alpha = v;
                                 },
                                 1.f, 0.3f, go));
    seq.Join(tw::Scale(go, Vec3(1, 1, 1), 0.3f));
  } else {
    seq.Append(tw::Scale(go, Vec3(1, 1, 1), 0.3f));
  }
  finishAfterFlight_ = gameFinished;
  // The flag is cleared before Animate, which would otherwise finish the level too. Finishing here
  // also covers the case where Animate returns early because a pop is running.
  seq.InsertCallback(kFlight, [self, spark] {
    Cell* c = self.get();
    if (GameObject* s = spark.get()) eng::Destroy(s);
    if (!c) return;
    const bool finish = c->finishAfterFlight_;
    c->finishAfterFlight_ = false;
    c->gameObject()->transform().localScale = Vec3(0, 0, 1);
    c->Animate();
    if (finish && LayoutWords::instance && c->levelState) LayoutWords::instance->FinishGame(*c->levelState);
  });
  // The sequence stores this callback, so a shared pointer in it would make the sequence own
  // itself and never be freed.
  std::weak_ptr<tw::Sequence> weak = tweener;
  seq.InsertCallback(kFlight / 2, [weak] {
    if (auto s = weak.lock()) s->SetTimeScale(1);
  });
  seq.SetLink(go);
  // The flight starts at this speed, and the callback at half of kFlight sets it back to 1.
  seq.SetTimeScale(kFlightFastScale);
}

void CellLook::LateUpdate() {
  if (!charObject || !filled) return;
  const bool shown = charObject->activeSelf();
  // Follows the letter object by polling, so SetSprite need not know about filled; SetActive is
  // called only on a change.
  if (filled->activeSelf() != shown) filled->SetActive(shown);
}

}  // namespace wf
