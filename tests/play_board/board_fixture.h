#pragma once
// A small play screen built by the test: a root canvas, a board with a real rect transform and
// a cell template, a compliment layer whose templates count their copies, a tip layer and the
// audio manager. The preference store is a real SQLite file (ProgressEnv); frames are stepped
// by the test with a fixed delta.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "core/audio_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/sound.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "play/cell.h"
#include "play/compliment.h"
#include "play/layout_words.h"
#include "play/tip_controller.h"
#include "tests/content_progress/progress_env.h"

namespace wf::board_test {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

inline constexpr float kDt = 1.f / 60;

// The cell artwork of the tests: a rounded square, a "what" image and a "char" text.
inline GameObject* MakeCell(GameObject* parent) {
  GameObject* go = GameObject::Create("cell", parent);
  go->SetTag("Letter");
  eng::ui::RectOf(go)->SetSizeDelta({100, 100});
  auto* bg = go->AddComponent<eng::ui::Image>();
  bg->shape = eng::ui::ImageShape::RoundedRect;
  bg->cornerRadius = 12;
  GameObject* what = GameObject::Create("what", go);
  eng::ui::RectOf(what)->Stretch();
  what->AddComponent<eng::ui::Image>();
  GameObject* ch = GameObject::Create("char", go);
  eng::ui::RectOf(ch)->Stretch();
  ch->AddComponent<eng::ui::Text>();
  Cell* cell = go->AddComponent<Cell>();
  cell->what = what->GetComponent<eng::ui::Image>();
  cell->shadowImage = bg;
  return go;
}

// A crossword level: answers with their positions, extra words, the grid size.
inline CrossGameLevel Level(int index, std::vector<std::u16string> answers, std::vector<CrossPosition> positions,
                            std::vector<std::u16string> extras, int numX, int numY) {
  CrossGameLevel level;
  level.index = index;
  level.answers = std::move(answers);
  level.positions = std::move(positions);
  level.extraWords = std::move(extras);
  for (const auto& a : level.answers)
    if (a.size() > level.letters.size()) level.letters = a;
  level.numX = numX;
  level.numY = numY;
  return level;
}

// CAT across from (0,0); COW down from (0,0) crossing CAT's C; TOE down from (2,0) crossing
// CAT's T. Seven cells.
inline CrossGameLevel CatLevel(int index = 0) {
  return Level(index, {u"cat", u"cow", u"toe"}, {{0, 0, 1, 0}, {0, 0, 0, 1}, {2, 0, 0, 1}},
               {u"act", u"ate", u"cot", u"tac"}, 3, 3);
}

class BoardTest : public wf::testing::ProgressEnv {
 protected:
  void SetUp() override {
    ProgressEnv::SetUp();
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::Random::Seed(11);
    TipController::ResetHistory();
    Game::wordsForDict.clear();
    Game::isDevelopmentBuild = false;
    InstallContent(20);
    Build();
  }
  void TearDown() override {
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    Game::levelState = LevelState();
    Game::wordsForDict.clear();
    ProgressEnv::TearDown();
  }

  // The copy counter of each compliment type.
  static std::map<int, int>& Shown() {
    static std::map<int, int> shown;
    return shown;
  }

  void Build() {
    Shown().clear();
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<eng::ui::Canvas>();
    GameObject* audio = GameObject::Create("audio");
    audio->AddComponent<AudioManager>();

    GameObject* boardGo = GameObject::Create("board", canvas_);
    auto* rt = eng::ui::RectOf(boardGo);
    rt->SetSizeDelta({900, 700});
    rt->SetAnchoredPosition({0, 400});
    board_ = boardGo->AddComponent<LayoutWords>();
    board_->cellObject = MakeCell;

    hintButton_ = GameObject::Create("hint", canvas_);
    eng::ui::RectOf(hintButton_)->SetAnchoredPosition({400, -800});
    board_->part = GameObject::Create("hint spark", hintButton_);
    eng::ui::RectOf(board_->part)->SetSizeDelta({40, 40});
    board_->part->SetActive(false);
    board_->partTemplate = [](GameObject* parent) {
      GameObject* go = GameObject::Create("hint spark copy", parent);
      go->AddComponent<eng::ui::Image>()->shape = eng::ui::ImageShape::Circle;
      return go;
    };
    GameObject* label = GameObject::Create("hint price", hintButton_);
    board_->hintCostText = label->AddComponent<eng::ui::Text>();
    label->AddComponent<eng::ui::LocalizedText>();
    board_->extraWord = GameObject::Create("extra words", canvas_);
    eng::ui::RectOf(board_->extraWord)->SetAnchoredPosition({-400, -800});
    board_->dictionaryButton = GameObject::Create("dictionary", canvas_);
    board_->dictionaryButton->SetActive(false);

    GameObject* complimentGo = GameObject::Create("compliments", canvas_);
    eng::ui::RectOf(complimentGo)->SetSizeDelta({1080, 600});
    compliment_ = complimentGo->AddComponent<Compliment>();
    for (int t = 0; t <= 4; ++t) {
      auto type = static_cast<Compliment::ComplimentType>(t);
      compliment_->compliments.push_back({type, [t, type](GameObject* parent) {
                                            GameObject* go = GameObject::Create("compliment", parent);
                                            ComplimentItemBase* item;
                                            if (type == Compliment::ComplimentType::MakeIt)
                                              item = go->AddComponent<YouMadeIt>();
                                            else if (type == Compliment::ComplimentType::Awesome)
                                              item = go->AddComponent<Awesome>();
                                            else if (type == Compliment::ComplimentType::Amazing)
                                              item = go->AddComponent<Amazing>();
                                            else
                                              item = go->AddComponent<ComplimentItem>();
                                            item->type = type;
                                            ++Shown()[t];
                                            return go;
                                          }});
    }
    GameObject* tips = GameObject::Create("tips", canvas_);
    tips->AddComponent<TipController>();
  }

  // Makes `level` the current level with a fresh (or the saved) state and lays it out.
  void Load(const CrossGameLevel& level, bool restoreSaved = false) {
    Game::currentLevelOrdinal = level.index + 1;
    Game::levelState = LevelState(level);
    if (restoreSaved) Game::UpdateLevelStateWithSavedObject(Game::levelState);
    board_->LoadLevel();
  }

  void Frames(int n) { eng::Engine::RunFrames(n, kDt); }
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
  // Frames until `done` holds (checked before each): the seconds that took, or a negative value
  // when it did not hold within `limit` seconds. For what comes in order, not at a given time.
  float SecondsUntil(const std::function<bool()>& done, float limit = 10) {
    for (int frames = 0; frames * kDt <= limit; ++frames) {
      if (done()) return static_cast<float>(frames) * kDt;
      Frames(1);
    }
    return -1;
  }

  int LetterChildren() const {
    int n = 0;
    for (auto& c : board_->gameObject()->children())
      if (c->CompareTag("Letter") && !c->IsDestroying()) ++n;
    return n;
  }
  int TotalCompliments() const {
    int n = 0;
    for (auto& [t, k] : Shown()) n += k;
    return n;
  }
  // The state stored for `level`, read back from the preference store.
  LevelState Stored(const CrossGameLevel& level) {
    LevelState s(level);
    const std::string text = CPlayerPrefs::GetString(Game::LevelStateKey(s), "");
    auto stored = ParseStoredLevelState(text);
    EXPECT_TRUE(stored.has_value()) << "nothing stored for level " << level.index + 1;
    if (stored) {
      s.extraSolved = stored->extraSolved;
      s.shownLetters = stored->shownLetters;
      s.gotCoinsAlreadyExtras = stored->gotCoinsAlreadyExtras;
    }
    return s;
  }
  // Uses up the free hints so that a hint costs its price.
  void UseFreeHints() {
    for (int i = 0; i < 10 && Game::GetEffectiveHintCost() == 0; ++i) Game::IncreaseFreeHintsUsed();
  }

  GameObject* canvas_ = nullptr;
  GameObject* hintButton_ = nullptr;
  LayoutWords* board_ = nullptr;
  Compliment* compliment_ = nullptr;
};

}  // namespace wf::board_test
