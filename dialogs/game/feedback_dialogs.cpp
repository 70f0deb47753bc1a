/*
 * Runs the feedback options menu and the two dialogs in which a player sends words to the server:
 * words swiped on a small letter wheel, or words picked from those already solved. The wheel turns
 * a drag into letter indexes, the preview turns the indexes into a word, and the word goes to the
 * dialog when the finger lifts. Both submission dialogs share one base, which builds the tappable
 * list, posts the words as JSON and shows the outcome as a tip that may close the dialog. Swiped
 * words live in Game and outlast the dialog, while picked difficult words belong to the dialog and
 * start empty on each show. The wheel and its preview must be loaded from the same level letters,
 * because both are addressed by the same indexes.
 */
#include "dialogs/game/feedback_dialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/text_utils.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/json/json.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"
#include "play/flight_paths.h"
#include "play/letter.h"
#include "play/pan.h"
#include "play/word_grid.h"
#include "server_client/server_utils.h"

namespace wf {

namespace tw = eng::tween;
using eng::Vec2;
using eng::Vec3;

namespace {

// Takes a pointer to a member of AudioManager, so callers name a clip without holding the manager.
// Without a manager the call is silent.
void PlaySound(const AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}

void Hook(const std::string& category, const std::string& action) { PlatformUtils::ReportEvent(category, action, ""); }

// A text on the object itself wins; otherwise the child named "text" is used. Null when neither
// has one, so callers must check.
eng::ui::Text* TextIn(eng::GameObject* go) {
  if (!go) return nullptr;
  if (auto* t = go->GetComponent<eng::ui::Text>()) return t;
  eng::GameObject* child = go->FindInChildren("text");
  return child ? child->GetComponent<eng::ui::Text>() : nullptr;
}

// With a LocalizedText beside the text, the string is handed over as a term; without one it is
// shown as it stands.
void SetTerm(eng::ui::Text* t, const std::string& term) {
  if (!t) return;
  if (auto* loc = t->GetComponent<eng::ui::LocalizedText>())
    loc->SetTerm(term);
  else
    t->text = term;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Options

void FeedBackOptionsDialog::OnShow() {
  Dialog::OnShow();
  // A second OnShow while the dialog is open must not replay the sound or restart the fade from
  // zero. DoClose clears the flag, so the next opening plays them again.
  if (isInited) return;
  isInited = true;
  PlaySound(&AudioManager::open);
  Hook("pause_panel", "open");
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    auto fade = eng::ui::tweens::Fade(canvasGroup, 1, duration);
    fade->SetUpdate(true);
    fade->SetLink(eng::ObjectHandle(this));
  }
}

void FeedBackOptionsDialog::DoClose() {
  isInited = false;
  Dialog::DoClose();
}

void FeedBackOptionsDialog::OnContactButtonClick() {
  Hook("settings", "contact");
  PlaySound(&AudioManager::button);
  MiscUtils::SendEmail();
  UserBehaviorUtil::TrackUserBehavior("setting", "contact");
}

// The submission dialog takes the place of this one instead of stacking on top of it. The same
// holds for the difficult words below.
void FeedBackOptionsDialog::OnMissinWordClicked() {
  if (DialogController* d = DialogController::Instance())
    d->ShowDialog(DialogType::SubmitMissingWords, DialogShow::REPLACE_CURRENT, std::make_shared<DialogBaseParam>("Main"));
}

void FeedBackOptionsDialog::OnDifficultWordClicked() {
  if (DialogController* d = DialogController::Instance())
    d->ShowDialog(DialogType::SubmitDifficultWordsDialog, DialogShow::REPLACE_CURRENT,
                  std::make_shared<DialogBaseParam>("Main"));
}

void FeedBackOptionsDialog::OnCloseClicked() {
  PlaySound(&AudioManager::close);
  Hook("FeedBackOptionsDialog", "close");
  Close();
}

// ---------------------------------------------------------------------------------------------
// What both submission dialogs share

void SubmitWordsDialog::PlayOpenOnce(const char* openCategory) {
  // The listener is added once and remembered across shows. A second one would make a single tap
  // run OnSubmitClicked twice.
  if (submitButton && !submitListener_) {
    eng::Handle<SubmitWordsDialog> self(this);
    submitListener_ = submitButton->onClick.AddListener([self] {
      if (SubmitWordsDialog* d = self.get()) d->OnSubmitClicked();
    });
  }
  // The listener above is set up before this check, so it does not depend on whether the dialog is
  // already open.
  if (isInited) return;
  isInited = true;
  PlaySound(&AudioManager::open);
  Hook(openCategory, "open");
}

// Clearing the flag lets the next show count as a first one: it plays the sound again and, for
// missing words, rebuilds the list.
void SubmitWordsDialog::DoClose() {
  isInited = false;
  Dialog::DoClose();
}

void SubmitWordsDialog::OnCloseClicked() {
  PlaySound(&AudioManager::close);
  Hook(Category(), "close");
  Close();
}

// Shows a banner that fades in for 0.2 s, stays 1 s and fades out for 0.5 s, then destroys it.
// With andclose the panel disappears at once and the dialog closes after the banner, 1.7 s later.
// lastTip and tipCount are updated even when no banner can be made.
void SubmitWordsDialog::ShowTip(const std::string& message, bool andclose) {
  lastTip = message;
  ++tipCount;
  eng::log::Info("tip: " + message);
  if (andclose && mainPanel) mainPanel->gameObject()->SetActive(false);
  // The banner becomes a sibling of the panel, not its child, because a child would vanish with
  // the panel hidden just above.
  eng::GameObject* parent = mainPanel ? mainPanel->gameObject()->parent() : gameObject();
  if (!parent) parent = gameObject();
  eng::GameObject* tip = tipTemplate ? eng::Instantiate(tipTemplate, parent) : nullptr;
  eng::Handle<SubmitWordsDialog> self(this);
  // Runs after the banner's time, when the dialog may be gone already, so it goes through a handle
  // instead of a bare pointer.
  auto finish = [self, andclose] {
    if (SubmitWordsDialog* d = self.get(); d && andclose) d->Close();
  };
  if (!tip) {
    // No banner to show: the dialog still closes after the banner's time.
    auto seq = tw::Sequence::Create();
    seq->AppendInterval(0.2f + 1.f + 0.5f).AppendCallback(finish);
    seq->SetLink(eng::ObjectHandle(this));
    return;
  }
  tip->SetActive(true);
  // The raw message is written first, then set as a term where the banner has a LocalizedText.
  if (eng::ui::Text* t = TextIn(tip)) {
    t->text = message;
    SetTerm(t, message);
  }
  auto* group = tip->GetComponent<eng::ui::CanvasGroup>();
  if (!group) group = tip->AddComponent<eng::ui::CanvasGroup>();
  group->alpha = 0;
  // The banner lies over the dialog but must not swallow taps meant for what is below it.
  group->blocksRaycasts = false;
  eng::Handle<eng::GameObject> tipHandle(tip);
  auto seq = tw::Sequence::Create();
  seq->Append(eng::ui::tweens::Fade(group, 1, 0.2f))
      .AppendInterval(1.f)
      .Append(eng::ui::tweens::Fade(group, 0, 0.5f))
      .AppendCallback([tipHandle, finish] {
        if (eng::GameObject* g = tipHandle.get()) eng::Destroy(g);
        finish();
      });
  seq->SetLink(eng::ObjectHandle(tip));
}

// Returns a copy, so callers may detach or destroy the items while they loop over it. Children
// already being destroyed are left out.
std::vector<eng::GameObject*> SubmitWordsDialog::Items() const {
  std::vector<eng::GameObject*> out;
  if (!extraWordsContainerRectTransform) return out;
  for (const auto& child : extraWordsContainerRectTransform->gameObject()->children())
    if (!child->IsDestroying()) out.push_back(child.get());
  return out;
}

// The label follows what the button does: with no words chosen, OnSubmitClicked closes the dialog
// instead of sending.
void SubmitWordsDialog::SetSubmitLabel(bool any) { SetTerm(submitButtonLabel, any ? "Submit" : "Close"); }

// Rebuilds the whole list: the old items go, then each word gets an item whose tap calls onTap
// with that word. Words found in `selected` are drawn white on black, the others in the item
// colour on white. An empty `words` leaves an empty container and shows the note.
void SubmitWordsDialog::FillList(const std::vector<std::u16string>& words, const std::vector<std::u16string>& selected,
                                 void (SubmitWordsDialog::*onTap)(const std::u16string&)) {
  if (!extraWordsContainerRectTransform) return;
  eng::GameObject* container = extraWordsContainerRectTransform->gameObject();
  for (eng::GameObject* old : Items()) {
    // Detaching first takes the old items out of the container at once, so they are not among its
    // children while the new ones are placed.
    old->SetParent(nullptr, false);
    eng::Destroy(old);
  }
  if (!itemTemplate) return;
  WordGrid grid(extraWordsContainerRectTransform, itemSize);
  eng::Handle<SubmitWordsDialog> self(this);
  for (const std::u16string& word : words) {
    eng::GameObject* item = eng::Instantiate(itemTemplate, container);
    if (!item) continue;
    item->SetActive(true);
    const bool ticked = std::find(selected.begin(), selected.end(), word) != selected.end();
    if (eng::GameObject* bg = item->FindInChildren("bg"))
      if (auto* img = bg->GetComponent<eng::ui::Image>()) img->color = ticked ? eng::Color(0, 0, 0, 1) : eng::Color(1, 1, 1, 1);
    if (eng::ui::Text* t = TextIn(item)) {
      // Only the label gets the written form; the listener below keeps the word as it came, since
      // the dialogs look it up in their lists by equality.
      t->text = TextPreview::DisplayText(Game::WrittenWord(word));
      t->color = ticked ? eng::Color::White() : itemTextColor;
    }
    if (auto* button = item->GetComponent<eng::ui::Button>()) {
      button->onClick.AddListener([self, onTap, word] {
        if (SubmitWordsDialog* d = self.get()) (d->*onTap)(word);
      });
    }
    grid.Place(item);
  }
  // The height can only be fitted after every item has been placed.
  grid.FitHeight();
  if (emptyNote) emptyNote->SetActive(words.empty());
}

// Posts the words as a JSON array of UTF-8 strings, one request at a time. The words are
// serialised before the call, so later changes to the list do not alter what is sent. onSent runs
// only on Ok; after any other result the words stay and can be sent again.
void SubmitWordsDialog::Send(const char* endpoint, const std::vector<std::u16string>& words,
                             void (SubmitWordsDialog::*onSent)()) {
  if (sending) return;
  sending = true;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& w : words) list.push_back(TextUtils::Utf16ToUtf8(w));
  eng::Handle<SubmitWordsDialog> self(this);
  ServerUtils::SubmitWords(endpoint, list.dump(), [self, onSent](ServerUtils::SubmitResult result) {
    // The answer may arrive after the dialog has been destroyed; then there is nothing left to
    // update.
    SubmitWordsDialog* d = self.get();
    if (!d) return;
    // Cleared for every result before it is handled, otherwise a failed request would block
    // further attempts.
    d->sending = false;
    switch (result) {
      case ServerUtils::SubmitResult::NetworkError: d->ShowTip(kNetworkProblem, false); break;
      case ServerUtils::SubmitResult::Ok:
        (d->*onSent)();
        d->ShowTip(kThanks, true);
        break;
      case ServerUtils::SubmitResult::NotOk: d->ShowTip(kPleaseMail, false); break;
      case ServerUtils::SubmitResult::NotJson: break;  // nothing to tell the player
    }
  });
}

// ---------------------------------------------------------------------------------------------
// Missing words

void SubmitMissingWordsDialog::OnShow() {
  Dialog::OnShow();
  // OnShow can run several times for one dialog, but the event must be registered only once.
  // OnDestroy removes it, because the registration holds a bare pointer to this dialog.
  if (!listening_) {
    Reg::EventDispatcher().AddEventListener(events::kLoadLevelInDialog, this, &SubmitMissingWordsDialog::LoadLevelInDialog);
    listening_ = true;
  }
  if (pan) pan->dialog = this;
  // Has to be read before PlayOpenOnce, which sets isInited.
  const bool first = !isInited;
  PlayOpenOnce("missing_words_panel");
  if (first) UpdateView();
}

void SubmitMissingWordsDialog::OnDestroy() {
  if (listening_) {
    Reg::EventDispatcher().RemoveEventListener(events::kLoadLevelInDialog, this, &SubmitMissingWordsDialog::LoadLevelInDialog);
    listening_ = false;
  }
  Dialog::OnDestroy();
}

// The event's number is not used; the event only tells the wheel to take its letters from the
// level again.
void SubmitMissingWordsDialog::LoadLevelInDialog(AppEventOf<float>&) {
  if (pan) pan->LoadLevel();
}

void SubmitMissingWordsDialog::UpdateView() {
  SetSubmitLabel(!Game::SwipeWordsToSubmit.empty());
  // No word is passed as selected, so none is drawn ticked. The cast to a base member pointer
  // holds because FillList calls it on this same dialog.
  FillList(Game::SwipeWordsToSubmit, {}, static_cast<void (SubmitWordsDialog::*)(const std::u16string&)>(
                                              &SubmitMissingWordsDialog::OnItemTapped));
}

// A tap takes the word off the list to submit.
void SubmitMissingWordsDialog::OnItemTapped(const std::u16string& word) {
  PlaySound(&AudioManager::smallTap);
  auto& list = Game::SwipeWordsToSubmit;
  if (auto it = std::find(list.begin(), list.end(), word); it != list.end()) list.erase(it);
  // Must come last: `word` is the copy held by the tapped item's listener, and the rebuild
  // destroys that item.
  UpdateView();
}

// Receives the word of a finished drag. The first rule that fails picks the tip, so a two-letter
// word gets the length tip whatever lists it is in; a word that passes them all is added. The
// preview shows the verdict either way. An empty word, from a drag that caught no letter, is
// ignored.
void SubmitMissingWordsDialog::CheckWord(const std::u16string& word) {
  if (word.empty()) return;
  const auto& level = Game::levelState.gameLevel;
  const auto& list = Game::SwipeWordsToSubmit;
  auto has = [&word](const auto& v) { return std::find(v.begin(), v.end(), word) != v.end(); };
  const char* tip = nullptr;
  if (word.size() <= 2)
    tip = "Min_Length_3_Tip";
  else if (has(list))
    tip = "Word already added";
  else if (has(level.answers))
    tip = "This word is part of the level";
  else if (has(level.extraWords))
    tip = "This word is an extra word";
  if (tip) {
    if (pan && pan->preview) pan->preview->SetSpriteWithAnimation(pan->preview->WrongSelected);
    ShowTip(tip, false);
  } else {
    Game::SwipeWordsToSubmit.push_back(word);
    if (pan && pan->preview) pan->preview->SetSpriteWithAnimation(pan->preview->NormalSelected);
  }
  UpdateView();
}

void SubmitMissingWordsDialog::OnSubmitClicked() {
  // With nothing to send the button reads Close, and acts so.
  if (Game::SwipeWordsToSubmit.empty()) {
    PlaySound(&AudioManager::close);
    Hook("mssing_words_panel", "close");
    OnCloseClicked();
    return;
  }
  // Checked before the sound, so a tap during a running request does nothing at all.
  if (sending) return;
  PlaySound(&AudioManager::button);
  Send("submit_extra_words", Game::SwipeWordsToSubmit,
       static_cast<void (SubmitWordsDialog::*)()>(&SubmitMissingWordsDialog::OnSent));
}

// The visible list is not rebuilt here, because the thanks tip that follows hides the panel and
// closes the dialog.
void SubmitMissingWordsDialog::OnSent() { Game::SwipeWordsToSubmit.clear(); }

// ---------------------------------------------------------------------------------------------
// Difficult words

void SubmitDifficultWordsDialog::OnShow() {
  Dialog::OnShow();
  // Ticks from an earlier show are dropped, so the list is rebuilt on every show, unlike the
  // missing words, which persist.
  selectedWords = {};
  PlayOpenOnce("SubmitDifficultWordsDialog");
  UpdateView();
}

void SubmitDifficultWordsDialog::UpdateView() {
  SetSubmitLabel(!selectedWords.empty());
  FillList(Game::levelState.GetSolvedWordsForDifficultWordsDialog(), selectedWords,
           static_cast<void (SubmitWordsDialog::*)(const std::u16string&)>(&SubmitDifficultWordsDialog::OnItemTapped));
}

// Toggles the tick: a selected word is dropped, any other is appended, so a word is never in the
// selection twice.
void SubmitDifficultWordsDialog::OnItemTapped(const std::u16string& word) {
  PlaySound(&AudioManager::smallTap);
  if (auto it = std::find(selectedWords.begin(), selectedWords.end(), word); it != selectedWords.end())
    selectedWords.erase(it);
  else
    selectedWords.push_back(word);
  // Last for the same reason as in the missing words: the rebuild destroys the item whose listener
  // owns `word`.
  UpdateView();
}

void SubmitDifficultWordsDialog::OnSubmitClicked() {
  if (selectedWords.empty()) {
    PlaySound(&AudioManager::close);
    Hook("SubmitDifficultWordsDialog", "close");
    OnCloseClicked();
    return;
  }
  if (sending) return;
  PlaySound(&AudioManager::button);
  Send("submit_difficult_words", selectedWords,
       static_cast<void (SubmitWordsDialog::*)()>(&SubmitDifficultWordsDialog::OnSent));
}

void SubmitDifficultWordsDialog::OnSent() { selectedWords.clear(); }

// ---------------------------------------------------------------------------------------------
// The dialog's preview

void TextPreviewMissingWords::Awake() { SetIndexes({}); }

// Picks the letters at the given indexes, in that order: with the letters "care", the indexes 0,
// 1, 3 give "cae". Indexes outside the word are skipped. actualText keeps the plain letters that
// are later submitted, while the text shows their display form.
void TextPreviewMissingWords::SetIndexes(const std::vector<int>& indexes) {
  actualText.clear();
  for (int i : indexes)
    if (i >= 0 && i < static_cast<int>(word.size())) actualText.push_back(word[static_cast<std::size_t>(i)]);
  if (text) text->text = TextPreview::DisplayText(actualText);
  if (backgroundRT) {
    // The background follows the text with 100 units to spare and shrinks to nothing when no
    // letter is selected.
    const float width = indexes.empty() || !text ? 0.f : text->preferredWidth() + 100.f;
    backgroundRT->SetSizeWithCurrentAnchors(eng::ui::RectTransform::Axis::Horizontal, width);
  }
}

// Ends a running verdict animation and undoes what it may have left behind: a half-faded group or
// hidden content.
void TextPreviewMissingWords::SetNormalSprite() {
  if (seq_) seq_->Kill();
  seq_.reset();
  if (content) content->SetActive(true);
  if (canvasGroup) canvasGroup->alpha = 1;
  NormalSelected.ApplyTo(backgroundImage);
}

// Shows the verdict on the last word: the sprite stays for 0.5 s, fades for 0.5 s, then the
// content is hidden. A new verdict replaces a running one.
void TextPreviewMissingWords::SetSpriteWithAnimation(const PreviewSprite& sprite) {
  if (seq_) seq_->Kill();
  if (content) content->SetActive(true);
  if (canvasGroup) canvasGroup->alpha = 1;
  sprite.ApplyTo(backgroundImage);
  seq_ = tw::Sequence::Create();
  seq_->SetLink(eng::ObjectHandle(this));
  seq_->AppendInterval(0.5f);
  if (canvasGroup)
    seq_->Append(eng::ui::tweens::Fade(canvasGroup, 0, 0.5f));
  else
    seq_->AppendInterval(0.5f);
  seq_->OnComplete([this] {
    if (content) content->SetActive(false);
    // The alpha goes back to full once the content is hidden, so the preview is not left
    // transparent for its next use.
    if (canvasGroup) canvasGroup->alpha = 1;
  });
}

// ---------------------------------------------------------------------------------------------
// The dialog's wheel

PanMissingWords::Geometry PanMissingWords::ComputeGeometry(int n, float roomAbove, float roomSide) {
  Geometry g;
  g.boxSize = n < 5 ? 160 : 140;
  const float h = static_cast<float>(g.boxSize) / 2;
  // The radius runs to the centre of a box, so half a box is taken off the room to keep the box
  // inside it. The side room may be negative, since it comes from the local x of a point on the
  // left; only its size counts.
  const float V = std::min(280.f, roomAbove - h);
  const float H = std::min(280.f, std::fabs(roomSide) - h);
  // A circle must fit both ways, so the smaller room decides, and fewer letters get a lower cap.
  float R = std::min(H, V);
  if (n < 4)
    R = std::min(R, 250.f);
  else if (n == 4)
    R = std::min(R, 260.f);
  else if (n == 5)
    R = std::min(R, 270.f);
  else if (n == 6)
    R = std::min(R, 280.f);
  // From six letters on, a wheel with less height than width becomes an ellipse that uses the full
  // width. With 300 above and -400 at the side, six letters have V = 230 and H = 280, so the radii
  // are 280 and 230.
  g.ellipse = n > 5 && V < H;
  g.radiusX = g.ellipse ? H : R;
  g.radiusY = g.ellipse ? V : R;
  const float sqrt2 = std::sqrt(2.f);
  // Up to five letters the catch radius reaches the corner of a box: 80 * 1.414, about 113, for
  // four letters. From six on it shrinks as the letters crowd: 70 * 0.8 * 1.414, about 79, for
  // six.
  const float hp = n <= 5 ? h : h * (1.f - 0.1f * static_cast<float>(n - 4));
  g.radius2 = hp * sqrt2;
  // The larger radius applies to the first letter only and adds 50 to the box size: about 148 for
  // four letters.
  g.radiusBig = (static_cast<float>(g.boxSize) + 50) * 0.5f * sqrt2;
  return g;
}

void PanMissingWords::Start() {
  if (auto* drawer = line ? line->GetComponent<LineDrawerMissingWords>() : nullptr) {
    line->startColor = drawer->originalColor;
    line->endColor = drawer->originalColor;
  }
  eng::Handle<PanMissingWords> self(this);
  // Handle and delay are passed as parameters, not captured: the coroutine outlives this temporary
  // lambda, and its captures would be gone after the wait.
  StartRoutine([](eng::Handle<PanMissingWords> me, float delay) -> eng::Routine {
    co_await eng::WaitRealSeconds{delay};
    if (PanMissingWords* p = me.get()) p->LoadLevel();
  }(self, loadDelay));
}

// The preview gets the same letters the boxes are made from, so an index means the same letter in
// both.
void PanMissingWords::LoadLevel() {
  if (preview) preview->word = Game::levelState.gameLevel.letters;
  CreateLetters();
}

void PanMissingWords::CreateLetters() {
  if (!centerPoint) return;
  // Only children tagged as letters are removed; whatever else sits under the centre stays.
  for (const auto& child : centerPoint->gameObject()->children())
    if (child->CompareTag("Letter")) eng::Destroy(child.get());
  // All drag state is reset before the early return below, so a level without letters leaves a
  // wheel that catches nothing.
  letters.clear();
  letterPoses.clear();
  currentIndexes.clear();
  isDragging = false;
  ClearLine();

  // Without a box template of its own the wheel borrows the one of the play screen's Pan, if there
  // is one.
  eng::Template box = letterObject ? letterObject : (Pan::instance ? Pan::instance->letterObject : eng::Template());
  const std::u16string& word = Game::levelState.gameLevel.letters;
  const int n = static_cast<int>(word.size());
  if (n == 0 || !box) return;
  const float roomAbove = topPoint ? topPoint->transform().localPosition.y : 280.f;
  const float roomSide = leftPoint ? leftPoint->transform().localPosition.x : 280.f;
  const Geometry g = ComputeGeometry(n, roomAbove, roomSide);
  RADIUS2 = g.radius2;
  RADIUSBIG = g.radiusBig;
  const float a = static_cast<float>(g.boxSize);
  for (int i = 0; i < n; ++i) {
    const Vec2 pos = WheelSpot(i, n, g.radiusX, g.radiusY);
    Letter* letter = PlaceLetterBox(box, centerPoint->gameObject(), word[static_cast<std::size_t>(i)], pos, a);
    if (!letter) continue;
    letters.push_back(letter);
    // Added together with the letter, so both lists share their indexes. Hit tests use these
    // recorded positions, while the line is drawn from the letters' current ones.
    letterPoses.push_back(letter->gameObject()->transform().position().xy());
  }
}

// Distance from the finger to letter k in the canvas's local units, the measure the radii are
// compared with; without a canvas it is in world units. An invalid index gives infinity, which
// fails every radius test.
float PanMissingWords::CanvasDistance(int k, Vec2 screen) const {
  if (k < 0 || k >= static_cast<int>(letterPoses.size())) return std::numeric_limits<float>::infinity();
  const Vec3 world{letterPoses[static_cast<std::size_t>(k)].x, letterPoses[static_cast<std::size_t>(k)].y, 0};
  if (!canvas) return Vec2::Distance(eng::ui::ScreenToWorldPoint(screen).xy(), world.xy());
  return Vec2::Distance(eng::ui::WorldPointToLocalPoint(*canvas, world), eng::ui::ScreenPointToLocalPoint(*canvas, screen));
}

// Index of the letter closest to the finger, however far away, or -1 without letters. Callers must
// still check the distance; on a tie the earlier letter wins.
int PanMissingWords::Nearest(Vec2 screen) const {
  const Vec2 p = eng::ui::ScreenToWorldPoint(screen).xy();
  int best = -1;
  float bestDist = 0;
  for (std::size_t i = 0; i < letterPoses.size(); ++i) {
    const float d = Vec2::Distance(letterPoses[i], p);
    if (best < 0 || d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

void PanMissingWords::SetSelectedLetters() {
  for (std::size_t i = 0; i < letters.size(); ++i)
    if (letters[i])
      letters[i]->SetIsSelected(std::find(currentIndexes.begin(), currentIndexes.end(), static_cast<int>(i)) !=
                                currentIndexes.end());
}

void PanMissingWords::ClearLine() {
  if (line) line->positions.clear();
}

// A press on a letter, the wheel or the area tagged BottomBG drops the old selection, and starts a
// drag only within RADIUSBIG of a letter. That letter is not selected here; the next Update does
// it.
void PanMissingWords::OnPointerDown(eng::ui::PointerEventData& e) {
  eng::log::Info("OnPointerDown");
  const std::string tag = e.tag();
  if (tag != "Letter" && tag != "Pan" && tag != "BottomBG") return;
  isDragging = false;
  currentIndexes.clear();
  SetSelectedLetters();
  ClearLine();
  pointer_ = e.position;
  const int k = Nearest(pointer_);
  if (k >= 0 && CanvasDistance(k, pointer_) < RADIUSBIG) isDragging = true;
}

void PanMissingWords::Update() {
  // The dialog's wheel also takes words on a solved level: it is opened from the clear dialogs.
  if (!isDragging) return;
  if (preview) {
    // Done on every frame of a drag, which also stops the verdict of the previous word from fading
    // out under the new one.
    preview->SetNormalSprite();
    preview->SetIndexes(currentIndexes);
  }
  pointer_ = eng::ui::Pointer::position();
  const int k = Nearest(pointer_);
  // The first letter is caught from further away than the following ones, which need a closer pass
  // so that neighbours are not picked by accident.
  if (k >= 0 && CanvasDistance(k, pointer_) < (currentIndexes.empty() ? RADIUSBIG : RADIUS2)) {
    const std::size_t count = currentIndexes.size();
    AudioManager* audio = AudioManager::instance();
    // Going back to the letter before the last takes the last one off: with 0, 1, 2 selected, a
    // finger on 1 leaves 0, 1. Any other letter already selected is ignored, so no box is used
    // twice.
    if (count >= 2 && currentIndexes[count - 2] == k) {
      currentIndexes.pop_back();
      if (preview) preview->SetIndexes(currentIndexes);
      if (audio) audio->PlayClip(audio->cancelLink);
    } else if (std::find(currentIndexes.begin(), currentIndexes.end(), k) == currentIndexes.end()) {
      currentIndexes.push_back(k);
      if (preview) preview->SetIndexes(currentIndexes);
      // Each further letter plays the next clip in the row; a word longer than the row goes on
      // without sound.
      if (audio && currentIndexes.size() <= audio->connects.size())
        audio->PlayClip(audio->connects[currentIndexes.size() - 1]);
    }
  }
  SetSelectedLetters();
  std::vector<Vec3> points;
  for (int i : currentIndexes) {
    if (i < 0 || i >= static_cast<int>(letters.size()) || !letters[static_cast<std::size_t>(i)]) continue;
    Vec3 p = letters[static_cast<std::size_t>(i)]->transform().position();
    p.z = 0;
    points.push_back(p);
  }
  Vec3 finger = eng::ui::ScreenToWorldPoint(pointer_);
  finger.z = 0;
  // The line runs on to the finger after the first letter, and later only while the finger is
  // outside the last letter's catch radius. Inside it the line ends at the letter.
  if (currentIndexes.size() == 1 ||
      (currentIndexes.size() >= 2 && CanvasDistance(currentIndexes.back(), pointer_) >= RADIUS2))
    points.push_back(finger);
  if (line) {
    if (points.size() >= 2)
      line->positions = PathGenerator::GetSmoothPoints(points, 8);
    else
      line->positions.clear();
  }
}

// Ends the drag and hands the formed word to the dialog. A lift without a running drag is ignored.
void PanMissingWords::OnPointerUp(eng::ui::PointerEventData&) {
  eng::log::Info("OnPointerUp");
  if (!isDragging) return;
  std::u16string formed;
  if (preview) {
    // The selection may have changed since the preview was last set, so it is refreshed before the
    // word is read and before the indexes are cleared.
    preview->SetIndexes(currentIndexes);
    formed = preview->actualText;
  } else {
    for (int i : currentIndexes)
      if (i >= 0 && i < static_cast<int>(letters.size()) && letters[static_cast<std::size_t>(i)])
        formed.push_back(letters[static_cast<std::size_t>(i)]->value);
  }
  // The drag must be over before CheckWord starts the verdict animation, because Update would
  // reset the sprite on the next frame. The preview's text is left alone so the word stays
  // readable during the verdict.
  isDragging = false;
  currentIndexes.clear();
  SetSelectedLetters();
  ClearLine();
  if (dialog) dialog->CheckWord(formed);
}

}  // namespace wf
