#pragma once
// Binds a Text to a term of the localisation table: the text shows the term's translation in
// the current language with the named parameters filled in, follows language changes, uses
// the language's font (the font term "main_font" unless another is set) and is right-aligned
// in right-to-left languages.
#include <string>
#include <vector>

#include "engine/services/localization.h"
#include "engine/ui/graphics.h"

namespace eng::ui {

class LocalizedText : public Component {
 public:
  Text* target = nullptr;  // nullptr: the Text on the same object
  std::string fontTerm = "main_font";  // "" keeps the text's own font

  const std::string& term() const { return term_; }
  void SetTerm(std::string term);
  void SetParameter(const std::string& name, std::string value);
  void SetParameters(LocalizationParams params);
  const LocalizationParams& parameters() const { return params_; }
  // Shows the translation now.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Text* Target();
  std::string term_;
  LocalizationParams params_;
  int listener_ = -1;
  bool haveAlign_ = false;
  render::TextAlign baseAlign_ = render::TextAlign::Center;
};

// Where terms are drawn. While recording is on, every LocalizedText that shows a term enters
// it here with its Text (the box it is drawn in), so that a check can measure every term of
// every language in its place. Off by default (nothing is kept).
struct TermBox {
  std::string term;
  LocalizationParams params;
  std::string fontTerm;
  Handle<Text> text;
  std::string path;  // the object's names from the root, "/"-separated
};
class TermBoxes {
 public:
  static void SetRecording(bool on);
  static bool Recording();
  static void Record(const std::string& term, const LocalizationParams& params, const std::string& fontTerm,
                     Text* text);
  // The entries whose Text still exists, one per object and term, in the order first seen.
  static std::vector<TermBox> Live();
  static void Clear();
};

// The object's names from the root, "/"-separated.
std::string ObjectPath(const GameObject* go);

// "NotoSans-Regular.ttf" -> "NotoSans" (the font library's naming).
std::string FontNameFromFile(std::string_view file);

}  // namespace eng::ui
