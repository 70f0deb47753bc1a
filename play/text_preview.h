#pragma once
// The preview above the wheel: the word being formed, and the flash of a submitted word's
// result (normal / correct / wrong background, light and dark looks).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace wf {

// A drawn background look of the preview (what a sprite would be): a colour, an optional
// gradient, an optional picture.
struct PreviewSprite {
  eng::Color color = eng::Color::White();
  bool gradient = false;
  eng::Color gradientColor = eng::Color::White();
  eng::ui::SpritePtr sprite;
  bool operator==(const PreviewSprite& o) const {
    return color == o.color && gradient == o.gradient && gradientColor == o.gradientColor &&
           sprite == o.sprite;
  }
  void ApplyTo(eng::ui::Image* image) const;
};

// Which of the three backgrounds; the light or dark one is taken by the level's look.
enum class PreviewKind { Normal, Correct, Wrong };

class TextPreview : public eng::Component {
 public:
  static TextPreview* instance;

  // --- scene wiring
  eng::ui::CanvasGroup* canvasGroup = nullptr;
  eng::ui::RectTransform* backgroundRT = nullptr;
  eng::ui::RectTransform* textRT = nullptr;
  eng::ui::Text* text = nullptr;
  eng::ui::Image* backgroundImage = nullptr;
  eng::GameObject* content = nullptr;  // the visible part (cloned by the extra-word flight)
  PreviewSprite NormalSelected, CorrectSelected, WrongSelected;
  PreviewSprite NormalSelectedDark, CorrectSelectedDark, WrongSelectedDark;

  // --- state
  std::u16string word;        // the level's letters; selection indexes index into it
  std::u16string actualText;  // the word of the current selection, in the level's letters

  void SetIndexes(const std::vector<int>& indexes);
  void SetNormalSprite();
  void SetSpriteWithAnimation(const PreviewSprite& sprite);
  // The light or dark background of that kind for the current level.
  void SetSpriteWithAnimation(PreviewKind kind);
  const PreviewSprite& SpriteFor(PreviewKind kind) const;
  void DeActive();
  void FadeOut();
  void FadeOutComplete();

  // The text shown for a formed word: display form for right-to-left languages, else the
  // culture upper case of the game language (UTF-8).
  static std::string DisplayText(const std::u16string& formed);

  TextPreview();
  ~TextPreview() override;
  void Awake() override;

 private:
  void SetActive(bool active);
  void SetAlpha(float a);
  void KillTweens();
  eng::tween::SequencePtr seq_;
  // What the text and the background were last set for (the drag sets them every frame).
  std::string shown_;
  bool shownAny_ = false;
  std::string shownFont_;
  float shownSize_ = 0;
  bool measured_ = false;
};

}  // namespace wf
