/*
 * Tracks progress in a level as flags kept parallel to its content: one per letter of each answer,
 * and two per extra word, found and paid. Letters are shown through RevealLetter, which sets the
 * flag on the answers sharing the cell and then brings Game::wordsForDict up to date. Whether an
 * answer or the level is solved is not stored but worked out from the letter flags. The flags go
 * to the player preferences as JSON; a restore checks them against the level's sizes, replays the
 * shown letters through RevealLetter, and falls back to a fresh state when they do not fit.
 */
#include "content/level_state.h"

#include <algorithm>
#include <stdexcept>

#include "content/catalogue.h"
#include "content/daily.h"
#include "content/languages.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/json/json_limits.h"

namespace wf {

namespace {

bool Contains(const std::vector<std::u16string>& list, std::u16string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

void AppendBools(std::string& out, const std::vector<bool>& flags) {
  out += '[';
  for (size_t i = 0; i < flags.size(); ++i) {
    if (i) out += ',';
    out += flags[i] ? "true" : "false";
  }
  out += ']';
}

std::optional<std::vector<bool>> ReadBools(const nlohmann::json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<bool> out;
  out.reserve(j.size());
  for (const auto& v : j) {
    if (!v.is_boolean()) return std::nullopt;
    out.push_back(v.get<bool>());
  }
  return out;
}

}  // namespace

LevelState::LevelState(const CrossGameLevel& level) { SetValues(level); }

// All three flag lists are sized anew from the level, which makes the state fresh. The restore
// passes the state's own gameLevel, so after the assignment everything reads the member.
void LevelState::SetValues(const CrossGameLevel& level) {
  gameLevel = level;
  extraSolved.assign(gameLevel.extraWords.size(), false);
  gotCoinsAlreadyExtras.assign(gameLevel.extraWords.size(), false);
  shownLetters.clear();
  shownLetters.reserve(gameLevel.answers.size());
  for (const auto& answer : gameLevel.answers) shownLetters.emplace_back(answer.size(), false);
}

// An answer without letters counts as solved, as all_of holds for an empty list; an index out of
// range raises std::out_of_range.
bool LevelState::IsSolved(int wordIndex) const {
  const auto& flags = shownLetters.at(static_cast<size_t>(wordIndex));
  return std::all_of(flags.begin(), flags.end(), [](bool b) { return b; });
}

bool LevelState::IsSolved() const {
  for (size_t w = 0; w < shownLetters.size(); ++w)
    if (!IsSolved(static_cast<int>(w))) return false;
  return true;
}

int LevelState::GetNumSolved() const {
  int n = 0;
  for (size_t w = 0; w < shownLetters.size(); ++w) n += IsSolved(static_cast<int>(w)) ? 1 : 0;
  return n;
}

int LevelState::GetNumExtraSolved() const {
  return static_cast<int>(std::count(extraSolved.begin(), extraSolved.end(), true));
}

int LevelState::GetNumSolvedPlusExtra() const { return GetNumSolved() + GetNumExtraSolved(); }

// Going through RevealLetter also shows these letters on the crossing answers, which can solve one
// of them too.
void LevelState::FoundAnswer(int index) {
  const int n = static_cast<int>(gameLevel.answers.at(static_cast<size_t>(index)).size());
  for (int k = 0; k < n; ++k) RevealLetter(index, k);
}

void LevelState::FoundExtra(int index) {
  extraSolved.at(static_cast<size_t>(index)) = true;
  Game::IncreaseExtraWordsCount(1);
  UpdateWordsDict();
}

Pair LevelState::GetXYOfLetter(int wordIndex, int letterIndex) const {
  const CrossPosition& p = gameLevel.positions.at(static_cast<size_t>(wordIndex));
  // Downloaded content may place an answer anywhere: the steps are taken in wrapping
  // arithmetic, so a cell beyond the largest int wraps round instead of overflowing.
  auto step = [letterIndex](int start, int by) {
    // Unsigned arithmetic still takes negative steps rightly: start 5, step -1, letter 2 gives 5 +
    // 2 * 4294967295, which is 3 modulo 2^32.
    return static_cast<int>(static_cast<unsigned>(start) +
                            static_cast<unsigned>(letterIndex) * static_cast<unsigned>(by));
  };
  return Pair(step(p.posX, p.dx), step(p.posY, p.dy));
}

// Shows a cell rather than one letter: the given letter's cell is compared with that of every
// placed letter, and each match is flagged. If answer 0 crosses answer 3 at its second letter,
// revealing (0, 1) also flags the crossing letter of answer 3.
void LevelState::RevealLetter(int wordIndex, int letterIndex) {
  if (static_cast<size_t>(wordIndex) >= gameLevel.positions.size()) {
    // An answer without a position (broken content) has no cell and so no crossings.
    shownLetters.at(static_cast<size_t>(wordIndex)).at(static_cast<size_t>(letterIndex)) = true;
    UpdateWordsDict();
    return;
  }
  const Pair cell = GetXYOfLetter(wordIndex, letterIndex);
  // Only answers with a position can lie on a cell; a level with fewer positions than
  // answers (broken content) simply has no crossings for the rest.
  const size_t withPositions = std::min(shownLetters.size(), gameLevel.positions.size());
  for (size_t w = 0; w < withPositions; ++w) {
    auto& flags = shownLetters[w];
    for (size_t i = 0; i < flags.size(); ++i)
      if (GetXYOfLetter(static_cast<int>(w), static_cast<int>(i)) == cell) flags[i] = true;
  }
  UpdateWordsDict();
}

// The result is no grid cell: x is the answer's index and y the letter's index within it, ready
// for RevealLetter. Answers are taken in order, so the hidden letters of answer 0 come first.
Pair LevelState::GetLetterToReveal() const {
  for (size_t w = 0; w < shownLetters.size(); ++w)
    for (size_t i = 0; i < shownLetters[w].size(); ++i)
      if (!shownLetters[w][i]) return Pair(static_cast<int>(w), static_cast<int>(i));
  throw std::logic_error("every letter of the level is already shown");
}

// Counts the found extras not yet paid for. Where the paid list is shorter than the found list,
// the lacking entries count as unpaid.
int LevelState::GetUnleashedExtraCount() const {
  int n = 0;
  for (size_t i = 0; i < extraSolved.size(); ++i)
    if (extraSolved[i] && !(i < gotCoinsAlreadyExtras.size() && gotCoinsAlreadyExtras[i])) ++n;
  return n;
}

// Afterwards GetUnleashedExtraCount gives 0, so a caller that pays by that count must read it
// first.
void LevelState::SetGotCoinsForExtras() {
  if (gotCoinsAlreadyExtras.size() < extraSolved.size()) gotCoinsAlreadyExtras.resize(extraSolved.size(), false);
  for (size_t i = 0; i < extraSolved.size(); ++i)
    if (extraSolved[i]) gotCoinsAlreadyExtras[i] = true;
}

// Const for the level, yet it changes the shared Game::wordsForDict. Each new word goes to the
// front and a word already there keeps its place, so repeated calls add nothing. Within one pass
// answers land ahead of extras, and later answers ahead of earlier ones.
void LevelState::UpdateWordsDict() const {
  auto& dict = Game::wordsForDict;
  for (size_t i = 0; i < extraSolved.size() && i < gameLevel.extraWords.size(); ++i) {
    if (extraSolved[i] && !Contains(dict, gameLevel.extraWords[i]))
      dict.insert(dict.begin(), std::u16string(gameLevel.extraWords[i]));
  }
  for (size_t w = 0; w < shownLetters.size() && w < gameLevel.answers.size(); ++w) {
    if (IsSolved(static_cast<int>(w)) && !Contains(dict, gameLevel.answers[w]))
      dict.insert(dict.begin(), gameLevel.answers[w]);
  }
}

// gameLevel.index counts from 0, hence the + 1: with the unlocked ordinal at 6, index 4 yields all
// its answers whatever the flags say. Daily levels go by the flags.
std::vector<std::u16string> LevelState::GetSolvedWordsForDifficultWordsDialog() const {
  if (!gameLevel.dailyDay && gameLevel.index + 1 < Game::GetUnlockedLevelOrdinal()) return gameLevel.answers;
  std::vector<std::u16string> out;
  for (size_t w = 0; w < shownLetters.size() && w < gameLevel.answers.size(); ++w)
    if (IsSolved(static_cast<int>(w))) out.push_back(gameLevel.answers[w]);
  return out;
}

namespace {
std::string StoredText(const std::vector<bool>& extraSolved, const std::vector<std::vector<bool>>& shownLetters,
                       const std::vector<bool>& gotCoinsAlreadyExtras) {
  std::string out;
  size_t letters = 0;
  for (const auto& a : shownLetters) letters += a.size() + 1;
  // Six characters hold the longest flag with its comma, "false,"; the extra 1 per answer pays for
  // its brackets and comma, and 64 for the member names.
  out.reserve(64 + 6 * (letters + 2 * extraSolved.size()));
  out += "{\"extraSolved\":";
  AppendBools(out, extraSolved);
  out += ",\"shownLetters\":[";
  for (size_t w = 0; w < shownLetters.size(); ++w) {
    if (w) out += ',';
    AppendBools(out, shownLetters[w]);
  }
  out += "],\"gotCoinsAlreadyExtras\":";
  AppendBools(out, gotCoinsAlreadyExtras);
  out += '}';
  return out;
}
}  // namespace

std::string LevelState::ToJson() const { return StoredText(extraSolved, shownLetters, gotCoinsAlreadyExtras); }

std::string StoredLevelState::ToJson() const { return StoredText(extraSolved, shownLetters, gotCoinsAlreadyExtras); }

std::optional<StoredLevelState> ParseStoredLevelState(const std::string& text) {
  // Tested before parsing, so text nested too deeply never reaches the parser.
  if (!eng::JsonDepthWithin(text)) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  StoredLevelState s;
  auto extra = j.find("extraSolved");
  auto shown = j.find("shownLetters");
  if (extra == j.end() || shown == j.end()) return std::nullopt;
  auto e = ReadBools(*extra);
  if (!e || !shown->is_array()) return std::nullopt;
  s.extraSolved = std::move(*e);
  for (const auto& inner : *shown) {
    auto flags = ReadBools(inner);
    if (!flags) return std::nullopt;
    s.shownLetters.push_back(std::move(*flags));
  }
  auto paid = j.find("gotCoinsAlreadyExtras");
  // A state without this list is accepted with its extras unpaid: three extras give three false
  // flags, which keeps the sizes equal as the restore demands.
  if (paid != j.end() && !paid->is_null()) {
    auto p = ReadBools(*paid);
    if (!p) return std::nullopt;
    s.gotCoinsAlreadyExtras = std::move(*p);
  } else {
    s.gotCoinsAlreadyExtras.assign(s.extraSolved.size(), false);
  }
  return s;
}

namespace Game {

std::string LevelStateKey(const LevelState& state) {
  const std::string lang = LanguageUtils::GetGameLanguageCode();
  if (state.gameLevel.dailyDay)
    return PrefKeys::DailyStateKey(Daily::DateText(Daily::DateOfDay(*state.gameLevel.dailyDay)), lang);
  return PrefKeys::LevelStateKey(state.gameLevel.index, lang);
}

void LoadCurrentLevelState() {
  levelState = LevelState(GetLevelAt(currentLevelOrdinal));
  // The restore clears this only when it finds saved text, so without this line a level that has
  // none would keep the last level's words.
  wordsForDict.clear();
  UpdateLevelStateWithSavedObject(levelState);
}

void UpdateLevelStateWithSavedObject(LevelState& state) {
  const std::string text = CPlayerPrefs::GetString(LevelStateKey(state), "");
  if (!text.empty()) {
    std::optional<StoredLevelState> stored = ParseStoredLevelState(text);
    bool fits = false;
    if (stored) {
      state.extraSolved = std::move(stored->extraSolved);
      state.shownLetters = std::move(stored->shownLetters);
      state.gotCoinsAlreadyExtras = std::move(stored->gotCoinsAlreadyExtras);
      const auto& level = state.gameLevel;
      // The lists were moved in unchecked, so their sizes are compared before anything indexes one
      // by another.
      fits = level.extraWords.size() == state.extraSolved.size() &&
             state.extraSolved.size() == state.gotCoinsAlreadyExtras.size() &&
             level.answers.size() == state.shownLetters.size();
      for (size_t w = 0; fits && w < level.answers.size(); ++w)
        fits = state.shownLetters[w].size() == level.answers[w].size();
      if (fits && state.IsSolved()) {
        eng::log::Error("level is solved, this shoudn't happen");
        fits = false;
      }
    }
    if (!fits) {
      eng::log::Warning("saved level state was incosistent");
      state.SetValues(state.gameLevel);
    }
    // Replays the shown letters so that both answers at a crossing agree, whichever of them had
    // the letter saved.
    for (size_t w = 0; w < state.shownLetters.size(); ++w)
      for (size_t j = 0; j < state.shownLetters[w].size(); ++j)
        if (state.shownLetters[w][j]) state.RevealLetter(static_cast<int>(w), static_cast<int>(j));
    // Letters shown on one answer but not on the answer crossing it: once the crossings are
    // filled in, such a state may solve the level, and a solved board that was never
    // finished takes no word and no hint. Start the level afresh instead.
    if (fits && state.IsSolved()) {
      eng::log::Warning("saved level state cannot be laid out (its crossings solve the level); starting the level afresh");
      state.SetValues(state.gameLevel);
    }
    // The replay has been adding words, perhaps for a state since reset, so the list is rebuilt
    // from the final flags.
    wordsForDict.clear();
    state.UpdateWordsDict();
  }
  SwipeWordsToSubmit = {};
}

void SaveLevelState(const LevelState& state) {
  CPlayerPrefs::SetString(LevelStateKey(state), state.ToJson());
  CPlayerPrefs::Save();
}

// Only the letters are hidden again. Found extras keep both their flags, so GetUnleashedExtraCount
// does not offer the paid ones again.
void RemoveSolvedFromLevelState(LevelState& state) {
  for (auto& flags : state.shownLetters) std::fill(flags.begin(), flags.end(), false);
  SaveLevelState(state);
}

std::vector<std::u16string> GetCurrentLevelExtraWords() {
  std::vector<std::u16string> out;
  const auto& words = levelState.gameLevel.extraWords;
  for (size_t i = 0; i < words.size() && i < levelState.extraSolved.size(); ++i)
    if (levelState.extraSolved[i]) out.emplace_back(words[i]);
  return out;
}

bool GotCoinForThisExtraWord(const std::u16string& word) {
  const auto& words = levelState.gameLevel.extraWords;
  auto it = std::find(words.begin(), words.end(), word);
  if (it == words.end()) return false;
  size_t i = static_cast<size_t>(it - words.begin());
  if (i >= levelState.gotCoinsAlreadyExtras.size()) return false;
  return levelState.gotCoinsAlreadyExtras[i];
}

}  // namespace Game
}  // namespace wf
