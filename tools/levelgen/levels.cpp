#include "tools/levelgen/levels.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace wf::levelgen {

namespace {

constexpr size_t kLetterSlots = 48;
// How many of the next bases of a length a level chooses from; a daily puzzle looks further,
// for the wheels that hold frequent words no wheel held yet.
constexpr size_t kWindow = 64;
constexpr size_t kDailyWindow = 2048;

struct PoolWord {
  std::u16string word;
  int rank = 0;           // frequency rank
  std::int64_t key = 0;   // PreferenceKey: the order in which words are offered
  bool frequent = false;  // among the kFrequentRanks most frequent words
  std::array<std::uint8_t, kLetterSlots> counts{};
  std::uint64_t mask = 0;
  // A daily's wheel made of a word and one letter more: not a word itself.
  bool synthetic = false;
};

class LetterIndex {
 public:
  int Of(char16_t c) {
    auto it = index_.find(c);
    if (it != index_.end()) return it->second;
    int i = static_cast<int>(index_.size());
    if (i >= static_cast<int>(kLetterSlots)) throw std::runtime_error("too many distinct letters");
    index_.emplace(c, i);
    return i;
  }

 private:
  std::map<char16_t, int> index_;
};

bool Contains(const PoolWord& big, const PoolWord& small) {
  if (small.mask & ~big.mask) return false;
  for (size_t i = 0; i < kLetterSlots; ++i)
    if (small.counts[i] > big.counts[i]) return false;
  return true;
}

}  // namespace

int WheelSizeFor(int ordinal) {
  if (ordinal <= 3) return 3;
  if (ordinal <= 20) return 4;
  if (ordinal <= 80) return 5;
  if (ordinal <= 220) return 6;
  if (ordinal <= 600) return 7;
  // Later on long and shorter wheels take turns, the long ones more and more often.
  static const int kMix1[] = {7, 8, 7};
  static const int kMix2[] = {8, 7, 8};
  static const int kMix3[] = {8, 9, 8};
  static const int kMix4[] = {9, 8, 9};
  int k = ordinal % 3;
  if (ordinal <= 900) return kMix1[k];
  if (ordinal <= 1400) return kMix2[k];
  if (ordinal <= 2000) return kMix3[k];
  if (ordinal <= 3000) return kMix4[k];
  // A long journey keeps a rhythm: mostly the widest wheels, with a lighter one every few
  // levels (a 6 or 7 after a run of 9s) so that not every level is the hardest.
  static const int kLate[] = {9, 8, 9, 7, 9, 8, 9, 6, 8, 9};
  return kLate[ordinal % 10];
}

size_t MinAnswers(int letters) {
  static const size_t kMin[] = {0, 0, 0, 2, 3, 4, 4, 5, 6, 6};
  return kMin[std::clamp(letters, 0, 9)];
}

size_t TargetAnswers(int ordinal, int letters) {
  size_t base = static_cast<size_t>(std::clamp(letters, 3, 9));
  size_t growth = static_cast<size_t>(std::min(4, ordinal / 300));
  return std::min<size_t>(13, base + growth);
}

bool SameWordFamily(std::u16string_view a, std::u16string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  return a.size() >= 4 && b.substr(0, a.size()) == a;
}

std::u16string LetterKey(std::u16string_view letters) {
  std::u16string k(letters);
  std::sort(k.begin(), k.end());
  return k;
}

bool ReadsAroundWheel(std::u16string_view wheel, const std::vector<std::u16string>& answers) {
  const int n = static_cast<int>(wheel.size());
  for (const auto& a : answers) {
    const int L = static_cast<int>(a.size());
    if (L > n) continue;
    for (int s = 0; s < n; ++s) {
      for (int d : {1, -1}) {
        int k = 0;
        while (k < L && wheel[static_cast<size_t>(((s + d * k) % n + n) % n)] == a[static_cast<size_t>(k)]) ++k;
        if (k == L) return true;
      }
    }
  }
  return false;
}

std::vector<int> PlanWheelSizes(int count, const std::array<int, kMaxWordLength + 1>& supply) {
  std::vector<int> plan(static_cast<size_t>(std::max(0, count)));
  // Keep a margin: some bases fail to lay out.
  std::array<int, kMaxWordLength + 1> room{};
  for (size_t n = 0; n <= kMaxWordLength; ++n) room[n] = supply[n] - supply[n] / 10;
  // The first levels follow the schedule (the ramp that teaches the game stays as it is),
  // where a language lacks words of a size a little wider (short sizes) or shorter (long ones).
  const int prefix = std::min(count, kScheduledLevels);
  for (int o = 1; o <= prefix; ++o) {
    const int want = WheelSizeFor(o);
    int n = want;
    for (int step = 1; room[static_cast<size_t>(n)] <= 0 && step <= static_cast<int>(kMaxWordLength); ++step) {
      const int wider = want + step, shorter = want - step;
      const bool shortFirst = want > 5;
      for (int m : {shortFirst ? shorter : wider, shortFirst ? wider : shorter})
        if (m >= 3 && m <= static_cast<int>(kMaxWordLength) && room[static_cast<size_t>(m)] > 0) {
          n = m;
          break;
        }
    }
    --room[static_cast<size_t>(n)];
    plan[static_cast<size_t>(o - 1)] = n;
  }
  // The rest: the schedule's sizes, moved to the lengths the language has.
  std::array<int, kMaxWordLength + 1> demand{};
  for (int o = prefix + 1; o <= count; ++o) ++demand[static_cast<size_t>(WheelSizeFor(o))];
  const auto scheduled = demand;
  auto moveExcess = [&](size_t from, size_t to) {
    int excess = demand[from] - std::max(0, room[from]);
    if (excess > 0) {
      demand[from] -= excess;
      demand[to] += excess;
    }
  };
  for (size_t n = kMaxWordLength; n > 3; --n) moveExcess(n, n - 1);  // too few long words
  for (size_t n = 3; n < kMaxWordLength; ++n) moveExcess(n, n + 1);  // too few short words
  std::vector<int> sizes;  // ascending
  for (size_t n = 3; n <= kMaxWordLength; ++n)
    for (int k = 0; k < std::max(0, demand[n]); ++k) sizes.push_back(static_cast<int>(n));
  sizes.resize(static_cast<size_t>(count - prefix), static_cast<int>(kMaxWordLength));
  std::vector<int> ordinals;
  for (int o = prefix + 1; o <= count; ++o) ordinals.push_back(o);
  if (demand == scheduled) {
    // Enough words of every length: hand the sizes out in the order of the schedule, so the
    // journey keeps its mix of longer and shorter wheels.
    std::stable_sort(ordinals.begin(), ordinals.end(), [](int a, int b) { return WheelSizeFor(a) < WheelSizeFor(b); });
    for (size_t i = 0; i < ordinals.size(); ++i) plan[static_cast<size_t>(ordinals[i] - 1)] = sizes[i];
  } else {
    // Too few long words: the shorter wheels that take their places are spread over the
    // journey, each run of ten levels taking one size from each tenth of the sizes, in a
    // rhythm of lighter and heavier levels (rather than a long run of short wheels).
    static constexpr int kRhythm[10] = {5, 9, 2, 7, 0, 8, 3, 6, 1, 4};
    const size_t m = sizes.size(), tenth = (m + 9) / 10;
    std::vector<std::pair<size_t, size_t>> slots;  // (rank in sizes, position)
    for (size_t i = 0; i < m; ++i) slots.emplace_back(static_cast<size_t>(kRhythm[i % 10]) * tenth + i / 10, i);
    std::sort(slots.begin(), slots.end());
    for (size_t r = 0; r < m; ++r) plan[static_cast<size_t>(ordinals[slots[r].second] - 1)] = sizes[r];
  }
  return plan;
}

DailySize DailySizeBeside(int journeyLetters, size_t journeyAnswers) {
  DailySize s;
  s.letters = std::clamp(journeyLetters + 1, kDailyMinLetters, static_cast<int>(kMaxWordLength));
  // A wider wheel than the journey's level, or (at the widest) as wide with more answers.
  s.fewest = s.letters > journeyLetters ? kDailyFewestAnswers : std::max(kDailyFewestAnswers, journeyAnswers + 1);
  s.fewestWider = kDailyFewestAnswers;
  s.target = std::min(kDailyMostAnswers, std::max<size_t>(12, s.fewest + 1));
  return s;
}

std::vector<LevelSpec> GenerateLevels(const WordData& words, int count, std::uint32_t seed, DailyLevels* dailies) {
  std::mt19937 rng(seed);
  // No word fills more than this many of the levels (short common words would otherwise be
  // on a fifth of the boards), and the first levels take only words everybody knows.
  const int maxUses = std::max(2, static_cast<int>(static_cast<double>(count) * kMaxAnswerShare));
  LetterIndex letters;
  std::vector<PoolWord> pool;
  pool.reserve(words.common.size());
  for (const auto& w : words.common) {
    PoolWord p;
    p.word = w;
    p.rank = words.rank.at(w);
    p.key = PreferenceKey(words, w);
    p.frequent = p.rank < kFrequentRanks;
    for (char16_t c : w) {
      int i = letters.Of(c);
      ++p.counts[static_cast<size_t>(i)];
      p.mask |= std::uint64_t{1} << i;
    }
    pool.push_back(std::move(p));
  }
  std::stable_sort(pool.begin(), pool.end(), [](const PoolWord& a, const PoolWord& b) { return a.key < b.key; });
  std::array<std::vector<size_t>, kMaxWordLength + 1> byLength;
  for (size_t i = 0; i < pool.size(); ++i) byLength[pool[i].word.size()].push_back(i);
  std::array<std::vector<char>, kMaxWordLength + 1> consumed;
  for (size_t n = 0; n <= kMaxWordLength; ++n) consumed[n].assign(byLength[n].size(), 0);
  std::array<size_t, kMaxWordLength + 1> firstFree{};
  std::map<size_t, std::vector<size_t>> subsCache;
  std::unordered_set<std::u16string> usedKeys;
  bool firstDailyWheels = true;
  std::vector<int> uses(pool.size(), 0);     // journey levels each word is an answer of
  std::vector<char> covered(pool.size(), 0);  // spelt by some wheel made so far
  std::unordered_map<std::u16string, size_t> poolIndex;
  for (size_t i = 0; i < pool.size(); ++i) poolIndex.emplace(pool[i].word, i);

  auto subWords = [&](const PoolWord& base) {
    std::vector<size_t> out;
    for (size_t i = 0; i < pool.size(); ++i)
      if (!pool[i].synthetic && pool[i].word.size() <= base.word.size() && Contains(base, pool[i])) out.push_back(i);
    return out;
  };

  const std::vector<int> plan = PlanWheelSizes(count, [&] {
    // How many levels each wheel size can give: bases with enough answers and letter sets
    // of their own.
    std::array<int, kMaxWordLength + 1> supply{};
    for (size_t n = 3; n <= kMaxWordLength; ++n) {
      std::unordered_set<std::u16string> keys;
      for (size_t bi : byLength[n]) {
        auto it = subsCache.emplace(bi, subWords(pool[bi])).first;
        if (it->second.size() >= MinAnswers(static_cast<int>(n)) && keys.insert(LetterKey(pool[bi].word)).second)
          ++supply[n];
      }
    }
    return supply;
  }());

  // The daily puzzles' wheels, once the journey has taken its bases: the words it left, then
  // a word with one letter more (its letter set is then new), the fullest of frequent words
  // first.
  auto addDailyWheels = [&] {
    std::array<int, kLetterSlots> letterUse{};
    for (const auto& p : pool)
      for (size_t i = 0; i < kLetterSlots; ++i) letterUse[i] += p.counts[i];
    std::vector<int> common;
    for (int i = 0; i < static_cast<int>(kLetterSlots); ++i)
      if (letterUse[static_cast<size_t>(i)] > 0) common.push_back(i);
    std::stable_sort(common.begin(), common.end(), [&](int a, int b) { return letterUse[static_cast<size_t>(a)] > letterUse[static_cast<size_t>(b)]; });
    if (common.size() > kDailyLetterChoices) common.resize(kDailyLetterChoices);
    std::u16string letterOf(kLetterSlots, u'\0');
    for (const auto& p : pool)
      for (size_t k = 0; k < p.word.size(); ++k) letterOf[static_cast<size_t>(letters.Of(p.word[k]))] = p.word[k];
    for (int n = kDailyMinLetters; n <= static_cast<int>(kMaxWordLength); ++n) {
      struct Wheel {
        PoolWord word;
        std::vector<size_t> subs;
        size_t frequent = 0;
      };
      std::vector<Wheel> wheels;
      std::unordered_set<std::u16string> keys;
      size_t bases = 0;
      for (size_t bi : byLength[static_cast<size_t>(n - 1)]) {
        if (++bases > kDailyBasesPerSize) break;
        for (int c : common) {
          Wheel w;
          w.word = pool[bi];
          w.word.synthetic = true;
          w.word.frequent = false;
          w.word.word.push_back(letterOf[static_cast<size_t>(c)]);
          ++w.word.counts[static_cast<size_t>(c)];
          w.word.mask |= std::uint64_t{1} << c;
          const std::u16string key = LetterKey(w.word.word);
          if (usedKeys.count(key) || !keys.insert(key).second) continue;
          w.subs = subWords(w.word);
          if (w.subs.size() < kDailyFewestAnswers) continue;
          for (size_t sub : w.subs) w.frequent += pool[sub].frequent;
          wheels.push_back(std::move(w));
        }
      }
      std::stable_sort(wheels.begin(), wheels.end(), [](const Wheel& a, const Wheel& b) { return a.frequent > b.frequent; });
      for (auto& w : wheels) {
        pool.push_back(std::move(w.word));
        subsCache.emplace(pool.size() - 1, std::move(w.subs));
        byLength[static_cast<size_t>(n)].push_back(pool.size() - 1);
        consumed[static_cast<size_t>(n)].push_back(0);
      }
    }
  };

  std::vector<LevelSpec> levels;
  // The journey's levels first, then the daily puzzles from what it left: the journey stays
  // the same with or without them, and no daily shares a letter set with it.
  const int dailyCount = dailies ? dailies->count : 0;
  for (int ordinal = 1; ordinal <= count + dailyCount; ++ordinal) {
    const bool daily = ordinal > count;
    DailySize size;
    if (daily) {
      if (levels.empty()) break;
      if (dailies->levels.empty() && firstDailyWheels) {
        firstDailyWheels = false;
        addDailyWheels();
      }
      // Day k beside journey level k + 1 (the last one past the journey's end).
      const LevelSpec& same = levels[std::min(static_cast<size_t>(ordinal - count), levels.size()) - 1];
      size = DailySizeBeside(static_cast<int>(same.letters.size()), same.answers.size());
    }
    const int want = daily ? size.letters : plan[static_cast<size_t>(ordinal - 1)];
    bool made = false;
    static const std::vector<int> kJourneyDeltas{0, -1, 1, -2, 2, -3, -4};
    static const std::vector<int> kDailyDeltas{0, 1};
    // The first levels with well-known words only, if they can be made so.
    for (const bool gentle : {!daily && ordinal <= words.gentleLevels, false}) {
    if (made) break;
    auto tooRare = [&](size_t i) { return gentle && pool[i].rank >= kGentleRank; };
    for (int delta : daily ? kDailyDeltas : kJourneyDeltas) {
      const int n = want + delta;
      if (n < 3 || n > static_cast<int>(kMaxWordLength)) continue;
      const size_t target = daily ? size.target : TargetAnswers(ordinal, n);
      const size_t fewest = daily ? (delta == 0 ? size.fewest : size.fewestWider) : MinAnswers(n);
      auto& list = byLength[static_cast<size_t>(n)];
      auto& gone = consumed[static_cast<size_t>(n)];
      auto& first = firstFree[static_cast<size_t>(n)];
      while (!made) {
        // Look some words ahead and take the one that gives the fullest level of frequent
        // words; the others stay for the next levels, so the early levels get the bases with
        // the most common words.
        struct Choice {
          size_t j;
          const std::vector<size_t>* subs;
          size_t score = 0, fresh = 0, size = 0;
        };
        std::vector<Choice> window;
        const size_t ahead = daily ? kDailyWindow : kWindow;
        while (first < list.size() && gone[first]) ++first;
        for (size_t j = first; j < list.size() && window.size() < ahead; ++j) {
          if (gone[j]) continue;
          size_t bi = list[j];
          if (usedKeys.count(LetterKey(pool[bi].word)) || (bi < uses.size() && uses[bi] >= maxUses)) {
            gone[j] = 1;
            continue;
          }
          if (tooRare(bi)) continue;  // kept for a later level
          auto it = subsCache.find(bi);
          if (it == subsCache.end()) it = subsCache.emplace(bi, subWords(pool[bi])).first;
          if (it->second.size() < fewest) {
            // A daily that needs more answers than the one before may still take it.
            if (!daily) gone[j] = 1;
            continue;
          }
          // The fullest level of frequent words first (a frequent word no wheel held yet
          // counts as half a frequent answer more), then the one that lets the player meet the
          // most frequent words no wheel held yet, then the fullest level.
          Choice c{j, &it->second};
          size_t frequent = 0;
          for (size_t sub : it->second) {
            frequent += pool[sub].frequent;
            c.fresh += pool[sub].frequent && !covered[sub];
          }
          c.score = 2 * std::min(frequent, target) + std::min<size_t>(c.fresh, 2);
          c.size = std::min(it->second.size(), target + 3);
          window.push_back(c);
        }
        if (window.empty()) break;
        std::stable_sort(window.begin(), window.end(), [&](const Choice& a, const Choice& b) {
          // The daily puzzles come after the journey and are full of frequent words either
          // way: they take first the wheels that let the player meet the most frequent words
          // no wheel held yet.
          if (daily && a.fresh != b.fresh) return a.fresh > b.fresh;
          if (a.score != b.score) return a.score > b.score;
          if (a.fresh != b.fresh) return a.fresh > b.fresh;
          return a.size > b.size;
        });
        for (const Choice& choice : window) {
          if (made) break;
          const size_t j = choice.j;
          gone[j] = 1;
          const size_t bi = list[j];
          const auto& subs = *choice.subs;
          const PoolWord& base = pool[bi];
          // The base word, then the most common of the others (the frequent ones first).
          std::vector<size_t> others;
          for (size_t s : subs)
            if (s != bi) others.push_back(s);
          std::sort(others.begin(), others.end(), [&](size_t a, size_t b) { return pool[a].key < pool[b].key; });
          // One form of a word per level: a word that only adds an ending to another answer
          // (plan, plans; zaman, zamanı) makes a dull board.
          std::vector<size_t> picked;
          std::vector<const std::u16string*> chosen;
          if (!base.synthetic) chosen.push_back(&base.word);
          size_t frequentPicked = 0, rarePicked = 0;
          for (size_t s : others) {
            // A short list: the layout tries them most common first and keeps what fits, and a
            // wide choice only lets rarer words in.
            if (picked.size() >= target + 2) break;
            if (pool[s].rank >= words.longerListFrom || uses[s] >= maxUses || tooRare(s)) continue;
            const auto& w = pool[s].word;
            if (std::any_of(chosen.begin(), chosen.end(), [&](const std::u16string* c) { return SameWordFamily(*c, w); }))
              continue;
            if (!pool[s].frequent) {
              const size_t ahead = frequentPicked + (base.synthetic ? 0 : 1);
              const size_t needed = fewest > ahead ? fewest - ahead : 0;
              if (rarePicked >= needed + static_cast<size_t>(std::max(0, words.rareAnswers))) break;
              ++rarePicked;
            } else {
              ++frequentPicked;
            }
            picked.push_back(s);
            chosen.push_back(&w);
          }
          others = std::move(picked);
          std::vector<std::u16string> candidates;
          if (!base.synthetic) candidates.push_back(base.word);
          for (size_t s : others) candidates.push_back(pool[s].word);
          // The crossword starts from its first word: a made-up wheel's longest word.
          if (base.synthetic && !candidates.empty())
            std::stable_partition(candidates.begin(), candidates.end(), [&](const std::u16string& w) {
              return w.size() == std::max_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
                                   return a.size() < b.size();
                                 })->size();
            });
          CrosswordLimits limits;
          // A board a little wider than the longest word and no higher than it is long.
          limits.maxX = std::min(11, n + 2);
          limits.maxY = std::min(9, n);
          Crossword cw = BuildCrossword(candidates, target, limits, rng, 20);
          if (cw.words.size() < fewest) continue;
          LevelSpec level;
          // Board order: top to bottom, left to right, across before down.
          std::vector<size_t> order(cw.words.size());
          for (size_t i = 0; i < order.size(); ++i) order[i] = i;
          std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const auto& p = cw.places[a];
            const auto& q = cw.places[b];
            return std::make_tuple(p.y, p.x, p.vertical) < std::make_tuple(q.y, q.x, q.vertical);
          });
          for (size_t i : order) {
            level.answers.push_back(cw.words[i]);
            level.places.push_back(cw.places[i]);
          }
          level.numX = cw.numX;
          level.numY = cw.numY;
          level.crossings = cw.crossings;
          level.cells = cw.cells;
          // The wheel: a shuffle in which no answer reads straight around.
          std::u16string wheel = base.word;
          std::u16string bestWheel;
          for (int t = 0; t < 400; ++t) {
            ShuffleSame(wheel.begin(), wheel.end(), rng);
            // Three letters all touch each other, so some answer always reads around; the
            // wheel at least does not start with one.
            bool ok = n == 3 ? std::find(level.answers.begin(), level.answers.end(), wheel) == level.answers.end()
                             : !ReadsAroundWheel(wheel, level.answers);
            if (ok) {
              bestWheel = wheel;
              break;
            }
          }
          if (bestWheel.empty()) continue;
          level.letters = bestWheel;
          usedKeys.insert(LetterKey(base.word));
          if (!daily)
            for (const auto& a : level.answers)
              if (auto it = poolIndex.find(a); it != poolIndex.end()) ++uses[it->second];
          for (size_t sub : subs) covered[sub] = 1;
          (daily ? dailies->levels : levels).push_back(std::move(level));
          made = true;
        }
      }
      if (made) break;
    }
    }
    if (!made) {
      if (daily) break;
      ordinal = count;  // the words ran out for the journey: on to the dailies
    }
  }
  // Levels of the same wheel size and number of answers can trade places without changing the
  // curve: the ones with the most frequent answers go first, where most players are.
  std::unordered_set<std::u16string> frequentWords;
  for (const auto& p : pool)
    if (p.frequent) frequentWords.insert(p.word);
  auto frequentAnswers = [&](const LevelSpec& l) {
    return std::count_if(l.answers.begin(), l.answers.end(), [&](const std::u16string& a) { return frequentWords.count(a) > 0; });
  };
  // The first levels keep their places: they were made of well-known words on purpose.
  std::map<std::pair<size_t, size_t>, std::vector<size_t>> sameShape;
  std::vector<LevelSpec> ordered(levels.size());
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i < static_cast<size_t>(std::max(0, words.gentleLevels))) ordered[i] = std::move(levels[i]);
    else sameShape[{levels[i].letters.size(), levels[i].answers.size()}].push_back(i);
  }
  for (const auto& [shape, places] : sameShape) {
    std::vector<size_t> byQuality = places;
    std::stable_sort(byQuality.begin(), byQuality.end(),
                     [&](size_t a, size_t b) { return frequentAnswers(levels[a]) > frequentAnswers(levels[b]); });
    for (size_t k = 0; k < places.size(); ++k) ordered[places[k]] = std::move(levels[byQuality[k]]);
  }
  return ordered;
}

std::vector<std::u16string> FormableWords(const WordData& words, const std::vector<LevelSpec>& levels) {
  std::unordered_set<std::u16string> keys;
  for (const auto& level : levels) {
    std::u16string sorted = LetterKey(level.letters);
    // Distinct letters with their counts; every sub-multiset of two letters or more.
    std::vector<std::pair<char16_t, int>> groups;
    for (char16_t c : sorted) {
      if (!groups.empty() && groups.back().first == c) ++groups.back().second;
      else groups.emplace_back(c, 1);
    }
    std::u16string cur;
    auto rec = [&](auto&& self, size_t g) -> void {
      if (g == groups.size()) {
        if (cur.size() >= 2) keys.insert(cur);
        return;
      }
      size_t before = cur.size();
      for (int k = 0; k <= groups[g].second; ++k) {
        if (k) cur.push_back(groups[g].first);
        self(self, g + 1);
      }
      cur.resize(before);
    };
    rec(rec, 0);
  }
  std::vector<std::u16string> out;
  for (const auto& w : words.valid)
    if (keys.count(LetterKey(w))) out.push_back(w);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace wf::levelgen
