/*
 * Lays words out as a crossword by repeated greedy attempts and keeps the best. BuildCrossword
 * gives each attempt an order of the candidates; RunAttempt puts the first word in the middle of a
 * large Grid, then adds further words where Fits allows them and the score is highest, while Place
 * records letters, directions and bounds. Each result is shifted to start at (0, 0) and compared,
 * and the winner is turned if it is taller than wide. CheckCrossword judges a layout from its
 * words and positions alone, sharing no state with the search.
 */
#include "tools/levelgen/crossword.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <sstream>

#include "tools/levelgen/text.h"

namespace wf::levelgen {

namespace {

// The board is wider than high: cells are limited by whichever of the two runs out first.
constexpr double kBoardAspect = 1.25;

// The first cell in a line counts 1.0 and each further one 0.8. A board of 10 by 8 gives max(8.2 /
// 1.25, 6.6) = max(6.56, 6.6) = 6.6, so there both directions are nearly used up together.
double SpanOf(int nx, int ny) {
  return std::max((0.8 * nx + 0.2) / kBoardAspect, 0.8 * ny + 0.2);
}

// Much larger than the default limits, because words may grow from the middle to any side before
// the layout is shifted to (0, 0).
constexpr int kCanvas = 48;

struct Grid {
  std::array<std::array<char16_t, kCanvas>, kCanvas> letter{};
  // Kept apart from the letters so that a second word in the same direction can be refused even
  // where its letters agree.
  std::array<std::array<std::uint8_t, kCanvas>, kCanvas> used{};  // bit 1 across, bit 2 down
  // Bounds of the letters laid so far. They start inverted, so the first Place sets all four.
  int minX = kCanvas, minY = kCanvas, maxX = -1, maxY = -1;
  int crossings = 0;
  int cells = 0;

  char16_t At(int x, int y) const {
    // Outside counts as empty, so neighbour tests need no bounds check of their own.
    if (x < 0 || y < 0 || x >= kCanvas || y >= kCanvas) return 0;
    return letter[y][x];
  }
};

struct Candidate {
  int x, y;
  bool vertical;
  int crossings;
  double score;
};

// Whether the word fits at (x, y); returns the number of crossings, or -1.
int Fits(const Grid& g, const std::u16string& w, int x, int y, bool vertical) {
  const int dx = vertical ? 0 : 1, dy = vertical ? 1 : 0;
  const int L = static_cast<int>(w.size());
  const int ex = x + dx * (L - 1), ey = y + dy * (L - 1);
  // Keeps a free border one cell wide, so words start at 1 or later and end at 46 or earlier.
  if (x < 1 || y < 1 || ex >= kCanvas - 1 || ey >= kCanvas - 1) return -1;
  if (g.At(x - dx, y - dy) || g.At(ex + dx, ey + dy)) return -1;
  const std::uint8_t bit = vertical ? 2 : 1;
  int crossings = 0;
  for (int k = 0; k < L; ++k) {
    int cx = x + dx * k, cy = y + dy * k;
    char16_t c = g.letter[cy][cx];
    if (c) {
      // A shared cell needs the same letter and a word of the other direction only.
      if (c != w[k] || (g.used[cy][cx] & bit)) return -1;
      ++crossings;
    } else if (g.At(cx - dy, cy - dx) || g.At(cx + dy, cy + dx)) {
      // Swapping dx and dy gives the two neighbours across the word: above and below for an across
      // word. They matter only at newly filled cells; at a crossing they belong to the crossed
      // word.
      return -1;
    }
  }
  // A word laid entirely over letters already there would be a second copy of a run.
  if (crossings == L) return -1;
  // May be 0 for a word that touches nothing; RunAttempt refuses that to keep the board connected.
  return crossings;
}

// Writes without any test, so the position must come from Fits or, for the first word, from the
// centring in RunAttempt.
void Place(Grid& g, const std::u16string& w, int x, int y, bool vertical, int crossings) {
  const int dx = vertical ? 0 : 1, dy = vertical ? 1 : 0;
  const std::uint8_t bit = vertical ? 2 : 1;
  for (int k = 0; k < static_cast<int>(w.size()); ++k) {
    int cx = x + dx * k, cy = y + dy * k;
    // A crossing cell already has its letter and is not counted again.
    if (!g.letter[cy][cx]) ++g.cells;
    g.letter[cy][cx] = w[k];
    g.used[cy][cx] |= bit;
    g.minX = std::min(g.minX, cx);
    g.maxX = std::max(g.maxX, cx);
    g.minY = std::min(g.minY, cy);
    g.maxY = std::max(g.maxY, cy);
  }
  g.crossings += crossings;
}

struct Attempt {
  Grid grid;
  std::vector<std::u16string> words;
  std::vector<Placement> places;  // canvas coordinates
};

Attempt RunAttempt(const std::vector<std::u16string>& order, size_t target,
                   const CrosswordLimits& limits, std::mt19937& rng, double jitter) {
  Attempt a;
  const auto& first = order[0];
  // The first word goes through neither Fits nor the limits, so it must fit both by its own
  // length.
  int x0 = kCanvas / 2 - static_cast<int>(first.size()) / 2, y0 = kCanvas / 2;
  Place(a.grid, first, x0, y0, false, 0);
  a.words.push_back(first);
  a.places.push_back({x0, y0, false});
  for (size_t i = 1; i < order.size() && a.words.size() < target; ++i) {
    const auto& w = order[i];
    const int L = static_cast<int>(w.size());
    std::vector<Candidate> found;
    // Every filled cell is tried as a crossing with each equal letter of the word. A spot with two
    // crossings is therefore found twice, each time with its own random share.
    for (int cy = a.grid.minY; cy <= a.grid.maxY; ++cy) {
      for (int cx = a.grid.minX; cx <= a.grid.maxX; ++cx) {
        char16_t c = a.grid.letter[cy][cx];
        if (!c) continue;
        for (int k = 0; k < L; ++k) {
          if (w[k] != c) continue;
          for (bool vertical : {false, true}) {
            if (a.grid.used[cy][cx] & (vertical ? 2 : 1)) continue;
            // Steps back k cells from the crossing to where the word starts.
            int x = vertical ? cx : cx - k, y = vertical ? cy - k : cy;
            int cr = Fits(a.grid, w, x, y, vertical);
            if (cr <= 0) continue;
            int ex = x + (vertical ? 0 : L - 1), ey = y + (vertical ? L - 1 : 0);
            int nx = std::max(a.grid.maxX, ex) - std::min(a.grid.minX, x) + 1;
            int ny = std::max(a.grid.maxY, ey) - std::min(a.grid.minY, y) + 1;
            if (nx > limits.maxX || ny > limits.maxY) continue;
            // Crossings earn 3 each and board size costs 4 per unit of span. Going from 5 by 4
            // (span 3.4) to 5 by 5 (span 4.2) costs 3.2, just more than one crossing earns. The
            // random number is drawn even when jitter is 0, so skipping it would change every
            // later layout.
            double score = cr * 3.0 - SpanOf(nx, ny) * 4.0 + jitter * UnitRandom(rng);
            found.push_back({x, y, vertical, cr, score});
          }
        }
      }
    }
    // A word without a place is dropped for this attempt and not retried, so the result may hold
    // fewer than target words.
    if (found.empty()) continue;
    // Lowest position wins ties, so the choice never depends on anything but the scores.
    auto best = std::max_element(found.begin(), found.end(), [](const Candidate& p, const Candidate& q) {
      // The comparison orders worse before better: on equal scores the upper row wins, then the
      // left column, then across before down.
      if (p.score != q.score) return p.score < q.score;
      if (p.y != q.y) return p.y > q.y;
      if (p.x != q.x) return p.x > q.x;
      return p.vertical > q.vertical;
    });
    Place(a.grid, w, best->x, best->y, best->vertical, best->crossings);
    a.words.push_back(w);
    a.places.push_back({best->x, best->y, best->vertical});
  }
  return a;
}

}  // namespace

double Crossword::Span() const { return SpanOf(numX, numY); }

Crossword BuildCrossword(const std::vector<std::u16string>& candidates, size_t target,
                         const CrosswordLimits& limits, std::mt19937& rng, int attempts) {
  Crossword best;
  if (candidates.empty() || target == 0) return best;
  bool have = false;
  for (int t = 0; t < attempts; ++t) {
    std::vector<std::u16string> order = candidates;
    double jitter = 0.0;
    if (t > 0) {
      // Keep the first word, loosen the order of the rest more with every attempt.
      std::vector<std::pair<double, size_t>> keyed;
      // With 10 candidates the spread is 5.1 at t = 1 and 13.5 at t = 5. A word can only be
      // overtaken by one whose index is less than the spread higher, so early candidates keep some
      // preference at first.
      const double spread = (1.0 + t * 0.7) * static_cast<double>(candidates.size()) * 0.3;
      for (size_t i = 1; i < candidates.size(); ++i)
        keyed.emplace_back(static_cast<double>(i) + UnitRandom(rng) * spread, i);
      std::sort(keyed.begin(), keyed.end());
      for (size_t i = 0; i < keyed.size(); ++i) order[i + 1] = candidates[keyed[i].second];
      jitter = 2.0;
    }
    Attempt a = RunAttempt(order, target, limits, rng, jitter);
    Crossword c;
    c.words = a.words;
    c.numX = a.grid.maxX - a.grid.minX + 1;
    c.numY = a.grid.maxY - a.grid.minY + 1;
    c.crossings = a.grid.crossings;
    c.cells = a.grid.cells;
    for (const auto& p : a.places) c.places.push_back({p.x - a.grid.minX, p.y - a.grid.minY, p.vertical});
    // Compared from left to right: more words win first, then a smaller span (hence the minus
    // sign), then more crossings, then a fuller board.
    auto key = [](const Crossword& k) {
      return std::make_tuple(k.words.size(), -k.Span(), k.crossings, k.Fill());
    };
    // The strict comparison keeps the earlier attempt on a tie.
    if (!have || key(c) > key(best)) {
      best = std::move(c);
      have = true;
    }
  }
  // A layout as wide as high or wider reads better on the board: flip a tall one.
  if (best.numY > best.numX) {
    // Swapping x and y for all words keeps every crossing and gap. The first word, laid across,
    // then runs down.
    for (auto& p : best.places) {
      std::swap(p.x, p.y);
      p.vertical = !p.vertical;
    }
    std::swap(best.numX, best.numY);
  }
  return best;
}

std::string CheckCrossword(const std::vector<std::u16string>& words,
                           const std::vector<Placement>& places, int numX, int numY) {
  if (words.size() != places.size()) return "one position per answer expected";
  if (numX <= 0 || numY <= 0) return "empty grid";
  std::vector<char16_t> cell(static_cast<size_t>(numX * numY), 0);
  // Lets the connection test below join each word to another one in the same cell.
  std::vector<int> owner(cell.size(), -1);  // first word through the cell
  std::vector<std::uint8_t> used(cell.size(), 0);
  auto idx = [&](int x, int y) { return static_cast<size_t>(y * numX + x); };
  for (size_t i = 0; i < words.size(); ++i) {
    const auto& w = words[i];
    const auto& p = places[i];
    if (w.empty()) return "empty answer";
    int dx = p.vertical ? 0 : 1, dy = p.vertical ? 1 : 0;
    for (int k = 0; k < static_cast<int>(w.size()); ++k) {
      int x = p.x + dx * k, y = p.y + dy * k;
      // The later passes index cells without a bounds test and rely on this one.
      if (x < 0 || y < 0 || x >= numX || y >= numY)
        return "answer " + std::to_string(i) + " leaves the grid";
      auto& c = cell[idx(x, y)];
      if (c && c != w[k]) return "answers disagree at " + std::to_string(x) + "," + std::to_string(y);
      std::uint8_t bit = p.vertical ? 2 : 1;
      if (used[idx(x, y)] & bit) return "two answers overlap on one line at " + std::to_string(x) + "," + std::to_string(y);
      used[idx(x, y)] |= bit;
      c = w[k];
      if (owner[idx(x, y)] < 0) owner[idx(x, y)] = static_cast<int>(i);
    }
  }
  // Every maximal run of letters across and down is one answer (or a single letter), which
  // rules out answers touching end to end and parallel answers side by side.
  std::map<std::tuple<int, int, bool>, size_t> starts;
  // Maps start cell and direction to the answer, for the run scan below.
  for (size_t i = 0; i < words.size(); ++i) {
    auto key = std::make_tuple(places[i].x, places[i].y, places[i].vertical);
    if (starts.count(key)) return "two answers start at one cell in one direction";
    starts[key] = i;
  }
  for (bool vertical : {false, true}) {
    // Rows are scanned first, then columns; o picks the line and k walks along it.
    int outer = vertical ? numX : numY, inner = vertical ? numY : numX;
    for (int o = 0; o < outer; ++o) {
      int k = 0;
      while (k < inner) {
        auto at = [&](int j) { return vertical ? cell[idx(o, j)] : cell[idx(j, o)]; };
        if (!at(k)) {
          ++k;
          continue;
        }
        int s = k;
        while (k < inner && at(k)) ++k;
        int len = k - s;
        // A lone letter is normally part of an answer in the other direction.
        if (len < 2) continue;
        int x = vertical ? o : s, y = vertical ? s : o;
        // CAR directly followed by PET makes a run of 6 at the start of CAR, whose length is 3, so
        // it is refused. Two across answers side by side make runs of 2 down where no down answer
        // starts.
        auto it = starts.find(std::make_tuple(x, y, vertical));
        if (it == starts.end() || static_cast<int>(words[it->second].size()) != len)
          return std::string("a run of ") + std::to_string(len) + " letters at " + std::to_string(x) +
                 "," + std::to_string(y) + (vertical ? " down" : " across") + " is not one answer";
      }
    }
  }
  // Connected: flood over the answers through shared cells.
  std::vector<int> parent(words.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int a) {
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
  };
  for (size_t i = 0; i < words.size(); ++i) {
    int dx = places[i].vertical ? 0 : 1, dy = places[i].vertical ? 1 : 0;
    for (int k = 0; k < static_cast<int>(words[i].size()); ++k) {
      // The overlap test above leaves at most one across and one down answer in a cell, so joining
      // with the first owner covers every crossing.
      int o = owner[idx(places[i].x + dx * k, places[i].y + dy * k)];
      parent[find(static_cast<int>(i))] = find(o);
    }
  }
  for (size_t i = 1; i < words.size(); ++i)
    if (find(static_cast<int>(i)) != find(0)) return "the board is not connected";
  return "";
}

std::string RenderCrossword(const std::vector<std::u16string>& words,
                            const std::vector<Placement>& places, int numX, int numY) {
  std::vector<std::u16string> rows(static_cast<size_t>(numY), std::u16string(static_cast<size_t>(numX), u'.'));
  for (size_t i = 0; i < words.size() && i < places.size(); ++i) {
    int dx = places[i].vertical ? 0 : 1, dy = places[i].vertical ? 1 : 0;
    for (int k = 0; k < static_cast<int>(words[i].size()); ++k) {
      int x = places[i].x + dx * k, y = places[i].y + dy * k;
      // Letters outside the grid are skipped, so a layout that CheckCrossword refuses can still be
      // printed for inspection.
      if (x >= 0 && y >= 0 && x < numX && y < numY) rows[y][x] = words[i][k];
    }
  }
  std::string out;
  for (const auto& r : rows) {
    for (char16_t c : r) {
      out += Utf16ToUtf8(std::u16string(1, c));
      out += ' ';
    }
    out += '\n';
  }
  return out;
}

}  // namespace wf::levelgen
