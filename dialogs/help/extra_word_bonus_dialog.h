#pragma once
// The extra-words dialog: how many extra words the player has gathered towards the next bonus
// ("7/5", a bar, "Collect your reward" and +100 per full threshold, or "You will get" and +100)
// and the extra words found in the current level, each with a diamond mark until it has paid
// its diamond. When the bonus is complete the main button ("Collect") and the gift pay it: the
// full thresholds of the count become 100 diamonds each, the rest of the count stays, both
// saved as one step, and "addExtraWordBonus" (the diamonds, the gift's rectangle) tells the
// screen to fly them. Otherwise the main button ("Close") only closes the dialog.
//
// Template wiring: countLabel, bonusTextNumber (texts with a LocalizedText taking "num"),
// youWillGet, collectButtonLabel (texts with a LocalizedText), progressSlider, collectButton,
// gift (with giftActive / giftInActive), itemTemplate (an ExtraWordItem), the rows' container
// extraWordsContainerRectTransform; the close button calls OnCloseClicked.
#include "dialogs/dialog.h"
#include "engine/ui/widgets.h"

namespace wf {

class ExtraWordItem : public eng::Component {
 public:
  eng::ui::Text* wordText = nullptr;
  eng::GameObject* coin = nullptr;  // the diamond mark
  bool changeAlignment = true;      // right-aligned in right-to-left languages

  void SetWord(const std::u16string& word, bool paid);
};

class ExtraWordBonusDialog : public Dialog {
 public:
  // A look of the gift picture.
  struct GiftLook {
    eng::Color color = eng::Color::White();
    eng::ui::SpritePtr sprite;
  };

  eng::ui::Text* countLabel = nullptr;
  eng::ui::Slider* progressSlider = nullptr;
  eng::ui::Button* collectButton = nullptr;
  eng::ui::Text* collectButtonLabel = nullptr;
  eng::Template itemTemplate;
  eng::ui::RectTransform* extraWordsContainerRectTransform = nullptr;
  // Shown in the list's place while the level has no extra word found.
  eng::GameObject* emptyNote = nullptr;
  bool collectable = false;
  int threshold = 5;
  int bonusCount = 100;
  bool isInited = false;
  GiftLook giftActive, giftInActive;
  eng::ui::Image* gift = nullptr;
  eng::ui::Text* bonusTextNumber = nullptr;
  eng::ui::Text* youWillGet = nullptr;
  // Rows laid out in columns of this size inside the container.
  eng::Vec2 itemSize{300, 92};

  void UpdateView();
  void OnCollectClicked();
  void OnGiftClicked();
  void OnCloseClicked();

  // The rows now in the container, in order.
  std::vector<ExtraWordItem*> Items() const;
  int bonusShown() const { return bonus_; }

  void OnDestroy() override;

 protected:
  void OnShow() override;
  void DoClose() override;

 private:
  void RemoveButtonListeners();
  int collectListener_ = 0;
  int bonus_ = 0;
  bool collected_ = false;  // this showing has paid its bonus
};

}  // namespace wf
