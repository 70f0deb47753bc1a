#pragma once
// The localisation package: a table of terms with a translation per language, the current
// language (set by its English name), named parameters, font terms and a change notification.
//
// The table is assets/localization/terms.tsv plus every other *.tsv of that folder (one per
// area of the game, read in name order, each with the same header): tab-separated, UTF-8, a header line
//   Term <TAB> English <TAB> Spanish <TAB> Turkish <TAB> Russian <TAB> Portuguese <TAB> Arabic <TAB> Persian
// then one line per term. A field may be put in double quotes, and must be when it holds a tab,
// a line break or starts with a double quote; inside quotes "" stands for one ". Lines that
// start with '#' and blank lines are skipped. An empty cell means "no translation".
//
// Parameters: a translation names a parameter as {[name]}, e.g. "Level {[num]}"; Translate
// replaces each with its value. Unknown parameters stay as written.
//
// A term without a translation in the current language (an empty cell, or not in the table at
// all) is shown as the term itself; the game's terms are their English texts.
//
// Font terms ("main_font", "font_number", ...) are ordinary terms whose translations are font
// file names under assets/fonts/.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

using LocalizationParams = std::map<std::string, std::string, std::less<>>;

class Localization {
 public:
  // The seven languages of the game, by English name, in table order.
  static const std::vector<std::string>& KnownLanguages();

  // Parses a table and replaces the loaded one. False (with `error`: line and reason) when the
  // text is broken; the old table then stays.
  static bool LoadTable(std::string_view tsv, std::string* error = nullptr);
  // Loads the built-in table (resource "localization/terms"). False when missing or broken.
  static bool LoadDefault();
  static void Reset();  // empty table, language "English", no listeners

  // Sets the current language by English name ("English", "Spanish", ..., "Persian").
  // False (logged) for a name the table has no column for; the language then stays.
  // Listeners are told after every change to a different language.
  static bool SetLanguage(std::string_view englishName);
  static const std::string& CurrentLanguage();
  // True for Arabic and Persian.
  static bool IsRightToLeft();
  static bool IsRightToLeft(std::string_view englishName);

  static bool HasTerm(std::string_view term);
  // Every (term, language) whose cell is empty, sorted by term; for checking the table.
  static std::vector<std::pair<std::string, std::string>> MissingTranslations();
  static std::size_t TermCount();
  static std::string Translate(std::string_view term);
  static std::string Translate(std::string_view term, const LocalizationParams& params);
  static std::string TranslateIn(std::string_view term, std::string_view englishName);
  // Replaces {[name]} in `text` by the values of `params`.
  static std::string ApplyParams(std::string_view text, const LocalizationParams& params);
  // The font file for a font term in the current language ("main_font" ->
  // "NotoSans-Regular.ttf"); else its English font; "NotoSans-Regular.ttf" when unknown.
  static std::string Font(std::string_view fontTerm);

  // Change notification; returns an id for RemoveListener.
  static int AddListener(std::function<void()> onLanguageChanged);
  static void RemoveListener(int id);
};

}  // namespace eng
