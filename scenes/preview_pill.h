#pragma once
// The pill that shows the word being formed on a wheel (the play screen's and the missing-words
// dialog's): a fading content that lets the touches through, a rounded background that grows
// with the word, the word in the language's font, and the pill's colours while the word is
// being formed, when it is right and when it is wrong.
#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "play/text_preview.h"
#include "scenes/art.h"

namespace wf::scenes {

inline PreviewSprite PreviewLook(eng::Color a, eng::Color b) {
  PreviewSprite s;
  s.color = a;
  s.gradient = true;
  s.gradientColor = b;
  return s;
}

// Heights of the preview, its pill and the text's box, and the text's font size.
struct PreviewMeasures {
  float height = 110;
  float pill = 104;
  float text = 100;
  float fontSize = 66;
};

// Fills `preview` (on `previewGo`) with its parts; returns the text.
template <class P>
eng::ui::Text* MakePreviewPill(P* preview, eng::GameObject* previewGo, const PreviewMeasures& m) {
  namespace pal = art::palette;
  eng::GameObject* content = art::Node(previewGo, "content", {0, 0}, {900, m.height});
  preview->content = content;
  preview->canvasGroup = content->AddComponent<eng::ui::CanvasGroup>();
  preview->canvasGroup->blocksRaycasts = false;
  eng::GameObject* pill = art::Node(content, "bg", {0, 0}, {0, m.pill});
  preview->backgroundRT = eng::ui::RectOf(pill);
  preview->backgroundImage = pill->AddComponent<eng::ui::Image>();
  preview->backgroundImage->shape = eng::ui::ImageShape::RoundedRect;
  preview->backgroundImage->cornerRadius = m.pill / 2;
  preview->backgroundImage->raycastTarget = false;
  eng::ui::Text* text = art::Label(content, "text", {0, 3}, {860, m.text}, "", m.fontSize, eng::Color::White(), true);
  text->font = art::LanguageFont();
  text->minFontSize = 0;
  text->richText = false;
  preview->text = text;
  preview->NormalSelected = PreviewLook(pal::kAccent, pal::kAccentDeep);
  preview->CorrectSelected = PreviewLook(pal::kGreen, pal::kGreenDeep);
  preview->WrongSelected = PreviewLook(pal::kRed, pal::kRedDeep);
  return text;
}

}  // namespace wf::scenes
