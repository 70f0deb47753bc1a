#pragma once
// The diamond shop: one row per pack of the catalogue (price, diamonds, bonus), then the
// watch-ad row, under a copy of the top bar with the diamond counter. A tapped pack starts its
// purchase (PaymentController::GotoPayment). Opened for a hint that the balance cannot pay for
// (source "hint"), it says so first and offers the free video before the packs.
#include <memory>
#include <string>
#include <vector>

#include "core/app_event.h"
#include "dialogs/dialog.h"
#include "dialogs/shop/shop_dialog_param.h"
#include "engine/ui/graphics.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "monetisation/payment_controller.h"

namespace wf {

class CoinGroup;

// One pack row.
class ShopItem : public eng::Component {
 public:
  eng::GameObject* diamondImage = nullptr;  // holds the pack's picture
  eng::ui::LocalizedText* priceText = nullptr;
  eng::ui::LocalizedText* diamondText = nullptr;
  eng::ui::LocalizedText* extraText = nullptr;
  eng::GameObject* extraGroup = nullptr;  // shown with the extra label (its badge); none: the label
  eng::GameObject* statusContainer = nullptr;
  eng::ui::Button* toggleButton = nullptr;
  std::vector<eng::Template> diamondSprites;  // growing piles, for the second pack on
  SkuInfo skuInfo;

  void SetInfo(const SkuInfo& info);
};

// Sparkles of a pack row that play only while the row is near the middle of the screen, so that
// the list does not glitter everywhere at once. A row template may carry it (on the row or on
// an object inside it) with a child "Particle System", which starts hidden. 0.1 s after its
// start it finds the scroll area above it and its row (the child of the list the rows are put
// in) and sets `height` to half the scroll area's height; from then on the particles show
// exactly while the centre of the row is within `height` of the middle of the screen (world
// y 0). World units are canvas units here.
class ShopParticleUtils : public eng::Component {
 public:
  static constexpr float kLookUpDelay = 0.1f;
  float height = 0;
  eng::GameObject* particle = nullptr;  // the child "Particle System"

  void Start() override;
  void Update() override;
  // The scroll area and the row, once found.
  eng::GameObject* scrollArea() const { return scrollArea_.get(); }
  eng::GameObject* row() const { return row_.get(); }

 private:
  void LookUp();
  eng::Handle<eng::GameObject> scrollArea_, row_;
};

// The watch-ad row: a rewarded video for 50+ diamonds.
class WatchAd : public eng::Component {
 public:
  eng::ui::LocalizedText* label = nullptr;
  eng::ui::Button* button = nullptr;
  eng::GameObject* onImage = nullptr;
  eng::GameObject* offImage = nullptr;

  void Start() override;
  void OnClick();
  void ShowButton();
  void HideButton();
  bool IsOn() const { return on_; }

 private:
  bool on_ = false;
};

class ShopDialog : public Dialog {
 public:
  static constexpr float kRowHeight = 225;
  static constexpr float kHeaderHeight = 270;  // 210 + 20 + 40
  static constexpr float kReasonHeight = 130;
  static constexpr const char* kReasonTerm = "Not enough diamonds";

  // --- set in the template
  eng::GameObject* itemsContainer = nullptr;
  CoinGroup* coinGroup = nullptr;
  eng::Template itemTemplate;
  eng::Template watchAdTemplate;
  // Opened by a hint the balance could not pay for ("hint"): this row says so at the top (its
  // "Text" shows the term), and the free video comes right under it.
  eng::Template reasonTemplate;
  eng::ui::RectTransform* contentTransform = nullptr;
  eng::ui::RectTransform* scrollLayoutElement = nullptr;
  eng::ui::RectTransform* viewPortLayoutElement = nullptr;
  eng::ui::RectTransform* contentLayoutElement = nullptr;
  eng::GameObject* topParent = nullptr;  // holds the copy of the top bar ("Top")

  // --- state
  WatchAd* watchAd = nullptr;
  std::vector<ShopItem*> goodsItems;
  std::string currentSource = "null";
  bool isCleaned = false;
  bool canWatchAd = false;

  void OnDimondButtonClick(const std::string& sku);
  void OnCloseButtonClick();
  // The heights Setup gives the content and the scroll area.
  static float ContentHeight(int listedPacks);
  bool OutOfDiamonds() const { return currentSource == "hint"; }
  static float ScrollHeight(float screenWidth, float screenHeight);

  void Awake() override;
  void OnDestroy() override;

  void OnPaymentSuccessed(AppEventOf<std::string>& e);
  void OnAnimateCurrency(AppEventOf<float>& e);

 protected:
  void OnShow() override;
  void DoClose() override;

 private:
  void Setup();
  void CleanUp();
  std::string Category() const { return "shop_" + currentSource; }
};

}  // namespace wf
