/*
 * Turns the selected letter positions into the word being formed, sizes the background to it, and
 * shows or fades the result. SetIndexes handles text and width, while the sprite methods handle
 * look and visibility. Both fades live in one sequence, seq_, and whatever shows, hides or fades
 * the preview kills it first, so a fade left from an earlier word cannot hide the next one.
 */
#include "play/text_preview.h"

#include "content/languages.h"
#include "content/text_utils.h"
#include "engine/render/rtl.h"
#include "engine/ui/ui_tweens.h"
#include "play/letter.h"

namespace wf {

namespace tw = eng::tween;

TextPreview* TextPreview::instance = nullptr;

TextPreview::TextPreview() { instance = this; }
TextPreview::~TextPreview() {
  // A newer preview may already have taken the slot; destroying the older one must not clear it.
  if (instance == this) instance = nullptr;
}

void PreviewSprite::ApplyTo(eng::ui::Image* image) const {
  if (!image) return;
  image->color = color;
  image->gradient = gradient;
  image->gradientColor = gradientColor;
  image->sprite = sprite;
}

void TextPreview::Awake() {
  instance = this;
  // Set from an empty selection when created.
  SetIndexes({});
}

std::string TextPreview::DisplayText(const std::u16string& formed) {
  if (LanguageUtils::IsRightToLeft()) return eng::render::ShapeForDisplay(TextUtils::Utf16ToUtf8(formed));
  return TextUtils::Utf16ToUtf8(LanguageUtils::GetCultureUpper(formed));
}

void TextPreview::SetIndexes(const std::vector<int>& indexes) {
  actualText.clear();
  // Indexes outside the word are skipped: with the word "CAT", {2, 0, 5} gives "TC".
  for (int i : indexes)
    if (i >= 0 && i < static_cast<int>(word.size())) actualText.push_back(word[static_cast<std::size_t>(i)]);
  std::string shown = DisplayText(actualText);
  const bool any = !indexes.empty();
  // Measuring a text is not free: only when the text or its font changed.
  if (measured_ && text && shown == shown_ && any == shownAny_ && text->text == shown_ &&
      text->font == shownFont_ && text->fontSize == shownSize_)
    return;
  // The text is set before the width is read, because preferredWidth measures the new text. A
  // measured 200 gives a background of 340; an empty selection gives 0.
  if (text) text->text = shown;
  if (backgroundRT) {
    const float width = !any || !text ? 0.f : text->preferredWidth() + 140.f;
    backgroundRT->SetSizeWithCurrentAnchors(eng::ui::RectTransform::Axis::Horizontal, width);
  }
  shown_ = std::move(shown);
  shownAny_ = any;
  // Without a text this stays false, so the early return above is not taken and the background is
  // set on each call.
  measured_ = text != nullptr;
  if (text) {
    shownFont_ = text->font;
    shownSize_ = text->fontSize;
  }
}

void TextPreview::SetActive(bool active) {
  eng::GameObject* target = content ? content : gameObject();
  target->SetActive(active);
}

void TextPreview::SetAlpha(float a) {
  if (canvasGroup) canvasGroup->alpha = a;
}

void TextPreview::KillTweens() {
  if (seq_) {
    seq_->Kill();
    seq_.reset();
  }
}

const PreviewSprite& TextPreview::SpriteFor(PreviewKind kind) const {
  const bool light = WheelLevelIsLight();
  switch (kind) {
    case PreviewKind::Correct: return light ? CorrectSelected : CorrectSelectedDark;
    case PreviewKind::Wrong: return light ? WrongSelected : WrongSelectedDark;
    case PreviewKind::Normal: break;
  }
  // Normal leaves the switch and ends here.
  return light ? NormalSelected : NormalSelectedDark;
}

void TextPreview::SetNormalSprite() {
  KillTweens();
  SetActive(true);
  SetAlpha(1);
  SpriteFor(PreviewKind::Normal).ApplyTo(backgroundImage);
}

void TextPreview::SetSpriteWithAnimation(PreviewKind kind) { SetSpriteWithAnimation(SpriteFor(kind)); }

void TextPreview::SetSpriteWithAnimation(const PreviewSprite& sprite) {
  KillTweens();
  SetActive(true);
  SetAlpha(1);
  sprite.ApplyTo(backgroundImage);
  seq_ = tw::Sequence::Create();
  seq_->SetLink(eng::ObjectHandle(this));
  seq_->AppendInterval(0.5f);
  // Without a canvas group an equal wait keeps the hiding at 1 s.
  if (canvasGroup) seq_->Append(eng::ui::tweens::Fade(canvasGroup, 0, 0.5f));
  else seq_->AppendInterval(0.5f);
  // Alpha returns to 1 once hidden, so the next showing does not start transparent.
  seq_->OnComplete([this] {
    SetActive(false);
    SetAlpha(1);
  });
}

void TextPreview::DeActive() {
  KillTweens();
  SetActive(false);
  SetAlpha(1);
}

// Hides after 0.3 + 0.2 s. The alpha may be left at 0, which SetNormalSprite and
// SetSpriteWithAnimation undo.
void TextPreview::FadeOut() {
  KillTweens();
  SetAlpha(1);
  seq_ = tw::Sequence::Create();
  seq_->SetLink(eng::ObjectHandle(this));
  seq_->AppendInterval(0.3f);
  if (canvasGroup) seq_->Append(eng::ui::tweens::Fade(canvasGroup, 0, 0.2f));
  else seq_->AppendInterval(0.2f);
  seq_->OnComplete([this] { FadeOutComplete(); });
}

void TextPreview::FadeOutComplete() { SetActive(false); }

}  // namespace wf
