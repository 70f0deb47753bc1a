/*
 * Turns a level's letters into boxes on a circle and a pointer drag over them into a word.
 * CreateLetters fills three parallel lists (boxes, anchored spots, world spots) and the selection
 * radii that the hit tests use. OnPointerDown only opens a drag; Update then polls the pointer
 * each frame, grows or shortens currentIndexes and redraws the line, and OnPointerUp submits the
 * text the preview holds. A shuffle runs as two chained sequences, and isShuffling blocks presses
 * until OnBoxesExpanded has stored the new spots. The order of the boxes never changes in a
 * shuffle, only their places, so an index keeps meaning the same letter.
 */
#include "play/pan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "content/level_state.h"
#include "content/progress.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_tweens.h"
#include "play/flight_paths.h"
#include "play/letter.h"
#include "play/line_drawer.h"
#include "play/text_preview.h"

namespace wf {

namespace tw = eng::tween;
using eng::Vec2;
using eng::Vec3;

Pan* Pan::instance = nullptr;
// Both radii stay 0 until CreateLetters first runs. The hit tests use a strict less-than, so
// nothing can be selected before that.
float Pan::RADIUS2 = 0;
float Pan::RADIUSBIG = 0;

Pan::Pan() { instance = this; }
Pan::~Pan() {
  if (instance == this) instance = nullptr;
}

void Pan::Awake() { instance = this; }

void Pan::OnDestroy() {
  // The shuffle callbacks capture a bare pointer to this object, so the sequence must not outlive
  // it.
  if (shuffleSeq_) shuffleSeq_->Kill();
  if (spin_) spin_->Kill();
}

Pan::Geometry Pan::ComputeGeometry(int n, float roomAbove, float roomSide) {
  Geometry g;
  // With n = 5, 300 above and 400 to the side, the box is 140 and half is 70. The radius is
  // min(280, 230, 330, 270) = 230 and radiusBig is 190 / 2 * 1.414, about 134. For 125 the integer
  // division gives a half of 62.
  g.boxSize = n <= 4 ? 160 : (n <= 6 ? 140 : 125);
  g.half = g.boxSize / 2;
  const float cap = n < 4 ? 250.f : (n == 4 ? 260.f : (n == 5 ? 270.f : 280.f));
  g.radius = std::min({280.f, roomAbove - static_cast<float>(g.half), roomSide - static_cast<float>(g.half), cap});
  const float sqrt2 = std::sqrt(2.f);
  g.radiusBig = static_cast<float>(g.boxSize + 50) * 0.5f * sqrt2;
  const float h = static_cast<float>(g.half);
  // From six letters on the later-letter radius shrinks, as the boxes sit closer together: n = 5
  // keeps 70 and gives about 99, while n = 6 uses 70 * 0.8 = 56 and gives about 79.
  const float hp = n <= 5 ? h : h * (1.f - 0.1f * static_cast<float>(n - 4));
  g.radius2 = hp * sqrt2;
  return g;
}

void Pan::PlayClip(const std::string& clip) {
  if (clip.empty()) return;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(clip);
}

void Pan::LoadLevel() {
  if (TextPreview::instance) TextPreview::instance->word = Game::levelState.gameLevel.letters;
  CreateLetters();
}

void Pan::RemoveCurrentLetters() {
  if (!centerPoint) return;
  // Only children tagged "Letter" are removed, so other objects under the centre point survive a
  // new level.
  for (const auto& child : centerPoint->gameObject()->children())
    if (child->CompareTag("Letter")) eng::Destroy(child.get());
}

void Pan::CreateLetters() {
  // A shuffle of the previous boxes ends with them.
  if (shuffleSeq_) shuffleSeq_->Kill();
  shuffleSeq_.reset();
  // OnBoxesExpanded is what normally clears this flag. A stopped shuffle never gets there, and the
  // wheel would stay blocked.
  isShuffling = false;
  RemoveCurrentLetters();
  letters.clear();
  letterPoses.clear();
  lettersAnchoredPositions.clear();
  currentIndexes.clear();
  isDragging = false;

  const std::u16string& word = Game::levelState.gameLevel.letters;
  const int n = static_cast<int>(word.size());
  // The lists are already empty at this point, so leaving early gives a wheel without boxes, on
  // which no press can start a drag.
  if (n == 0 || !centerPoint || !letterObject) return;

  const float roomAbove = topPoint ? topPoint->transform().localPosition.y : 280.f;
  const float roomSide = leftPoint ? std::fabs(leftPoint->transform().localPosition.x) : 280.f;
  const Geometry g = ComputeGeometry(n, roomAbove, roomSide);
  const float a = static_cast<float>(g.boxSize);

  if (eng::GameObject* bg = gameObject()->Find("pan bg")) {
    // A press on the round background is a press on the wheel.
    if (bg->CompareTag("Untagged")) bg->SetTag("Pan");
    // The background reaches a little past the boxes: with a = 140 and radius 230 the side is 168
    // + 460 = 628, against 600 from one outer box edge to the other.
    const float side = 1.2f * a + 2.f * g.radius;
    eng::ui::RectOf(bg)->SetSize({side, side});
  }
  RADIUSBIG = g.radiusBig;
  RADIUS2 = g.radius2;

  for (int i = 0; i < n; ++i) {
    const Vec2 pos = WheelSpot(i, n, g.radius, g.radius);
    Letter* letter = PlaceLetterBox(letterObject, centerPoint->gameObject(), word[static_cast<std::size_t>(i)], pos, a);
    // A box that could not be made is left out of all three lists at once, which keeps their
    // indexes aligned.
    if (!letter) continue;
    eng::ui::RectOf(letter->gameObject())->SetAnchoredPosition3D({pos.x, pos.y, 0});
    letters.push_back(letter);
    lettersAnchoredPositions.push_back(pos);
    // Read after the anchored position is set, so that it holds the box's final place.
    letterPoses.push_back(letter->gameObject()->transform().position().xy());
  }
}

int Pan::GetNearestPosition(Vec3 point) const {
  int best = -1;
  float bestDist = 0;
  for (std::size_t i = 0; i < letterPoses.size(); ++i) {
    const float d = Vec2::Distance(letterPoses[i], point.xy());
    // The ranking uses world units. Whether the winner is near enough is a separate question,
    // which callers settle with CanvasDistance.
    if (best < 0 || d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

float Pan::CanvasDistance(int k, Vec2 screen) const {
  // Infinity makes every "closer than" test fail for an index without a box.
  if (k < 0 || k >= static_cast<int>(letterPoses.size())) return std::numeric_limits<float>::infinity();
  const Vec3 world{letterPoses[static_cast<std::size_t>(k)].x, letterPoses[static_cast<std::size_t>(k)].y, 0};
  if (!canvas) return Vec2::Distance(eng::ui::ScreenToWorldPoint(screen).xy(), world.xy());
  const Vec2 box = eng::ui::WorldPointToLocalPoint(*canvas, world);
  const Vec2 finger = eng::ui::ScreenPointToLocalPoint(*canvas, screen);
  return Vec2::Distance(box, finger);
}

Vec2 Pan::PointerScreen() const { return eng::ui::Pointer::position(); }

bool Pan::CloseEnoughForInitalTouch() {
  // Works from pointerScreen_, so the caller must store the press position first. It also leaves
  // mousePoint updated.
  mousePoint = eng::ui::ScreenToWorldPoint(pointerScreen_);
  mousePoint.z = 0;
  const int k = GetNearestPosition(mousePoint);
  if (k < 0) return false;
  return CanvasDistance(k, pointerScreen_) < RADIUSBIG;
}

void Pan::OnPointerDown(eng::ui::PointerEventData& e) {
  if (isShuffling || IsDialogShowing()) return;
  // A solved level takes no more words until the next level is laid out.
  if (links.levelFinished && links.levelFinished()) return;
  const std::string tag = e.tag();
  eng::log::Debug("Tag is " + tag);  // every press: debug level
  if (tag != "Letter" && tag != "Pan" && tag != "BottomBG") return;
  // The previous line and selection are cleared even when the press turns out to be too far from a
  // box to start a drag.
  ResetMe();
  pointerScreen_ = e.position;
  if (CloseEnoughForInitalTouch()) {
    if (links.dragBegan) links.dragBegan();
    // No letter is selected yet. The next Update picks it, using the large radius because the
    // selection is still empty.
    isDragging = true;
    if (LineDrawer::instance) LineDrawer::instance->Begin();
  }
}

void Pan::Update() {
  if (mouse) {
    mouse->gameObject()->SetActive(Game::isDevelopmentBuild);
    if (Game::isDevelopmentBuild) mouse->transform().SetPosition(eng::ui::Pointer::worldPosition());
  }
  if (isShuffling || IsDialogShowing() || !isDragging || Game::levelState.IsSolved()) return;
  TextPreview* preview = TextPreview::instance;
  if (preview) {
    preview->SetNormalSprite();
    preview->SetIndexes(currentIndexes);
  }
  // The class handles only press and release events, so movement in between has to be polled.
  pointerScreen_ = PointerScreen();
  mousePoint = eng::ui::ScreenToWorldPoint(pointerScreen_);
  mousePoint.z = 0;
  const int k = GetNearestPosition(mousePoint);
  if (k >= 0) {
    const float d = CanvasDistance(k, pointerScreen_);
    // The first letter is easy to catch; later ones need a closer hit, so a line passing between
    // boxes does not pick up neighbours.
    const float radius = currentIndexes.empty() ? RADIUSBIG : RADIUS2;
    if (d < radius) {
      const std::size_t count = currentIndexes.size();
      AudioManager* audio = AudioManager::instance();
      // Going back to the letter before the last undoes the last one: with 3, 0, 2 selected and
      // the pointer on 0, box 2 is dropped. On the next frame 0 is itself the last entry, so
      // nothing more happens. Returning to an older letter changes nothing.
      if (count >= 2 && currentIndexes[count - 2] == k) {
        currentIndexes.pop_back();
        if (preview) preview->SetIndexes(currentIndexes);
        if (audio) PlayClip(audio->cancelLink);
      } else if (std::find(currentIndexes.begin(), currentIndexes.end(), k) == currentIndexes.end()) {
        currentIndexes.push_back(k);
        if (preview) preview->SetIndexes(currentIndexes);
        // A level with more letters than clips has no sound for the extra positions.
        if (audio && currentIndexes.size() <= audio->connects.size())
          PlayClip(audio->connects[currentIndexes.size() - 1]);
      }
    }
  }
  SetSelectedLetters();
  const std::vector<Vec3> points = BuildPoints();
  // A line needs two points, so nothing is drawn while no letter is selected.
  if (points.size() >= 2 && LineDrawer::instance) LineDrawer::instance->Draw(PathGenerator::GetSmoothPoints(points, 8));
}

std::vector<Vec3> Pan::BuildPoints() const {
  std::vector<Vec3> points;
  for (int i : currentIndexes) {
    if (i < 0 || i >= static_cast<int>(letters.size()) || !letters[static_cast<std::size_t>(i)]) continue;
    Vec3 p = letters[static_cast<std::size_t>(i)]->transform().position();
    p.z = 0;
    points.push_back(p);
  }
  if (currentIndexes.size() == 1) {
    // With one letter the pointer is always the second point, so a line shows from the start.
    points.push_back(mousePoint);
  } else if (currentIndexes.size() >= 2) {
    // With more letters the line follows the pointer only once it has left the last box, and
    // otherwise ends at that box's centre.
    if (CanvasDistance(currentIndexes.back(), pointerScreen_) >= RADIUS2) points.push_back(mousePoint);
  }
  return points;
}

void Pan::OnPointerUp(eng::ui::PointerEventData&) {
  if (isDragging) {
    TextPreview* preview = TextPreview::instance;
    // The preview is brought up to date first, because the submitted word is read from it. Without
    // a preview the word is empty and nothing is submitted.
    if (preview) preview->SetIndexes(currentIndexes);
    const std::u16string formed = preview ? preview->actualText : std::u16string();
    if (formed.empty()) {
      ResetMe();
    } else {
      if (links.submit) links.submit(formed);
      // After a submit only the selection is reset and the line is not cleared here, whereas an
      // empty word clears both through ResetMe.
      ResetLetters();
    }
  }
  if (links.dragEnded) links.dragEnded();
}

void Pan::ResetLetters() {
  isDragging = false;
  currentIndexes.clear();
  SetSelectedLetters();
}

void Pan::ResetMe() {
  ResetLetters();
  if (LineDrawer::instance) LineDrawer::instance->Clear();
}

void Pan::SetSelectedLetters() {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!letters[i]) continue;
    const bool selected = std::find(currentIndexes.begin(), currentIndexes.end(), static_cast<int>(i)) != currentIndexes.end();
    letters[i]->SetIsSelected(selected);
  }
}

std::vector<Letter*> Pan::GetLetterBoxesWithWord(const std::u16string& word) const {
  std::vector<Letter*> out;
  std::vector<bool> taken(letters.size(), false);
  for (char16_t ch : word) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // Each box is used once, so a doubled letter needs two boxes: "NOON" over boxes O, N, O, N
      // gives 1, 0, 2, 3. A character with no free box is skipped, and the result is then shorter
      // than the word.
      if (!taken[i] && letters[i] && letters[i]->value == ch) {
        taken[i] = true;
        out.push_back(letters[i]);
        break;
      }
    }
  }
  return out;
}

void Pan::ShuffleTouched() {
  if (isShuffling) return;
  isShuffling = true;
  if (AudioManager* audio = AudioManager::instance()) PlayClip(audio->shuffle);

  if (shuffleImage) {
    // The icon turns for 0.75 seconds but a shuffle lasts 0.4 + 0.2 = 0.6, so the last spin may
    // still be running. It is ended before the icon's angle is read as the new start.
    if (spin_) spin_->Kill(true);
    eng::GameObject* icon = shuffleImage->gameObject();
    const Vec3 end = icon->transform().localEulerAngles + Vec3{0, 0, -360};
    spin_ = tw::LocalRotate(icon, end, 0.75f);
    spin_->SetEase(tw::Ease::OutCubic);
  }

  shuffleSeq_ = tw::Sequence::Create();
  shuffleSeq_->SetLink(eng::ObjectHandle(this));
  const Vec3 centre = centerPoint ? centerPoint->transform().position() : transform().position();
  for (Letter* letter : letters) {
    if (!letter) continue;
    eng::GameObject* box = letter->gameObject();
    shuffleSeq_->Insert(0, tw::LocalRotate(box, box->transform().localEulerAngles + Vec3{0, 0, 720}, 0.4f));
    shuffleSeq_->Insert(0, tw::Move(box, centre, 0.4f));
  }
  // Without boxes the sequence would be empty; the interval gives it the same length as usual.
  if (letters.empty()) shuffleSeq_->AppendInterval(0.4f);
  shuffleSeq_->OnComplete([this] { OnBoxesCollapsed(); });
}

void Pan::OnBoxesCollapsed() {
  // The spots are dealt out in a copy, going from the last place down and swapping each with a
  // random one at or below it. With four boxes m runs 4, 3, 2. A box may draw its own old spot
  // again.
  std::vector<Vec2> target = lettersAnchoredPositions;
  std::mt19937 rng = MyUtils::NewShuffleGenerator();
  for (std::size_t m = target.size(); m >= 2; --m) {
    std::uniform_int_distribution<std::size_t> pick(0, m - 1);
    std::swap(target[m - 1], target[pick(rng)]);
  }
  shuffleSeq_ = tw::Sequence::Create();
  shuffleSeq_->SetLink(eng::ObjectHandle(this));
  for (std::size_t i = 0; i < letters.size() && i < target.size(); ++i) {
    if (!letters[i]) continue;
    eng::GameObject* box = letters[i]->gameObject();
    shuffleSeq_->Insert(0, tw::LocalRotate(box, Vec3{0, 0, 0}, 0.2f));
    shuffleSeq_->Insert(0, eng::ui::tweens::AnchorPos(eng::ui::RectOf(box), target[i], 0.2f));
  }
  if (letters.empty()) shuffleSeq_->AppendInterval(0.2f);
  shuffleSeq_->OnComplete([this] { OnBoxesExpanded(); });
}

void Pan::OnBoxesExpanded() {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!letters[i]) continue;
    eng::ui::RectTransform* rt = eng::ui::RectOf(letters[i]->gameObject());
    // The spots are read back from the boxes, since GetNearestPosition would otherwise still match
    // the pointer against the places before the shuffle. Only then are presses let in again.
    if (i < lettersAnchoredPositions.size()) lettersAnchoredPositions[i] = rt->anchoredPosition();
    if (i < letterPoses.size()) letterPoses[i] = letters[i]->transform().position().xy();
  }
  isShuffling = false;
}

}  // namespace wf
