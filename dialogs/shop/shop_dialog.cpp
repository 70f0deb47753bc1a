/*
 * Builds the shop's list from the pack catalogue and hands taps on it to the payment controller.
 * Awake records whether a video is ready and subscribes to the payment and currency events; OnShow
 * stores the source and then lets Setup rebuild the rows. That order matters, because the source
 * decides both the layout and the report category. DoClose and OnDestroy both go through CleanUp,
 * which undoes the subscriptions. The row components are here too: ShopItem fills one pack row,
 * WatchAd handles the video row, and ShopParticleUtils switches a row's sparkles by its position.
 */
#include "dialogs/shop/shop_dialog.h"

#include <cmath>

#include "content/currency.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "monetisation/ads_manager.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"
#include "play/animate_text.h"

namespace wf {

using eng::GameObject;

namespace {

// Takes a pointer to member, so a caller can name a clip without an AudioManager at hand; with no
// manager there is no sound.
void PlaySound(const AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}

// Children go at the end of the frame; until then they are hidden.
void DestroyChildren(GameObject* parent) {
  // Destroy only schedules the removal, so the list of children keeps its size while this loop
  // walks it.
  for (const auto& child : parent->children()) {
    child->SetActive(false);
    eng::Destroy(child.get());
  }
}

// Rows hang from the top of the list: `top` units below it.
void PlaceRow(GameObject* row, float top) {
  // With anchors and pivot at the top centre, the position is that of the row's top edge. Y grows
  // upwards, hence the minus: a top of 245 becomes y = -245.
  auto* rt = eng::ui::RectOf(row);
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({0, -top});
}

}  // namespace

// --- ShopParticleUtils ----------------------------------------------------------------------

void ShopParticleUtils::Start() {
  if (!particle) particle = gameObject()->Find("Particle System");
  if (particle) particle->SetActive(false);
  // The component is passed as an argument and not captured: the coroutine keeps its parameters
  // across the wait, while the lambda object and its captures would be gone by then.
  StartRoutine([](ShopParticleUtils* self) -> eng::Routine {
    co_await eng::WaitSeconds{kLookUpDelay};
    self->LookUp();
  }(this));
}

// Takes the nearest ancestor that has a ScrollRect with content, then climbs again from this
// object to find the one directly under that content. If there is none, the search ends with the
// warning, row_ stays empty and Update does nothing. A scroll area 900 high gives a height of 450.
void ShopParticleUtils::LookUp() {
  for (GameObject* up = gameObject()->parent(); up; up = up->parent()) {
    auto* scroll = up->GetComponent<eng::ui::ScrollRect>();
    if (!scroll || !scroll->content) continue;
    // The row: the object right under the list, on the way up from here.
    GameObject* list = scroll->content->gameObject();
    for (GameObject* r = gameObject(); r && r != up; r = r->parent())
      if (r->parent() == list) row_ = eng::Handle<GameObject>(r);
    if (!row_) break;
    scrollArea_ = eng::Handle<GameObject>(up);
    height = std::abs(eng::ui::RectOf(up)->rect().height * 0.5f);
    return;
  }
  eng::log::Warning("row particles: no scroll area with this row above " + gameObject()->name());
}

void ShopParticleUtils::Update() {
  GameObject* r = row_.get();
  if (!r || !particle) return;
  const eng::ui::Rect box = eng::ui::RectOf(r)->rect();
  // The rect's centre is converted, not the row's origin: PlaceRow puts the pivot on the top edge,
  // so in a row 225 high the centre lies 112.5 below the origin.
  const float y = r->transform().TransformPoint({box.center().x, box.center().y, 0}).y;
  const bool show = std::abs(y) <= height;
  if (particle->activeSelf() != show) particle->SetActive(show);
}

// --- ShopItem -------------------------------------------------------------------------------

void ShopItem::SetInfo(const SkuInfo& info) {
  skuInfo = info;
  const auto& all = PaymentController::SkuInfos();
  // The position in the whole catalogue, special packs included, picks the picture. Index 1 takes
  // diamondSprites[0]; index 0, an unknown pack or an index past the pictures keeps what the
  // template already shows.
  int k = -1;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].Pack == info.Pack) {
      k = static_cast<int>(i);
      break;
    }
  if (k > 0 && diamondImage && k - 1 < static_cast<int>(diamondSprites.size()) && diamondSprites[k - 1]) {
    // The old picture goes first; in the other order the new one would be destroyed with it.
    DestroyChildren(diamondImage);
    eng::Instantiate(diamondSprites[k - 1], diamondImage);
  }
  if (priceText) {
    priceText->SetTerm("num");
    priceText->SetParameter("num", "$" + info.Price);
  }
  if (extraText) {
    // The badge group is hidden as a whole when there is one, so that no empty badge remains
    // beside a pack without a bonus.
    GameObject* shown = extraGroup ? extraGroup : extraText->gameObject();
    if (info.Extra > 0) {
      shown->SetActive(true);
      extraText->gameObject()->SetActive(true);
      extraText->SetParameter("num", std::to_string(info.Extra));
    } else {
      if (auto* t = extraText->gameObject()->GetComponent<eng::ui::Text>()) t->text.clear();
      shown->SetActive(false);
    }
  }
  if (diamondText) {
    diamondText->SetTerm("num");
    diamondText->SetParameter("num", std::to_string(info.Diamond));
  }
  if (statusContainer) DestroyChildren(statusContainer);
  if (diamondImage) diamondImage->SetActive(true);
}

// --- WatchAd --------------------------------------------------------------------------------

void WatchAd::Start() {
  if (label) label->SetParameter("num", "50+");
}

void WatchAd::OnClick() {
  if (!on_) return;
  PlatformUtils::ReportEvent("shop_panel", "watch", "");
  DialogController* dialogs = DialogController::Instance();
  // In this case the hint dialog takes the shop's place, and neither the free-hint report and
  // event nor the video follows.
  if (UserStrategy::isShowHintDialog()) {
    if (dialogs) dialogs->ShowDialog(DialogType::FreeHintDialog, DialogShow::REPLACE_CURRENT);
    return;
  }
  ReportHelper::NewFreeHint("click_hint_ad");
  Reg::EventDispatcher().DispatchEvent(events::kHideFreeHint);
  // Readiness is asked again at the tap, since the button's state comes from the check made in
  // ShopDialog::Awake.
  if (AdsManager* ads = AdsManager::Instance(); ads && ads->IsVideoReady()) ads->ShowVideo();
}

// Keeps on_, the button and the two images in step; OnClick ignores taps while on_ is false.
void WatchAd::ShowButton() {
  on_ = true;
  if (button) button->SetInteractable(true);
  if (onImage) onImage->SetActive(true);
  if (offImage) offImage->SetActive(false);
}

void WatchAd::HideButton() {
  on_ = false;
  if (button) button->SetInteractable(false);
  if (onImage) onImage->SetActive(false);
  if (offImage) offImage->SetActive(true);
}

// --- ShopDialog -----------------------------------------------------------------------------

float ShopDialog::ContentHeight(int listedPacks) { return static_cast<float>(listedPacks) * kRowHeight + kHeaderHeight; }

// Screens with a ratio of 0.75 or more get the lower list: 768 x 1024 gives 900, 1080 x 1920
// (0.5625) gives 1100. A zero height skips the division and gives 1100.
float ShopDialog::ScrollHeight(float screenWidth, float screenHeight) {
  return screenHeight > 0 && screenWidth / screenHeight >= 0.75f ? 900.f : 1100.f;
}

void ShopDialog::Awake() {
  Dialog::Awake();
  AdsManager* ads = AdsManager::Instance();
  // Sampled once; Setup uses this value for the video row even if a video becomes ready later.
  canWatchAd = ads && ads->IsVideoReady();
  Reg::EventDispatcher().AddEventListener(events::kPaymentSuccessed, this, &ShopDialog::OnPaymentSuccessed);
  Reg::EventDispatcher().AddEventListener(events::kAnimateCurrency, this, &ShopDialog::OnAnimateCurrency);
}

void ShopDialog::OnDestroy() {
  CleanUp();
  Dialog::OnDestroy();
}

void ShopDialog::DoClose() {
  CleanUp();
  Dialog::DoClose();
}

// A dialog that is closed and then destroyed comes here twice; the flag turns the second call into
// a no-op. The listeners are registered with this object's pointer, so they must be gone before
// the object is.
void ShopDialog::CleanUp() {
  if (isCleaned) return;
  isCleaned = true;
  Reg::EventDispatcher().RemoveEventListener(events::kPaymentSuccessed, this, &ShopDialog::OnPaymentSuccessed);
  Reg::EventDispatcher().RemoveEventListener(events::kAnimateCurrency, this, &ShopDialog::OnAnimateCurrency);
  for (ShopItem* item : goodsItems)
    if (item && item->toggleButton) item->toggleButton->onClick.RemoveAllListeners();
}

void ShopDialog::OnPaymentSuccessed(AppEventOf<std::string>& e) {
  PlatformUtils::ReportEvent(Category(), "pay_sku", e.data);
}

void ShopDialog::OnAnimateCurrency(AppEventOf<float>& e) {
  // The event carries only the duration, 0.5 from the payment success dialog; the amount is the
  // balance at the moment the event arrives.
  if (coinGroup) coinGroup->SetAmountDur(CurrencyController::GetBalance(), e.data);
}

void ShopDialog::OnShow() {
  if (topParent) DialogUtils::ModifyTop(topParent);
  PlaySound(&AudioManager::open);
  if (auto param = DialogParamAs<ShopDialogParam>(dialogParam())) {
    currentSource = param->Source;
  } else {
    eng::log::Error("the shop was opened without its parameter");
    currentSource = "null";
  }
  PlatformUtils::ReportEvent(Category(), "show_shop", "");
  Setup();
  Dialog::OnShow();
}

void ShopDialog::Setup() {
  // 1. The old rows go.
  for (ShopItem* item : goodsItems)
    if (item && item->toggleButton) item->toggleButton->onClick.RemoveAllListeners();
  // These are plain pointers into rows about to be destroyed, so they are dropped before the rows
  // go.
  goodsItems.clear();
  watchAd = nullptr;
  if (itemsContainer) DestroyChildren(itemsContainer);

  // 2. A row per listed pack, top down (under the reason and the video when the shop was
  //    opened for a hint the player could not pay).
  float top = 20, extra = 0;
  // With the reason row and the video row, top becomes 20 + 130 + 225 = 375 and extra 355. Without
  // a reason template they are 245 and 225.
  if (OutOfDiamonds() && itemsContainer) {
    if (reasonTemplate) {
      if (GameObject* reason = eng::Instantiate(reasonTemplate, itemsContainer)) {
        reason->SetActive(true);
        PlaceRow(reason, top);
        if (GameObject* text = reason->Find("Text"))
          if (auto* loc = text->GetComponent<eng::ui::LocalizedText>()) loc->SetTerm(kReasonTerm);
        top += kReasonHeight;
        extra += kReasonHeight;
      }
    }
    top += kRowHeight;  // the video's row
    extra += kRowHeight;
  }
  // Used only for a hint, where it is the slot right under the reason: 375 - 225 = 150.
  const float videoTop = top - kRowHeight;
  int listed = 0;
  eng::Handle<ShopDialog> self(this);
  for (const SkuInfo& pack : PaymentController::SkuInfos()) {
    // Special packs get no row and do not advance `listed`, so the rows close up without a gap.
    if (pack.IsSpecial || !itemTemplate || !itemsContainer) continue;
    GameObject* row = eng::Instantiate(itemTemplate, itemsContainer);
    if (!row) continue;
    row->SetActive(true);
    PlaceRow(row, top + static_cast<float>(listed) * kRowHeight);
    auto* item = row->GetComponent<ShopItem>();
    if (!item) continue;
    item->SetInfo(pack);
    // The listener outlives this loop, so it holds its own copy of the id and a handle that turns
    // empty once the dialog is gone.
    const std::string id = pack.Pack;
    if (item->toggleButton)
      item->toggleButton->onClick.AddListener([self, id] {
        if (ShopDialog* d = self.get()) d->OnDimondButtonClick(id);
      });
    goodsItems.push_back(item);
    ++listed;
  }

  // 3, 4. The heights.
  const float content = ContentHeight(listed) + (OutOfDiamonds() ? extra - kRowHeight : 0);
  const float scroll = ScrollHeight(static_cast<float>(eng::ui::Screen::width()),
                                    static_cast<float>(eng::ui::Screen::height()));
  for (eng::ui::RectTransform* rt : {contentLayoutElement, contentTransform})
    if (rt) rt->SetSizeDelta({rt->sizeDelta().x, content});
  for (eng::ui::RectTransform* rt : {scrollLayoutElement, viewPortLayoutElement})
    if (rt) rt->SetSizeDelta({rt->sizeDelta().x, scroll});

  // 5. The watch-ad row after the packs (before them for a hint).
  if (watchAdTemplate && itemsContainer) {
    if (GameObject* row = eng::Instantiate(watchAdTemplate, itemsContainer)) {
      row->SetActive(true);
      // With three packs the video row sits at 20 + 3 * 225 = 695, just below the last pack.
      PlaceRow(row, OutOfDiamonds() ? videoTop : top + static_cast<float>(listed) * kRowHeight);
      watchAd = row->GetComponent<WatchAd>();
      if (watchAd) {
        if (canWatchAd)
          watchAd->ShowButton();
        else
          watchAd->HideButton();
      }
    }
  }

  // 6. The counter shows the balance as it is.
  if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);

  // 7. Back to the top of the list.
  if (contentTransform) contentTransform->SetAnchoredPosition({contentTransform->anchoredPosition().x, 0});
}

// The sku is the pack's id as stored by the row's listener. The click is reported even when there
// is no payment controller and no purchase can start.
void ShopDialog::OnDimondButtonClick(const std::string& sku) {
  PlaySound(&AudioManager::button);
  if (PaymentController* payment = PaymentController::Instance())
    payment->GotoPayment(sku);
  else
    eng::log::Error("no purchases in this build: " + sku);
  PlatformUtils::ReportEvent(Category(), "click_sku", sku);
}

void ShopDialog::OnCloseButtonClick() {
  PlaySound(&AudioManager::close);
  Close();
}

}  // namespace wf
