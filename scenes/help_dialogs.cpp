#include "scenes/help_dialogs.h"

#include <string>

#include "engine/render/text.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/decorations.h"
#include "play/dictionary_dialog.h"
#include "scenes/art.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::RectOf;
using eng::ui::Text;
namespace pal = art::palette;

namespace {

namespace glyph {
constexpr const char* kClose = "\xef\x80\x8d";  // U+F00D
constexpr const char* kLeft = "\xef\x81\x93";   // U+F053
constexpr const char* kRight = "\xef\x81\x94";  // U+F054
}  // namespace glyph

constexpr Color kPanel = Color::Hex(0xFFFFFF);
constexpr Color kPanelBand = Color::Hex(0xFFB347);

// The frame every help dialog shares: a root stretched over the screen with its canvas and
// fading group, a dim backdrop that takes the presses behind the dialog, and the rounded main
// panel with a coloured band at its top that holds the title.
struct Frame {
  GameObject* root = nullptr;
  GameObject* panel = nullptr;
  eng::ui::Text* title = nullptr;
};

template <class D>
D* MakeFrame(GameObject* parent, const std::string& name, Vec2 panelSize, Frame& f, bool scaleUp = true) {
  f.root = GameObject::Create(name, parent);
  RectOf(f.root)->Stretch();
  f.root->AddComponent<eng::ui::Canvas>();
  auto* group = f.root->AddComponent<eng::ui::CanvasGroup>();
  auto* dim = art::Fill(f.root, "dim")->AddComponent<eng::ui::Image>();
  dim->color = Color(0.03f, 0.04f, 0.1f, 0.62f);
  dim->raycastTarget = true;
  f.panel = art::Node(f.root, "panel", {0, 0}, panelSize);
  art::Shadow(f.panel, "shadow", {0, 0}, panelSize, 56, 0.25f);
  auto* face = art::Panel(f.panel, "face", {0, 0}, panelSize, kPanel, 56);
  face->raycastTarget = true;
  auto* band = art::Panel(f.panel, "band", {0, panelSize.y / 2 - 80}, {panelSize.x, 160}, kPanelBand, 56);
  band->gradient = true;
  band->gradientColor = pal::kAccentDeep;
  // The band's lower corners are square: a plain strip covers them.
  auto* strip = art::Panel(f.panel, "band foot", {0, panelSize.y / 2 - 130}, {panelSize.x, 60}, pal::kAccentDeep, 0);
  strip->raycastTarget = false;
  f.title = art::Label(f.panel, "title", {0, panelSize.y / 2 - 80}, {panelSize.x - 260, 120}, "", 64, Color::White(),
                       true);
  f.title->font = art::LanguageFont();
  auto* dialog = f.root->AddComponent<D>();
  dialog->canvasGroup = group;
  dialog->mainPanel = scaleUp ? RectOf(f.panel) : nullptr;
  return dialog;
}

eng::ui::Button* CloseButton(const Frame& f, Vec2 panelSize) {
  return art::IconButton(f.panel, "close", {panelSize.x / 2 - 80, panelSize.y / 2 - 80}, 96, glyph::kClose,
                         Color(1, 1, 1, 0.95f), pal::kAccentDeep);
}

[[maybe_unused]] eng::ui::LocalizedText* Localize(Text* t, const std::string& term, const std::string& fontTerm = "main_font") {
  auto* loc = t->gameObject()->AddComponent<eng::ui::LocalizedText>();
  loc->fontTerm = fontTerm;
  loc->SetTerm(term);
  return loc;
}

GameObject* MakeDot(GameObject* parent) {
  GameObject* go = art::Node(parent, "dot", {0, 0}, {26, 26});
  auto* img = go->AddComponent<eng::ui::Image>();
  img->shape = eng::ui::ImageShape::Circle;
  img->raycastTarget = false;
  return go;
}

}  // namespace

// A text whose rectangle keeps the text's full height, so that a scroll view can move over all
// of it.
class FitTextHeight : public eng::Component {
 public:
  Text* text = nullptr;
  void LateUpdate() override {
    if (!text) return;
    auto* rt = RectOf(gameObject());
    const float h = text->preferredHeight();
    if (rt->sizeDelta().y != h) rt->SetSizeDelta({rt->sizeDelta().x, h});
  }
};

GameObject* MakeDictionaryDialog(GameObject* parent) {
  constexpr Vec2 kSize{960, 1440};
  Frame f;
  auto* d = MakeFrame<DictionaryDialog>(parent, "DictionaryDialog", kSize, f);
  d->titleText = f.title;
  f.title->font = eng::render::kDefaultFont;
  CloseButton(f, kSize)->onClick.AddListener([d] { d->OnCloseClicked(); });

  // The visible area of the page: from under the band down to the arrows.
  GameObject* area = GameObject::Create("definition area", f.panel);
  auto* areaRt = RectOf(area);
  areaRt->SetAnchors({0.5f, 1}, {0.5f, 1});
  areaRt->SetPivot({0.5f, 1});
  areaRt->SetSizeDelta({kSize.x - 90, 1010});
  areaRt->SetAnchoredPosition({0, -190});
  auto* areaBg = area->AddComponent<eng::ui::Image>();
  areaBg->shape = eng::ui::ImageShape::RoundedRect;
  areaBg->cornerRadius = 28;
  areaBg->color = Color::Hex(0xF4F6FA);
  area->AddComponent<eng::ui::RectMask>();
  auto* scroll = area->AddComponent<eng::ui::ScrollRect>();
  scroll->movementType = eng::ui::ScrollRect::MovementType::Elastic;

  GameObject* content = GameObject::Create("content", area);
  auto* contentRt = RectOf(content);
  contentRt->SetAnchors({0, 1}, {1, 1});
  contentRt->SetPivot({0.5f, 1});
  contentRt->SetSizeDelta({0, 1010});
  contentRt->SetAnchoredPosition({0, 0});
  scroll->content = contentRt;

  GameObject* wordGo = GameObject::Create("word", content);
  auto* wordRt = RectOf(wordGo);
  wordRt->SetAnchors({0, 1}, {1, 1});
  wordRt->SetPivot({0.5f, 1});
  wordRt->SetSizeDelta({-60, 96});
  wordRt->SetAnchoredPosition({0, -20});
  auto* word = wordGo->AddComponent<Text>();
  word->fontSize = 46;
  word->bold = true;
  word->color = pal::kAccentDeep;
  word->alignment = eng::render::TextAlign::Left;
  word->wrap = false;
  word->minFontSize = 24;
  word->raycastTarget = false;

  GameObject* defGo = GameObject::Create("definition", content);
  auto* defRt = RectOf(defGo);
  defRt->SetAnchors({0, 1}, {1, 1});
  defRt->SetPivot({0.5f, 1});
  defRt->SetSizeDelta({-60, 800});
  defRt->SetAnchoredPosition({0, -126});
  auto* def = defGo->AddComponent<Text>();
  def->fontSize = 40;
  def->color = pal::kInk;
  def->alignment = eng::render::TextAlign::Left;
  def->verticalAlignment = eng::ui::VerticalAlign::Top;
  def->wrap = true;
  def->richText = true;
  def->lineSpacing = 1.1f;
  def->raycastTarget = false;
  defGo->AddComponent<FitTextHeight>()->text = def;

  d->wordText = word;
  d->definitionText = def;
  d->contentTransform = contentRt;
  d->definitionTransform = areaRt;
  d->scrollRect = scroll;

  auto arrow = [&](const char* name, float x, const char* g) {
    auto* b = art::IconButton(f.panel, name, {x, -kSize.y / 2 + 110}, 110, g, pal::kAccent, Color::White());
    return b;
  };
  d->prevButton = arrow("previous", -kSize.x / 2 + 120, glyph::kLeft);
  d->nextButton = arrow("next", kSize.x / 2 - 120, glyph::kRight);
  d->prevButton->onClick.AddListener([d] { d->OnPrevClicked(); });
  d->nextButton->onClick.AddListener([d] { d->OnNextClicked(); });

  GameObject* dotsGo = art::Node(f.panel, "dots", {0, -kSize.y / 2 + 110}, {560, 40});
  auto* dots = dotsGo->AddComponent<ProgressDotGroup>();
  dots->dot = MakeDot;
  dots->space = 40;
  dots->currentColor = pal::kAccentDeep;
  dots->normalColor = Color::Hex(0xD5DBE5);
  d->progressGroup = dots;
  return f.root;
}

void RegisterHelpDialogs(DialogRegistry& registry) {
  const DialogRegistryPair pairs[] = {
      {DialogType::DictionaryDialog, MakeDictionaryDialog},
  };
  // Both into the scene list (read again when the registry wakes) and into the table now (for
  // a registry that has woken already).
  for (const auto& pair : pairs) {
    registry.baseDialogs.push_back(pair);
    registry.Register(pair.dialogType, pair.dialog);
  }
}

}  // namespace wf::scenes
