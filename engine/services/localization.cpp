/*
 * Turns tab-separated tables into a map from each term to its cells, one per language, and answers
 * translation queries from it. Loading runs from ParseRows through ParseTable to LoadTables, which
 * replaces the shared State only once every table has parsed. Queries go through Lookup, which
 * reports a missing cell as nullptr and leaves the fallback to its caller. The state has no lock,
 * so a call that changes it must not overlap with others on another thread.
 */
#include "engine/services/localization.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/services/resources.h"

namespace eng {
namespace {

// A term's values are matched to `columns` by position: values[i] is the text for columns[i].
struct State {
  std::vector<std::string> columns;  // language names, in table order
  std::unordered_map<std::string, std::vector<std::string>> terms;
  // Held by name, not by column index, so it outlives a table load that orders the columns
  // differently.
  std::string language = "English";
  std::vector<std::pair<int, std::function<void()>>> listeners;
  int nextId = 1;
};
State& St() {
  static State s;
  return s;
}

const char* const kDefaultFont = "NotoSans-Regular.ttf";

// Splits tab-separated text into rows of fields; quoted fields may hold tabs, line breaks and
// doubled quotes. Returns false with a reason on an unterminated quote.
bool ParseRows(std::string_view text, std::vector<std::pair<int, std::vector<std::string>>>& rows,
               std::string& error) {
  int line = 1;
  size_t i = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // byte-order mark
  while (i < text.size()) {
    // Kept apart from `line`, which moves on inside a quoted field with line breaks; errors name
    // the line where the row starts.
    int rowLine = line;
    // Comment and blank lines.
    if (text[i] == '#' || text[i] == '\n' || text[i] == '\r') {
      // Reached only at the start of a row, so a '#' in a later field is ordinary text.
      size_t end = text.find('\n', i);
      i = end == std::string_view::npos ? text.size() : end + 1;
      ++line;
      continue;
    }
    std::vector<std::string> fields;
    std::string field;
    bool done = false;
    while (!done) {
      field.clear();
      // A quote counts only as the first character of a field; one further in is kept as written.
      if (i < text.size() && text[i] == '"') {
        ++i;
        bool closed = false;
        while (i < text.size()) {
          char c = text[i++];
          if (c == '"') {
            // Two quotes in a row stand for one and the field goes on: "a ""b""" is read as a "b".
            if (i < text.size() && text[i] == '"') {
              field.push_back('"');
              ++i;
            } else {
              closed = true;
              break;
            }
          } else {
            if (c == '\n') ++line;
            field.push_back(c);
          }
        }
        if (!closed) {
          error = "line " + std::to_string(rowLine) + ": a quoted field is not closed";
          return false;
        }
        // Anything between the closing quote and the next separator is kept as written.
        while (i < text.size() && text[i] != '\t' && text[i] != '\n') {
          if (text[i] != '\r') field.push_back(text[i]);
          ++i;
        }
      } else {
        while (i < text.size() && text[i] != '\t' && text[i] != '\n') field.push_back(text[i++]);
        // With CRLF line ends the '\r' is still at the end of the row's last field; left there it
        // would become part of a translation or language name.
        if (!field.empty() && field.back() == '\r') field.pop_back();
      }
      fields.push_back(field);
      if (i >= text.size()) {
        done = true;
      } else if (text[i] == '\t') {
        // The row continues even if the text ends right here: a tab as the last character gives
        // one more, empty field.
        ++i;
      } else {  // '\n'
        ++i;
        ++line;
        done = true;
      }
    }
    rows.emplace_back(rowLine, std::move(fields));
  }
  return true;
}

// The match is exact, including case; -1 means the loaded table has no such column.
int ColumnOf(std::string_view language) {
  const auto& cols = St().columns;
  auto it = std::find(cols.begin(), cols.end(), language);
  return it == cols.end() ? -1 : static_cast<int>(it - cols.begin());
}

// The translation of `term` in `language`, or nullptr when its cell is empty or missing.
const std::string* Lookup(std::string_view term, std::string_view language) {
  // The map's default hash takes only std::string, hence the temporary copy.
  auto it = St().terms.find(std::string(term));
  if (it == St().terms.end()) return nullptr;
  const auto& values = it->second;
  int col = ColumnOf(language);
  // An empty cell counts as missing. The pointer returned leads into the loaded table, so it is
  // valid only until the next load or Reset.
  if (col >= 0 && static_cast<size_t>(col) < values.size() && !values[col].empty())
    return &values[col];
  return nullptr;
}

}  // namespace

const std::vector<std::string>& Localization::KnownLanguages() {
  static const std::vector<std::string> names = {"English",    "Spanish", "Turkish", "Russian",
                                                 "Portuguese", "Arabic",  "Persian"};
  return names;
}

namespace {

// Parses one table into `columns`/`terms`. `columns` empty: this table's header sets them;
// otherwise its header must name the same languages. `name` prefixes every error.
bool ParseTable(std::string_view tsv, const std::string& name, std::vector<std::string>& columns,
                std::unordered_map<std::string, std::vector<std::string>>& terms,
                std::string& error) {
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  std::string why;
  // Returns false every time, so a check can set the error and leave in one statement.
  auto fail = [&](std::string message) {
    error = name.empty() ? message : name + ": " + message;
    return false;
  };
  if (!ParseRows(tsv, rows, why)) return fail(why);
  if (rows.empty()) return fail("no header line");
  const auto& header = rows.front().second;
  if (header.size() < 2) return fail("line 1: the header names no language");
  // The first header cell is skipped unchecked; the languages start at the second.
  std::vector<std::string> cols(header.begin() + 1, header.end());
  for (const auto& c : cols)
    if (c.empty()) return fail("line 1: a language column has no name");
  // An accepted header has at least one language, so `columns` is empty for the first table only.
  // Later headers must match in order too, because cells are stored by position.
  if (columns.empty()) {
    columns = cols;
  } else if (cols != columns) {
    return fail("line 1: the header names other languages than the first table");
  }
  for (size_t r = 1; r < rows.size(); ++r) {
    auto& [line, fields] = rows[r];
    if (fields.empty() || fields[0].empty())
      return fail("line " + std::to_string(line) + ": a row has no term");
    if (fields.size() > header.size())
      return fail("line " + std::to_string(line) + ": more cells than languages (a stray tab?)");
    std::string term = fields[0];
    // `terms` is shared by all tables of one load, so this also catches a term repeated in another
    // file.
    if (terms.count(term))
      return fail("line " + std::to_string(line) + ": the term \"" + term + "\" appears twice");
    std::vector<std::string> values(fields.begin() + 1, fields.end());
    // A short row is allowed: with seven languages, a term followed by two cells gets five empty
    // values, which Lookup treats as missing.
    values.resize(columns.size());
    terms.emplace(std::move(term), std::move(values));
  }
  return true;
}

bool LoadTables(const std::vector<std::pair<std::string, std::string>>& tables,
                std::string* error) {
  std::vector<std::string> columns;
  std::unordered_map<std::string, std::vector<std::string>> terms;
  for (const auto& [name, text] : tables) {
    std::string why;
    if (!ParseTable(text, name, columns, terms, why)) {
      if (error) *error = why;
      log::Error("localisation table: " + why);
      return false;
    }
  }
  // The language and the listeners are left alone, and no listener is called for a new table.
  St().columns = std::move(columns);
  St().terms = std::move(terms);
  return true;
}

}  // namespace

// The empty table name makes errors start directly with the line number.
bool Localization::LoadTable(std::string_view tsv, std::string* error) {
  return LoadTables({{"", std::string(tsv)}}, error);
}

bool Localization::LoadDefault() {
  auto text = Resources::ReadText("localization/terms");
  if (!text) {
    log::Error("localisation table localization/terms is missing");
    return false;
  }
  // terms.tsv first, then every other table of the folder in name order (one per area of the
  // game, so that each keeps its own texts); a term may stand in one table only.
  std::vector<std::pair<std::string, std::string>> tables{{"terms.tsv", std::move(*text)}};
  std::vector<std::string> others;
  // With an error code, a folder that cannot be opened yields no entries instead of throwing.
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(Resources::Root() / "localization", ec)) {
    auto file = entry.path().filename().string();
    if (entry.path().extension() == ".tsv" && file != "terms.tsv") others.push_back(file);
  }
  // Directory order is unspecified; sorting makes the load order, and so the first error reported,
  // the same on each run.
  std::sort(others.begin(), others.end());
  for (const auto& file : others) {
    auto more = Resources::ReadText("localization/" + file);
    if (!more) {
      log::Error("localisation table localization/" + file + " cannot be read");
      return false;
    }
    tables.emplace_back(file, std::move(*more));
  }
  return LoadTables(tables, nullptr);
}

// Ids start again at 1, so an id handed out earlier must not be used afterwards: it may belong to
// a new listener.
void Localization::Reset() {
  St() = State{};
}

bool Localization::SetLanguage(std::string_view englishName) {
  // Checked before the comparison with the current language, so after Reset even "English" is
  // refused until a table is loaded.
  if (ColumnOf(englishName) < 0) {
    log::Warning("localisation: no column for the language \"" + std::string(englishName) + "\"");
    return false;
  }
  if (St().language == englishName) return true;
  // Stored before the listeners run, so they already read the new language.
  St().language = std::string(englishName);
  // A listener may add or remove listeners; call a copy.
  auto listeners = St().listeners;
  for (auto& entry : listeners) {
    const int id = entry.first;
    // A listener removed by an earlier one in this round is skipped; one added during the round is
    // not in the copy and waits for the next change.
    bool stillThere = std::any_of(St().listeners.begin(), St().listeners.end(),
                                  [id](const auto& l) { return l.first == id; });
    if (stillThere && entry.second) entry.second();
  }
  return true;
}

const std::string& Localization::CurrentLanguage() { return St().language; }
bool Localization::IsRightToLeft() { return IsRightToLeft(St().language); }
bool Localization::IsRightToLeft(std::string_view name) {
  return name == "Arabic" || name == "Persian";
}

// True also for a term whose cells are all empty.
bool Localization::HasTerm(std::string_view term) {
  return St().terms.count(std::string(term)) > 0;
}

std::vector<std::pair<std::string, std::string>> Localization::MissingTranslations() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [term, values] : St().terms)
    for (size_t c = 0; c < St().columns.size(); ++c)
      if (c >= values.size() || values[c].empty()) out.emplace_back(term, St().columns[c]);
  // The map has no fixed order; sorting pairs orders them by term, then by language name.
  std::sort(out.begin(), out.end());
  return out;
}

std::size_t Localization::TermCount() { return St().terms.size(); }

std::string Localization::TranslateIn(std::string_view term, std::string_view language) {
  const std::string* v = Lookup(term, language);
  return v ? *v : std::string(term);
}

std::string Localization::Translate(std::string_view term) {
  return TranslateIn(term, St().language);
}

std::string Localization::Translate(std::string_view term, const LocalizationParams& params) {
  return ApplyParams(Translate(term), params);
}

// Copies the text piece by piece. With num = 3, "Level {[num]}/{[max]}" becomes "Level 3/{[max]}".
// Inserted values are not scanned again, so a marker inside a value stays as it is.
std::string Localization::ApplyParams(std::string_view text, const LocalizationParams& params) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find("{[", i);
    if (open == std::string_view::npos) break;
    size_t close = text.find("]}", open + 2);
    // An opening mark without a closing one ends the search, and the rest is copied unchanged
    // below.
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    std::string_view name = text.substr(open + 2, close - open - 2);
    auto it = params.find(name);
    if (it != params.end())
      out += it->second;
    else
      out.append(text.substr(open, close + 2 - open));
    i = close + 2;
  }
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

// Uses Lookup rather than Translate, whose fallback is the term itself and would pass for a file
// name here.
std::string Localization::Font(std::string_view fontTerm) {
  const std::string* v = Lookup(fontTerm, St().language);
  if (!v) v = Lookup(fontTerm, "English");
  return v ? *v : std::string(kDefaultFont);
}

int Localization::AddListener(std::function<void()> fn) {
  int id = St().nextId++;
  St().listeners.emplace_back(id, std::move(fn));
  return id;
}

// An unknown id changes nothing. A listener may call this while being notified, since SetLanguage
// walks a copy.
void Localization::RemoveListener(int id) {
  auto& l = St().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [&](const auto& e) { return e.first == id; }),
          l.end());
}

}  // namespace eng
