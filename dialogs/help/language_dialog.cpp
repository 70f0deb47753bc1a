/*
 * Lets the player pick the game language and carries the switch through the game's data and texts.
 * A tap on a button is turned into a code through the button's position in langsOrder, so the
 * sorting in OnShow, the painting in SetUI and the lookup in OnLanguageChoosen all rely on that
 * one array. ChangeGameLanguage does the switch itself and goes back to the old language when the
 * new content cannot be used. The small text components at the end choose font or weight by
 * whether the game language runs right to left.
 */
#include "dialogs/help/language_dialog.h"

#include <algorithm>

#include "content/game_data.h"
#include "content/languages.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/help/help_sounds.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/text.h"
#include "engine/services/localization.h"
#include "engine/ui/ui_tweens.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"

namespace wf {

namespace {

void ApplyTranslationLanguage() { eng::Localization::SetLanguage(LanguageUtils::GetLanguageForTranslation()); }

}  // namespace

bool ChangeGameLanguage(const std::string& lang) {
  const std::string old = LanguageUtils::GetGameLanguageCode();
  if (lang == old || !LanguageUtils::IsSupportedCode(lang)) return false;
  const std::string oldSelected = LanguageUtils::GetSelectedLanguage();
  // The selection is stored first because ResetGameDataForLanguage takes no argument and has to
  // find the new language there.
  LanguageUtils::SetSelectedLanguage(lang);
  try {
    Game::ResetGameDataForLanguage();
  } catch (const ContentError& e) {
    // The new language's content cannot be used: the game stays in the old one.
    eng::log::Error(std::string("Cannot change the language to ") + lang + ": " + e.what());
    // The selected code was kept apart from the game code, so the setting returns to exactly what
    // it held; the second reset then loads the old language's data again.
    LanguageUtils::SetSelectedLanguage(oldSelected);
    Game::ResetGameDataForLanguage();
    return false;
  }
  // Translations and the event wait until the content has loaded, so a failed switch neither
  // changes the texts nor tells the listeners.
  ApplyTranslationLanguage();
  AppEventOf<std::string, std::string> evt{events::kGameLanguageChanged, old, lang};
  Reg::EventDispatcher().DispatchEvent(evt);
  ReportHelper::SendEvent("LanguageChanged", EventHooks::EventParams{{"from", old}, {"to", lang}});
  return true;
}

LanguageDialog::LanguageDialog() {
  for (size_t i = 0; i < langsOrder.size(); ++i) langsOrder[i] = std::string(LanguageUtils::codes[i]);
}

// Sorts a copy by rank, then by place in the given order. For four codes in the order en, de, fr,
// es and the device language fr the ranks are 1, 2, 0, 2, which gives fr, en, de, es. A device
// language outside the list leaves en in front.
std::array<std::string, 7> LanguageDialog::SortedOrder(const std::array<std::string, 7>& current,
                                                       const std::string& device) {
  std::array<std::string, 7> sorted = current;
  auto rank = [&](const std::string& code) {
    if (code == device) return 0;
    if (code == "en") return 1;
    return 2;
  };
  auto position = [&](const std::string& code) { return std::find(current.begin(), current.end(), code) - current.begin(); };
  std::sort(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
    if (a == b) return false;
    const int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    return position(a) < position(b);
  });
  return sorted;
}

void LanguageDialog::OnShow() {
  Dialog::OnShow();
  // The parameter, the buttons and the panel height are set up once: repeating this would add
  // kInnerGrowth again, so a height of 800 would become 900 and then 1000.
  if (!isInited) {
    currentParam = DialogParamAs<LanguageUtilsDialogParam>(dialogParam());
    if (!currentParam) currentParam = std::make_shared<LanguageUtilsDialogParam>(false);
    const bool first = currentParam->isShowingForTheFirstTime;
    if (closeButton) closeButton->gameObject()->SetActive(!first);
    if (playButton) playButton->gameObject()->SetActive(first);
    if (!first && innerBg) {
      const eng::Vec2 size = innerBg->sizeDelta();
      innerBg->SetSizeDelta({size.x, size.y + kInnerGrowth});
    }
    isInited = true;
    PlayNamedClip(&AudioManager::open);
    PlatformUtils::ReportEvent("pause_panel", "open", "");
    if (canvasGroup) {
      canvasGroup->alpha = 0;
      eng::ui::tweens::Fade(canvasGroup, 1, duration)->SetUpdate(true).SetLink(eng::ObjectHandle(gameObject()));
    }
  }
  langsOrder = SortedOrder(langsOrder, LanguageUtils::GetSystemLanguageCode());
  SetUI();
}

void LanguageDialog::SetUI() {
  if (!languagePanel) return;
  const std::string game = LanguageUtils::GetGameLanguageCode();
  for (size_t i = 0; i < langsOrder.size(); ++i) {
    eng::GameObject* button = languagePanel->Find(std::to_string(i));
    if (!button) continue;
    eng::GameObject* content = button->Find("content");
    eng::GameObject* textGo = content ? content->Find("Text") : nullptr;
    eng::GameObject* tick = content ? content->Find("tick") : nullptr;
    const std::string& code = langsOrder[i];
    const bool selected = code == game;
    const ButtonLook& look = selected ? languageButtonSelected : languageButtonNormal;
    if (auto* img = button->GetComponent<eng::ui::Image>()) img->color = look.color;
    if (auto* text = textGo ? textGo->GetComponent<eng::ui::Text>() : nullptr) {
      text->text = LanguageUtils::GetLanguageTextFromCode(code);
      // The font follows the language written on the button, not the game language, so a name
      // keeps its own script's font whichever language is active.
      const bool rtl = LanguageUtils::RequireFix(code);
      text->font = rtl ? eng::render::kArabicFont : enFont;
      text->bold = rtl;
      text->shapeRtl = true;
      text->color = look.textColor;
    }
    if (tick) tick->SetActive(selected);
  }
}

bool LanguageDialog::HoldsBackKey() {
  if (currentParam) return currentParam->isShowingForTheFirstTime;
  // Before the first OnShow currentParam is still empty, so the dialog's own parameter is asked
  // directly.
  auto param = DialogParamAs<LanguageUtilsDialogParam>(dialogParam());
  return param && param->isShowingForTheFirstTime;
}

void LanguageDialog::OnCloseButtonClick() {
  if (firstTime()) return;
  PlayNamedClip(&AudioManager::close);
  Close();
  LanguageUtils::SetShownLanguageDialog(1);
}

void LanguageDialog::OnLanguageChoosen(eng::GameObject* button) {
  PlayNamedClip(&AudioManager::button);
  const std::string old = LanguageUtils::GetGameLanguageCode();
  std::string chosen = old;
  // The play button keeps the current language. A language button named "3" picks langsOrder[3],
  // and a name that is not one digit from 0 to 6 changes nothing.
  if (button && !(playButton && button == playButton->gameObject())) {
    const std::string& name = button->name();
    const bool digit = name.size() == 1 && name[0] >= '0' && name[0] <= '6';
    if (digit) chosen = langsOrder[static_cast<size_t>(name[0] - '0')];
  }
  eng::log::Info("changing language to " + chosen);
  // A failed switch still closes the dialog; the old language then counts as the choice.
  if (chosen != old && ChangeGameLanguage(chosen)) SetUI();
  const bool first = firstTime();
  Close();
  LanguageUtils::SetShownLanguageDialog(1);
  if (first) {
    if (goToPlayScene)
      goToPlayScene();
    else if (currentParam && currentParam->onFirstChoice)
      currentParam->onFirstChoice();
  }
}

// ---------------------------------------------------------------------------------------

eng::ui::Text* MyLocalize::Target() { return text ? text : GetComponent<eng::ui::Text>(); }

void MyLocalize::Start() {
  // Without a term the text, colour and font stay as they are.
  if (term.empty()) return;
  eng::log::Info("setting localized text");
  eng::ui::Text* t = Target();
  if (!t) return;
  t->color = color;
  t->text = eng::Localization::Translate(term);
  t->shapeRtl = true;
  t->font = LanguageUtils::IsRightToLeft() ? eng::render::kArabicFont : eng::render::kDefaultFont;
}

void MyLocalize::UpdateText(const std::string& value) {
  if (eng::ui::Text* t = Target()) t->text = value;
}

void RemoveBold::Update() {
  eng::ui::Text* t = text ? text : GetComponent<eng::ui::Text>();
  if (t) t->bold = LanguageUtils::IsRightToLeft();
}

}  // namespace wf
