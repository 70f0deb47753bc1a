/*
 * Reads a language's hand-made word decisions from a tab-separated file into two collections,
 * missing words and difficult words. DecisionsPath gives the file's place, or an empty string when
 * no folder is set, which LoadAcceptedWords takes as no decisions. Reading is strict: the first
 * malformed line, unusable word or repeat throws with the path and line number.
 */
#include "tools/levelgen/decisions.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "content/spelling.h"
#include "tools/levelgen/text.h"

namespace wf::levelgen {

std::string DecisionsPath(const LanguageInfo& lang, const InputPaths& paths) {
  return paths.decisionsDir.empty() ? "" : paths.decisionsDir + "/" + lang.code + ".tsv";
}

AcceptedWords LoadAcceptedWords(const std::string& path, const LanguageInfo& lang) {
  AcceptedWords out;
  if (path.empty()) return out;
  // A language may have no file yet; a folder that is not there is a wrong path.
  const auto folder = std::filesystem::path(path).parent_path();
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + ": no such folder of decisions");
  if (!std::filesystem::exists(path)) return out;
  const std::string text = ReadWholeFile(path);
  std::size_t start = 0, lineNo = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines and '#' comments are skipped, so messages give the line's real
    // place in the file.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(lineNo);
    std::vector<std::string> f;
    // Keeps empty fields, so a trailing tab makes a fourth field and the line is refused below.
    for (std::size_t at = 0;;) {
      const std::size_t tab = line.find('\t', at);
      f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
      if (tab == std::string::npos) break;
      at = tab + 1;
    }
    if (f.size() != 3 || (f[1] != "missing" && f[1] != "difficult"))
      throw std::runtime_error(where + ": expected word, missing or difficult, and the day, separated by tabs");
    auto written = Utf8ToUtf16(f[0]);
    std::u16string key = written ? *written : std::u16string();
    // Length is counted in UTF-16 units on the key, after NormaliseWord; `written` keeps the
    // file's spelling for WrittenForm.
    if (!written || !NormaliseWord(lang, key) || key.size() < 2 || key.size() > kMaxWordLength)
      throw std::runtime_error(where + ": '" + f[0] + "' is not a word of the language's wheel");
    // Repeats are judged by key within one list: two spellings with the same key clash, but a word
    // may be both missing and difficult.
    const bool fresh = f[1] == "missing" ? out.missing.emplace(key, Spelling::WrittenForm(*written, lang.code)).second
                                         : out.difficult.insert(key).second;
    if (!fresh) throw std::runtime_error(where + ": '" + f[0] + "' is listed twice");
  }
  return out;
}

}  // namespace wf::levelgen
