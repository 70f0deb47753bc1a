#pragma once
// The three small dialogs that ask the player for an opinion:
//   RateUsDialog       five stars; below five the panel grows to show submit and "no thanks",
//                      the fifth star replaces it with the five-star dialog;
//   RateUsSubmitDialog offers to rate the game on its store page (the address is a setting);
//   PreferDialog       "do you like the game?": the answer goes to the game server, a
//                      thank-you tip shows for a moment and the dialog closes itself.
// Whether the player has rated is the stored "DidRate" (Game::SetDidRate / Game::DidRate); once
// set, the level clear dialog stops asking.
#include <array>
#include <memory>
#include <string>

#include "dialogs/dialog.h"
#include "dialogs/rating/prefer_dialog_param.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace wf {

// The hook that names a liked level (it reports to the native layer, which sends nothing).
namespace FeedbackUtils {
void Like(const std::string& levelId);
}

class RateUsDialog : public Dialog {
 public:
  static constexpr int kStars = 5;
  static constexpr float kGrownHeight = 900;

  // --- set in the template
  std::array<eng::ui::Button*, kStars> stars{};        // each star is its own button
  std::array<eng::ui::Graphic*, kStars> starImages{};  // the star pictures, tinted below
  eng::Color greyStar = eng::Color::Hex(0xD5DAE3);
  eng::Color yellowStar = eng::Color::Hex(0xFFC940);
  eng::ui::RectTransform* container = nullptr;  // grows when a star below five is chosen
  eng::ui::Button* submitButton = nullptr;
  eng::ui::Button* noThanksButton = nullptr;

  int index_ = -1;  // the chosen star, 0-based; -1 until one is chosen

  void StarButtonClicked(int index);
  void OnCloseClicked();
  void OnNoThanksClicked();
  void OnSubmitButtonClicked();

 protected:
  void OnShow() override;

 private:
  void PaintStars();
  void Report(const std::string& event);
  std::array<int, kStars> starListeners_{};
};

class RateUsSubmitDialog : public Dialog {
 public:
  // --- set in the template
  eng::ui::Text* rate = nullptr;  // the label of the rating button

  void OnCloseClicked();
  void OnNoThanksClicked();
  void OnSubmitButtonClicked();

 protected:
  void OnShow() override;
};

class PreferDialog : public Dialog {
 public:
  static constexpr const char* kThanks = "Thank you for your feedback";
  static constexpr float kTipIn = 0.2f;
  static constexpr float kTipStay = 1.0f;
  static constexpr float kTipOut = 0.5f;

  // --- set in the template
  eng::ui::RectTransform* tipContainer = nullptr;
  eng::Template tipTemplate;  // a banner with a CanvasGroup and a LocalizedText below it

  std::shared_ptr<PreferDialogParam> currentParam;
  eng::tween::SequencePtr tweener;
  eng::GameObject* tip = nullptr;

  void OnLikeClicked();
  void OnDislikeClicked();
  void OnCloseClicked();
  void ShowTip(const std::string& message);

  // The answer given in this dialog ("like", "dislike" or "" before one), for tests.
  const std::string& answer() const { return answer_; }

 protected:
  void OnShow() override;
  void DoClose() override;

 private:
  void Answer(const std::string& value);
  std::string answer_;
};

}  // namespace wf
