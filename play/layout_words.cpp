/*
 * Runs the board of a level: lays the answers out as shared cells, judges submitted words, sells
 * hints and ends the level. Found words and hints change the level state and save it before the
 * cells are animated, and a solved level leads to the finish step, which pays, unlocks and then
 * plays the closing sequence towards the clear dialog. Two flags steer this: levelShown says that
 * cells are laid out, GameFinished that nothing counts any more. Loading a level resets both, so
 * it has to come before words or hints are accepted. A per-frame timer asks for the swipe
 * demonstration on early levels.
 */
#include "play/layout_words.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/daily.h"
#include "content/languages.h"
#include "content/level_check.h"
#include "content/level_state.h"
#include "content/owed_rewards.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "core/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/prefs.h"
#include "engine/tween/ease.h"
#include "engine/ui/events.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"
#include "platform/platform_utils.h"
#include "play/add_dimonds_ani.h"
#include "play/cell.h"
#include "play/compliment.h"
#include "play/letter.h"
#include "play/line_drawer.h"
#include "play/move_anims.h"
#include "play/pan.h"
#include "play/text_preview.h"
#include "play/tip_controller.h"

namespace wf {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
namespace tw = eng::tween;


// The play pieces the board reaches itself (the preview, the line, the letters' burst); what
// lies beyond the play pieces comes through `links`.
namespace {
namespace pieces {

using PreviewLook = PreviewKind;

void PreviewBackground(PreviewLook look) {
  if (TextPreview* preview = TextPreview::instance) preview->SetSpriteWithAnimation(look);
}
// Falls back to the preview's own object when it has no content object; callers must still handle
// null when there is no preview.
GameObject* PreviewContent() {
  TextPreview* preview = TextPreview::instance;
  if (!preview) return nullptr;
  return preview->content ? preview->content : preview->gameObject();
}
void EndLine(eng::Color color) {
  if (LineDrawer* line = LineDrawer::instance) line->End(color);
}
void ExplodeLetter(GameObject* letter) {
  if (Letter* l = letter->GetComponent<Letter>()) l->Explode();
}
void ReportSwipeTip(int ordinal) { PlatformUtils::ReportEvent("swipe_tips", "shownSwipe", "Level " + std::to_string(ordinal)); }

bool CanFly(AddDimondsAni* coin) { return coin && !coin->IsDestroying(); }

// Shows `reward` diamonds (already credited) flying from `start` to `destination`; without a
// flight object `done` runs at once.
void FlyDiamonds(AddDimondsAni* coin, int reward, std::function<void()> done, GameObject* start,
                 GameObject* destination) {
  // A missing start means the coin's own position, and a missing destination means the start, so
  // the flight then goes nowhere but still receives `done`. The animation takes the destination
  // before the start.
  if (CanFly(coin)) {
    const Vec3 from = start ? start->transform().position() : coin->transform().position();
    const Vec3 to = destination ? destination->transform().position() : from;
    coin->GetCoinAnimation(reward, std::move(done), to, from);
    return;
  }
  if (done) done();
}

}  // namespace pieces
}  // namespace

bool LayoutWords::IsDialogShowing() const { return links.isDialogShowing && links.isDialogShowing(); }

// Without the hook the level simply ends in a log line; nothing else here moves the game on.
void LayoutWords::ShowClearDialog() {
  if (links.showClearDialog)
    links.showClearDialog();
  else
    eng::log::Info("Level finished without a play-screen controller: no clear dialog");
}

void LayoutWords::FinishSwipeGuide() {
  if (swipeGuideDone) swipeGuideDone();
}

LayoutWords* LayoutWords::instance = nullptr;


LayoutWords::LayoutWords() { instance = this; }
LayoutWords::~LayoutWords() {
  // A newer board may have taken over the pointer already; only the board that still owns it
  // clears it.
  if (instance == this) instance = nullptr;
}

void LayoutWords::Awake() {
  instance = this;
  // The listener holds a plain `this`, so OnDestroy has to remove it before the board goes. The
  // handler ignores keys outside development builds, under a dialog and after the level is
  // finished.
  devKeyListener_ = eng::ui::AppInput::AddDevKeyListener([this](eng::input::Key key) {
    if (!Game::isDevelopmentBuild || !IsActiveAndEnabled() || IsDialogShowing() || GameFinished) return;
    if (key == eng::input::Key::H) ShowHint();
    if (key == eng::input::Key::S) SolveAll();
  });
}

void LayoutWords::OnDestroy() {
  if (devKeyListener_ >= 0) eng::ui::AppInput::Remove(devKeyListener_);
  devKeyListener_ = -1;
  // The running sequences are stopped with the board, so that their steps do not go on after it.
  if (finishSequence_) finishSequence_->Kill();
  if (dictionaryPop_) dictionaryPop_->Kill();
  if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------------------------------
// Layout

LayoutWords::Grid LayoutWords::ComputeGrid(float width, float height, int numX, int numY) {
  // Neighbouring cells are 0.8 of a cell apart, so n cells span n - 0.2(n - 1) cell sizes, and the
  // tighter direction sets the size. For 5 columns and 4 rows in 840x840 the candidates are
  // 840/4.2 = 200 and 840/3.4 = 247, so size is 200, step 160, x0 -320 and y0 240. The first
  // cell's left edge is then -420, exactly the board's edge. Counts below 1 are treated as 1 to
  // avoid dividing by zero or less.
  Grid g;
  const float nx = static_cast<float>(std::max(numX, 1));
  const float ny = static_cast<float>(std::max(numY, 1));
  g.size = std::min(width / (nx - 0.2f * (nx - 1)), height / (ny - 0.2f * (ny - 1)));
  g.step = 0.8f * g.size;
  g.x0 = -g.step * (nx - 1) / 2;
  g.y0 = g.step * (ny - 1) / 2;
  return g;
}

// Returns an empty string when the board can be laid out, else the text for the log. The level is
// checked before the state that belongs to it.
std::string LayoutWords::CheckBoardRules(const LevelState& state) {
  const CrossGameLevel& level = state.gameLevel;
  if (std::string problem = LevelBoardProblem(level); !problem.empty()) return problem;
  std::ostringstream err;
  // The state needs one flag list per answer and one flag per letter: answers of 3 and 5 letters
  // need lists of 3 and 5. The outer sizes are compared first, so the loop does not index a list
  // that is not there.
  bool fits = state.shownLetters.size() == level.answers.size();
  for (size_t i = 0; fits && i < level.answers.size(); ++i) fits = state.shownLetters[i].size() == level.answers[i].size();
  if (!fits) {
    err << "level " << level.index + 1 << " has a state that does not fit its " << level.answers.size() << " answers";
    return err.str();
  }
  return {};
}

void LayoutWords::RemoveCurrentLetters() {
  GameObject* board = gameObject();
  for (int i = 0; i < board->childCount(); ++i) {
    GameObject* child = board->GetChild(i);
    // Only children tagged by LayWords go; whatever else hangs under the board stays.
    if (child->CompareTag("Letter") && !child->IsDestroying()) eng::Destroy(child);
  }
}

// Returns false with no word views and levelShown off when anything prevents the layout;
// CheckAnswer and ShowHint then refuse to work, and LoadLevel moves on to another level. The old
// cells are removed before the checks, so a refused level does not leave the previous one on
// screen.
bool LayoutWords::LayWords() {
  RemoveCurrentLetters();
  wordViews.clear();
  levelShown = false;
  LevelState& state = Game::levelState;
  if (std::string error = CheckBoardRules(state); !error.empty()) {
    eng::log::Error("The board cannot lay out " + error + "; the level is not shown");
    return false;
  }
  if (!cellObject) {
    eng::log::Error("The board has no cell template; the level is not shown");
    return false;
  }
  const CrossGameLevel& level = state.gameLevel;
  const size_t n = level.answers.size();
  wordViews.assign(n, WordView{});

  const eng::ui::Rect r = eng::ui::RectOf(gameObject())->rect();
  const Grid g = ComputeGrid(r.width, r.height, level.numX, level.numY);
  // One slot per grid square, row by row. It lets crossing words find the cell that an earlier
  // word already made.
  std::vector<Cell*> slots(static_cast<size_t>(level.numX) * static_cast<size_t>(level.numY), nullptr);

  for (size_t i = 0; i < n; ++i) {
    const std::u16string& word = level.answers[i];
    // A word listed twice takes the index of its first place, which is also the index CheckAnswer
    // finds for it.
    const int first = static_cast<int>(std::find(level.answers.begin(), level.answers.end(), word) - level.answers.begin());
    WordView& view = wordViews[i];
    view.isVertical = level.positions[i].dy != 0;
    view.index = first;
    view.levelState = &state;
    view.cells.assign(word.size(), nullptr);
    for (size_t j = 0; j < word.size(); ++j) {
      const Pair xy = state.GetXYOfLetter(static_cast<int>(i), static_cast<int>(j));
      // In a grid 5 wide, column 2 of row 3 is slot 3 * 5 + 2 = 17. It is a reference, so filling
      // it below is seen by later words.
      Cell*& slot = slots[static_cast<size_t>(xy.y) * static_cast<size_t>(level.numX) + static_cast<size_t>(xy.x)];
      if (!slot) {
        GameObject* clone = eng::Instantiate(cellObject, gameObject());
        Cell* cell = clone ? clone->GetComponent<Cell>() : nullptr;
        if (!cell) {
          if (clone) eng::Destroy(clone);
          // Cells made so far already carry the tag, so this takes a half-built board away again.
          RemoveCurrentLetters();
          wordViews.clear();
          eng::log::Error("The board's cell template makes no cell; the level is not shown");
          return false;
        }
        clone->transform().localPosition = Vec3();
        clone->transform().localEulerAngles = Vec3();
        slot = cell;
      }
      Cell* cell = slot;
      GameObject* go = cell->gameObject();
      go->SetTag("Letter");
      view.cells[j] = cell;
      go->SetActive(true);
      cell->levelState = &state;
      // At a crossing the later word overwrites both indices, so a shared cell ends up pointing to
      // the last word laid through it.
      cell->wordIndex = first;
      cell->letterIndex = static_cast<int>(j);
      cell->SetSprite();
      go->SetParent(gameObject(), false);
      go->transform().localScale = Vec3(1, 1, 1);
      auto* rt = eng::ui::RectOf(go);
      rt->SetSize({g.size, g.size});
      // Rows count downwards while the anchored y grows upwards, hence the minus; row 0 stands at
      // y0, the top.
      rt->SetAnchoredPosition({g.x0 + g.step * static_cast<float>(xy.x), g.y0 - g.step * static_cast<float>(xy.y)});
    }
  }
  levelShown = true;
  return true;
}

// Idle seconds before the swipe demonstration. The huge value means practically never; Update does
// not count above level 5 anyway.
float LayoutWords::GetWaitTime() {
  const int ordinal = Game::currentLevelOrdinal;
  if (ordinal <= 3) return 6;
  if (ordinal <= 5) return 10;
  return 1e9f;
}

void LayoutWords::LoadLevel() {
  GameFinished = false;
  // What praised or told about the last level ends with it.
  if (levelShown) {
    if (Compliment::instance) Compliment::instance->HideAll();
    if (TipController::instance) TipController::instance->HideTip();
  }
  // A closing sequence still running from the last level would otherwise open its clear dialog
  // over the new one.
  if (finishSequence_) finishSequence_->Kill();
  finishSequence_.reset();
  if (LayWords()) {
    // A level that can be shown ends the run of skipped ones, so the limit counts only refusals in
    // a row.
    skippedInARow_ = 0;
  } else {
    SkipUnshowableLevel();
  }
  // On levels 1-3 the count starts at 5 of 6 seconds, so the first demonstration comes after one
  // idle second; levels 4 and 5 wait their full 10.
  currentTime = Game::currentLevelOrdinal <= 3 ? GetWaitTime() - 1 : 0;
  SetDictionaryButton();
  UpdateHintLabel();
  if (resetHintIdle) resetHintIdle();
}

// A level the board refuses (built-in content is not checked level by level) would leave the
// player on an empty board for ever: it is skipped, and the next level opens (and stays open
// on the next start).
void LayoutWords::SkipUnshowableLevel() {
  if (!Game::hasGameData) return;
  // A daily puzzle the board refuses is no step of the journey: nothing is skipped or opened.
  if (Game::levelState.gameLevel.dailyDay) {
    eng::log::Error("The daily puzzle of day " + std::to_string(*Game::levelState.gameLevel.dailyDay) + " cannot be shown");
    return;
  }
  const int total = Game::GetTotalLevelsOrdinal();
  const int ordinal = Game::currentLevelOrdinal;
  // Stops the skipping once as many levels in a row were refused as there are. With three levels,
  // starting at 1, levels 2 and 3 are tried and the third refusal ends it instead of going round
  // for ever.
  if (total <= 1 || ++skippedInARow_ >= total) {
    eng::log::Error("No level of the content can be shown");
    return;
  }
  const int next = ordinal >= total ? 1 : ordinal + 1;
  eng::log::Error("Level " + std::to_string(ordinal) + " cannot be shown; going on to level " + std::to_string(next));
  // The unlock is only raised, so going round from the last level to 1 takes no progress away.
  if (Game::GetUnlockedLevelOrdinal() < next) Game::SetUnlockedLevelOrdinal(next);
  eng::Handle<LayoutWords> self(this);
  // Next frame: the screen that asked for this level finishes setting it up first.
  tw::DelayedCall(0, [self, next] {
    LayoutWords* board = self.get();
    // The level may have changed to the target by the time this runs, or the board may be gone;
    // then there is nothing left to do.
    if (!board || Game::currentLevelOrdinal == next) return;
    if (board->links.nextLevel) {
      // The ordinal is set one short of the target before the hook runs, while the branch without
      // a hook sets the target itself: for level 8 it is 7 here and 8 there.
      Game::currentLevelOrdinal = next - 1;
      board->links.nextLevel();
    } else {
      Game::currentLevelOrdinal = next;
      Game::LoadCurrentLevelState();
      board->LoadLevel();
    }
  })->SetLink(gameObject());
}

// Any index outside the board gives null, also for every index after a refused layout, when there
// are no word views.
Cell* LayoutWords::CellAt(int wordIndex, int letterIndex) const {
  if (wordIndex < 0 || wordIndex >= static_cast<int>(wordViews.size())) return nullptr;
  const auto& cells = wordViews[static_cast<size_t>(wordIndex)].cells;
  if (letterIndex < 0 || letterIndex >= static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<size_t>(letterIndex)];
}

// A crossing cell is listed in several words but returned once, in the order in which the words
// first reach it.
std::vector<Cell*> LayoutWords::Cells() const {
  std::vector<Cell*> out;
  for (const WordView& v : wordViews)
    for (Cell* c : v.cells)
      if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  return out;
}

void LayoutWords::PlayTilt(int index) {
  if (index < 0 || index >= static_cast<int>(wordViews.size())) return;
  const WordView& view = wordViews[static_cast<size_t>(index)];
  // Delay of the next swell. All tilts start together, but the swells start at 0, 0.06, 0.12 s and
  // so on; a cell that is already animating gets no swell, yet still takes its turn in the delay.
  float at = 0;
  for (Cell* cell : view.cells) {
    if (!cell) continue;
    eng::Handle<GameObject> target(cell->gameObject());
    StartRoutine(view.isVertical ? MoveAnims::VerticalTilting(target, 2, 0.3f, 10)
                                 : MoveAnims::tilting(target, 2, 0.3f, 10));
    // Where the word is: its cells swell one after another along it.
    if (!cell->isAnimating) {
      GameObject* go = cell->gameObject();
      auto pulse = tw::Sequence::Create();
      pulse->AppendInterval(at);
      pulse->Append(tw::Scale(go, Vec3(kFoundPulse, kFoundPulse, 1), 0.12f));
      pulse->Append(tw::Scale(go, Vec3(1, 1, 1), 0.15f));
      pulse->SetLink(go);
    }
    at += 0.06f;
  }
}

// ---------------------------------------------------------------------------------------
// Answers

void LayoutWords::PlayClip(const std::string& clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(clip);
}

void LayoutWords::ShowLine(eng::Color color) { pieces::EndLine(color); }

void LayoutWords::ShakeExtraWordButton() {
  if (extraWord) StartRoutine(MoveAnims::VerticalTilting(extraWord, 2, 0.3f, 10));
}

// Judges a submitted word. The order of the tests matters: the state of the board first, then a
// fixed answer, then answers before extra words, and length only for words that match nothing.
// Each path ends the swipe line exactly once, with the colour of its result.
void LayoutWords::CheckAnswer(std::u16string text) {
  LevelState& state = Game::levelState;
  // Counts swipes of one length in a row; a swipe of any other length sets the count back to 0.
  cntOneLetterDetected = text.size() == 1 ? cntOneLetterDetected + 1 : 0;
  cntTwoLetterDetected = text.size() == 2 ? cntTwoLetterDetected + 1 : 0;
  if (!levelShown) {
    eng::log::Warning("A word was submitted to a board that shows no level");
    ShowLine(kWrongColor);
    return;
  }
  if (GameFinished) {  // solved: nothing counts until the next level is laid out
    ShowLine(kWrongColor);
    return;
  }
  // While a fixed answer is set only that word is accepted, and it goes to its callback without
  // touching the level state or the saved progress.
  if (fixedAnswer) {
    if (text != *fixedAnswer) {
      eng::log::Error("wrong text");
      ShowLine(kCorrectColor);
      return;
    }
    pieces::PreviewBackground(pieces::PreviewLook::Correct);
    ShowLine(kCorrectColor);
    if (onFixedAnswer) onFixedAnswer();
    return;
  }
  const auto& answers = state.gameLevel.answers;
  const auto& extras = state.gameLevel.extraWords;
  // An index equal to the list's size means the word was not found.
  const int answer = static_cast<int>(std::find(answers.begin(), answers.end(), text) - answers.begin());
  const int extra = static_cast<int>(std::find(extras.begin(), extras.end(), text) - extras.begin());
  const bool isAnswer = answer < static_cast<int>(answers.size());
  // A word in both lists counts as an answer. The second bound protects the read of extraSolved
  // below when the state has fewer flags than the level has extra words.
  const bool isExtra = !isAnswer && extra < static_cast<int>(extras.size()) &&
                       extra < static_cast<int>(state.extraSolved.size());

  if (isAnswer && !state.IsSolved(answer)) {
    if (resetHintIdle) resetHintIdle();
    pieces::PreviewBackground(pieces::PreviewLook::Correct);
    // Recorded and saved before the cells animate, and before the solved count is read for the
    // sound and the ending.
    state.FoundAnswer(answer);
    Game::SaveLevelState(state);
    if (answer < static_cast<int>(wordViews.size())) wordViews[static_cast<size_t>(answer)].ShowWordWithAnimation();
    ShowLine(kCorrectColor);
    const bool solved = state.IsSolved();
    if (AudioManager* audio = AudioManager::instance(); audio && !audio->scoreCollect.empty()) {
      const int count = static_cast<int>(audio->scoreCollect.size());
      // The sound climbs with the number of solved answers and stays at the last clip: with five
      // clips, the first answer plays clip 0, the third clip 2 and the seventh clip 4. The answer
      // that solves the level plays the last clip whatever the count.
      const int clip = solved ? count - 1 : std::clamp(std::min(state.GetNumSolved(), count) - 1, 0, count - 1);
      audio->PlayClip(audio->scoreCollect[static_cast<size_t>(clip)]);
    }
    if (solved) FinishGame(state);
    SetDictionaryButton();
  } else if (isAnswer) {
    TipController::ShowTip("You already found this word");
    pieces::PreviewBackground(pieces::PreviewLook::Normal);
    PlayTilt(answer);
    ShowLine(kAlreadyColor);
    SetDictionaryButton();
  } else if (isExtra && !state.extraSolved[static_cast<size_t>(extra)]) {
    if (resetHintIdle) resetHintIdle();
    state.FoundExtra(extra);
    Game::SaveLevelState(state);
    pieces::PreviewBackground(pieces::PreviewLook::Correct);
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->extraWord);
    // The bonus starts from the preview, where the word was just spelled.
    if (links.flyBonus) links.flyBonus(pieces::PreviewContent());
    ShowLine(kCorrectColor);
    SetDictionaryButton();
  } else if (isExtra) {
    TipController::ShowTip("You already found this extra word");
    pieces::PreviewBackground(pieces::PreviewLook::Normal);
    ShakeExtraWordButton();
    ShowLine(kAlreadyColor);
    SetDictionaryButton();
  } else if (text.size() >= 3) {
    pieces::PreviewBackground(pieces::PreviewLook::Wrong);
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->error);
    if (GameObject* preview = pieces::PreviewContent()) StartRoutine(MoveAnims::tilting(preview, 2, 0.3f, 10));
    ShowLine(kWrongColor);
    SetDictionaryButton();
  } else {
    pieces::PreviewBackground(pieces::PreviewLook::Normal);
    // Words under three letters are not treated as mistakes: no error sound and no shake. Repeated
    // ones bring a tip, on levels 1-3 at the second single letter in a row, later at the third;
    // two-letter swipes at the second. The count then starts over.
    const int oneLetterLimit = Game::currentLevelOrdinal <= 3 ? 2 : 3;
    if (text.size() == 1 && cntOneLetterDetected >= oneLetterLimit) {
      cntOneLetterDetected = 0;
      TipController::ShowTip("Please swipe the letters");
    } else if (text.size() == 2 && cntTwoLetterDetected >= 2) {
      cntTwoLetterDetected = 0;
      TipController::ShowTip("Min_Length_3_Tip");
    }
    ShowLine(kWrongColor);
    SetDictionaryButton();
  }
}

// More than five answers are enough by themselves; a smaller level needs a combined count of at
// least 9, so five answers with three extras (8) do not qualify and with four they do.
bool LayoutWords::CanShowYouMadeIt() const {
  const LevelState& state = Game::levelState;
  return state.IsSolved() && (state.gameLevel.answers.size() > 5 || state.GetNumSolvedPlusExtra() > 8);
}

void LayoutWords::ShowCompliment() {
  const LevelState& state = Game::levelState;
  Compliment::ComplimentType type = Compliment::ComplimentType::MakeIt;
  if (!CanShowYouMadeIt()) {
    const int n = state.GetNumSolved() - 1;
    // Cycles through the first four kinds: one solved answer gives 0, four give 3, five give 0
    // again. The added 4 keeps the result from going negative when nothing is solved, where n is
    // -1 and the kind becomes 3.
    type = static_cast<Compliment::ComplimentType>(((n % 4) + 4) % 4);
  }
  // After two praises the next one is left out and the count starts again. The solved level and
  // the MakeIt praise are exempt from this.
  if (type != Compliment::ComplimentType::MakeIt && consecutiveComplementShown >= 2 && !state.IsSolved()) {
    consecutiveComplementShown = 0;
    return;
  }
  if (Compliment::instance) Compliment::instance->Show(type);
  ++consecutiveComplementShown;
}

// ---------------------------------------------------------------------------------------
// Hints

void LayoutWords::ShowHint() {
  eng::log::Info("ShowHint");
  // Asking for a hint counts as activity, even when the request is turned down below.
  if (resetHintIdle) resetHintIdle();
  LevelState& state = Game::levelState;
  // Checked before the price, so a level without letters to reveal costs nothing.
  if (state.IsSolved() || GameFinished) {
    eng::log::Info("Completely solved");
    return;
  }
  if (!levelShown) {
    eng::log::Warning("No hint: the board shows no level");
    return;
  }
  // Price and balance are read once, so the comparison and the amount taken off agree.
  const int price = Game::GetEffectiveHintCost();
  const int balance = CurrencyController::GetBalance();
  if (balance >= price) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->hint);
    // The same position is used for the saved state and for the cell animated afterwards, so it
    // must be picked before RevealLetter changes what is still hidden.
    const Pair letter = state.GetLetterToReveal();
    {
      // The price and the letter it buys are saved as one step.
      eng::Prefs::Transaction step;
      CurrencyController::SetBalance(balance - price, true);
      // Only a hint at price 0 uses up a free one; the effective cost is read again for the label
      // below.
      if (price == 0) Game::IncreaseFreeHintsUsed();
      state.RevealLetter(letter.x, letter.y);
      Game::SaveLevelState(state);
      step.Commit();
    }
    const bool levelSolved = state.IsSolved();
    // With a cell on the board, the animation is told whether this letter solved the level, and
    // FinishGame is not called here. Only without a cell is the level finished at once.
    if (Cell* cell = CellAt(letter.x, letter.y)) {
      cell->ShowHintAnim(part, partTemplate, levelSolved);
    } else if (levelSolved) {
      FinishGame(state);
    }
    SetDictionaryButton();
    UpdateHintLabel();
  } else if (links.openShop) {
    links.openShop();
  }
}

// Reveals all letters without touching the balance, then takes the normal way to the end of the
// level.
void LayoutWords::SolveAll() {
  if (!levelShown || GameFinished) return;
  LevelState& state = Game::levelState;
  for (auto& flags : state.shownLetters) std::fill(flags.begin(), flags.end(), true);
  Game::SaveLevelState(state);
  // The state was changed behind the cells' back, so each word has to refresh its cells from it.
  for (WordView& v : wordViews) v.setCells();
  FinishGame(state);
}

// ---------------------------------------------------------------------------------------
// The end of a level

void LayoutWords::FinishGame(LevelState& state) {
  // Set before anything else, so that further words, hints and SolveAll are refused while the
  // ending plays; LoadLevel clears it.
  GameFinished = true;
  // Read before SetGotCoinsForExtras marks these extra words as paid; the amount is needed again
  // for the flight.
  const int reward = state.GetUnleashedExtraCount();
  const int i = state.gameLevel.index;
  {
    // The extra words' diamonds, their paid marks, the next level's unlock and what the clear
    // dialog is still to pay (the level's diamonds, a chapter gift) are one step; the flight
    // below only shows diamonds that are already credited, and a stop before the dialog paid
    // leaves its reward owed for the next start.
    eng::Prefs::Transaction step;
    // The second argument is false when the coin can fly, since the flight then shows the gain,
    // and true when there will be no flight.
    if (reward > 0) CurrencyController::ChangeBalanceBy(reward, !pieces::CanFly(coin));
    state.SetGotCoinsForExtras();
    Game::SaveLevelState(state);
    if (state.gameLevel.dailyDay) {
      // A daily puzzle: its day solved with its diamonds (shown by its own dialog), and the
      // journey left as it is.
      Daily::MarkSolved(*state.gameLevel.dailyDay, Daily::Today(), false);
    } else {
      // The index counts from 0 and ordinals from 1, so finishing index 4 (level 5) unlocks level
      // 6, i + 2. A higher unlock is kept, and the last level unlocks nothing.
      if (Game::GetUnlockedLevelOrdinal() < i + 2 && Game::GetTotalLevelsOrdinal() >= i + 2)
        Game::SetUnlockedLevelOrdinal(i + 2);
      Game::RecordOwedReward(Game::OwedForFinish(i + 1));
    }
    step.Commit();
  }
  if (!state.gameLevel.dailyDay && state.gameLevel.index + 1 < 6) FinishSwipeGuide();

  if (finishSequence_) finishSequence_->Kill();
  finishSequence_ = tw::Sequence::Create();
  tw::Sequence& seq = *finishSequence_;
  seq.AppendInterval(0.5f);
  seq.AppendCallback([] {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->clear);
  });
  const float burstAt = 0.5f;
  std::vector<GameObject*> letters = links.wheelLetters ? links.wheelLetters() : std::vector<GameObject*>{};
  for (size_t k = 0; k < letters.size(); ++k) {
    GameObject* letter = letters[k];
    // Letters burst one after another: four of them at 0.5, 0.65, 0.8 and 0.95 s, each shrinking
    // for 0.15 s from its burst.
    const float at = burstAt + 0.15f * static_cast<float>(k);
    // The letter may be destroyed before its turn comes, so the callback holds a handle and looks
    // it up then.
    eng::Handle<GameObject> h(letter);
    seq.InsertCallback(at, [h] {
      if (GameObject* g = h.get()) pieces::ExplodeLetter(g);
    });
    seq.Insert(at, eng::ui::tweens::SizeDelta(eng::ui::RectOf(letter), Vec2(0, 0), 0.15f));
  }
  seq.SetLink(gameObject());
  eng::Handle<LayoutWords> self(this);
  // Without extra-word diamonds there is no flight to wait for, so the dialog follows the bursts
  // after a short pause.
  if (reward <= 0) {
    seq.AppendInterval(0.5f);
    seq.OnComplete([self] {
      if (LayoutWords* board = self.get()) board->ShowClearDialog();
    });
    return;
  }
  seq.OnComplete([self, reward] {
    LayoutWords* board = self.get();
    if (!board) return;
    // Runs when the flight ends, or at once when there is no coin to fly, so the dialog comes
    // either way. The board is looked up again at each stage because it can go away during the
    // waits.
    auto afterFlight = [self] {
      LayoutWords* b = self.get();
      if (!b) return;
      tw::DelayedCall(0.5f, [self] {
        if (LayoutWords* board = self.get()) board->ShowClearDialog();
      })->SetLink(b->gameObject());
    };
    if (board->links.showReward) board->links.showReward(reward, board->bonusStartAnimationPosition);
    pieces::FlyDiamonds(board->coin, reward, afterFlight, board->bonusStartAnimationPosition, board->diamondImage);
  });
}

// ---------------------------------------------------------------------------------------
// Dictionary button and hint label

void LayoutWords::SetDictionaryButton() {
  if (!dictionaryButton) return;
  // Shown in landscape too: a wide window keeps every button of the portrait screen.
  if (Game::wordsForDict.empty() || !LanguageUtils::DoesSupportDictionary()) {
    // A pop still running would go on scaling the button after it is hidden.
    if (dictionaryPop_) dictionaryPop_->Kill();
    dictionaryButton->SetActive(false);
    return;
  }
  // Submitted words call this again and again; a button already shown must not pop anew.
  if (dictionaryButton->activeSelf()) return;
  dictionaryButton->SetActive(true);
  // Starts from nothing so that the OutBack ease can grow it slightly past full size and settle.
  dictionaryButton->transform().localScale = Vec3(0, 0, 1);
  if (dictionaryPop_) dictionaryPop_->Kill();
  auto pop = tw::Scale(dictionaryButton, Vec3(1, 1, 1), 0.5f);
  pop->SetEase(tw::Ease::OutBack);
  dictionaryPop_ = pop;
}

void LayoutWords::OnDictionaryClicked() {
  if (Game::wordsForDict.empty() || !links.openDictionary) return;
  links.openDictionary(Game::wordsForDict);
}

void LayoutWords::UpdateHintLabel() {
  // Called from Update as well as after a hint, so the localized text is only touched when its
  // term, font or number differs from what is wanted.
  if (!hintCostText) return;
  const int price = Game::GetEffectiveHintCost();
  auto* loc = hintCostText->GetComponent<eng::ui::LocalizedText>();
  if (price != 0) {
    const std::string num = std::to_string(price);
    if (loc) {
      if (loc->term() != "num" || loc->fontTerm != "font_number" || loc->parameters().count("num") == 0 ||
          loc->parameters().find("num")->second != num) {
        // Font and number are in place before the term is switched, so the new term does not meet
        // the old values.
        loc->fontTerm = "font_number";
        loc->SetParameter("num", num);
        loc->SetTerm("num");
      }
    } else {
      hintCostText->text = eng::Localization::Translate("num", {{"num", num}});
    }
  } else {
    if (loc) {
      if (loc->term() != "Free" || loc->fontTerm != "main_font") {
        loc->fontTerm = "main_font";
        loc->SetTerm("Free");
      }
    } else {
      hintCostText->text = eng::Localization::Translate("Free");
    }
  }
  // Red tells that the balance does not cover the price; a free hint stays in the usual colour
  // unless the balance is below zero.
  if (CurrencyController::GetBalance() < price)
    hintCostText->color = red;
  else
    hintCostText->color = WheelLevelIsLight() ? normal : eng::Color::White();  // guarded: may be no chapter
}

// ---------------------------------------------------------------------------------------
// Tutorial timer and the per-frame step

void LayoutWords::OnOperationBegan() {
  // Below zero the timer is paused: Update counts only from 0 upwards, so no demonstration starts
  // during a swipe. OnOperationEnded sets it going again.
  currentTime = -1;
  if (Game::currentLevelOrdinal < 6) FinishSwipeGuide();
}

void LayoutWords::OnOperationEnded() { currentTime = Game::currentLevelOrdinal <= 3 ? GetWaitTime() - 1 : 0; }

void LayoutWords::Update() {
  // A dialog freezes the idle count where it stands, so time spent in it does not bring the
  // demonstration closer.
  if (IsDialogShowing()) return;
  if (Game::currentLevelOrdinal < 6 && !GameFinished && currentTime >= 0) {
    const float wait = GetWaitTime();
    if (currentTime < wait) currentTime += eng::Time::deltaTime();
    if (currentTime >= wait) {
      // Back to 0 and not to the shortened start, so an idle player on levels 1-3 gets the first
      // demonstration after one second and the next request after a full 6.
      currentTime = 0;
      if (startShowSwipeToFormAWord) startShowSwipeToFormAWord();
      pieces::ReportSwipeTip(Game::currentLevelOrdinal);
    }
  }
  UpdateHintLabel();
}

}  // namespace wf
