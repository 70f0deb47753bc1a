/*
 * Draws the chosen landmark pictures as small labelled tiles on one sheet and writes it as a PNG.
 * WriteContactSheet first walks the world table to pick pictures and number them, then works out
 * the sheet size from their count. Worker threads paint or decode each picture and shrink it into
 * its own slot of a tile list. Once they have all joined, the calling thread alone copies the
 * tiles onto the sheet, writes the labels with the built-in pixel font and encodes the result.
 * Failures end as a std::runtime_error, including those raised inside a worker.
 */
#include "tools/levelgen/contact_sheet.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/services/images.h"
#include "tools/levelgen/paint.h"
#include "tools/levelgen/world.h"

namespace wf::levelgen {

namespace {

namespace fs = std::filesystem;

// A small 5 x 7 pixel font for the labels: digits, letters (shown in capitals) and _ - . /
const std::map<char, std::array<const char*, 7>>& Glyphs() {
  // Built on the first call and kept. Each glyph is seven rows from top to bottom, five characters
  // wide, where '#' is ink and a space leaves the background.
  static const std::map<char, std::array<const char*, 7>> g = {
      {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
      {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
      {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
      {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
      {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
      {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
      {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
      {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
      {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
      {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
      {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
      {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
      {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
      {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
      {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
      {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
      {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
      {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
      {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
      {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
      {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
      {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
      {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
      {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
      {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
      {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
      {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
      {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
      {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
      {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
      {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
      {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
      {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
      {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
      {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
  };
  return g;
}

// (x, y) is the top left corner of the first character. Each character advances 6 * scale pixels,
// five for the glyph and one of spacing, and a character without a glyph still advances, leaving a
// blank. Only red, green and blue are written, so the image must already be opaque.
void Text(eng::Pixels& img, int x, int y, const std::string& text, int scale, std::uint8_t ink) {
  for (char ch : text) {
    char c = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    auto it = Glyphs().find(c);
    if (it != Glyphs().end()) {
      for (int r = 0; r < 7; ++r)
        for (int col = 0; col < 5; ++col) {
          if (it->second[static_cast<std::size_t>(r)][col] != '#') continue;
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
              const int px = x + col * scale + dx, py = y + r * scale + dy;
              // Pixels are written straight through the pointer from At, so a label that runs past
              // an edge is clipped here.
              if (px < 0 || py < 0 || px >= img.width || py >= img.height) continue;
              std::uint8_t* o = img.At(px, py);
              o[0] = o[1] = o[2] = ink;
            }
        }
    }
    x += 6 * scale;
  }
}

std::vector<std::uint8_t> Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The statics folder of a content folder, its server/ folder or a server root.
fs::path StaticsOf(const fs::path& from) {
  // Tried from the outermost layout inwards. The result is the folder that holds countries, not
  // countries itself, because the landmarks' url() is appended to it.
  for (const fs::path& p : {from / "server" / "statics", from / "statics", from})
    if (fs::is_directory(p / "countries")) return p;
  throw std::runtime_error(from.string() + ": no statics/countries folder with landmark pictures");
}

}  // namespace

int WriteContactSheet(const ContactSheetOptions& o) {
  struct Item {
    const CountryInfo* country;
    const LandmarkInfo* landmark;
    int chapter;
  };
  std::vector<Item> items;
  // Marks which entries of `only` matched something, so that a misspelt name is reported instead
  // of quietly missing from the sheet.
  std::vector<bool> used(o.only.size(), false);
  int chapter = 0;
  for (const auto& c : World())
    for (const auto& l : c.landmarks) {
      // Counted before the filter, so a label keeps the landmark's place in the whole journey:
      // asking for just the fifth landmark still labels it 5.
      ++chapter;
      bool take = o.only.empty();
      // Runs through the whole list without stopping at a match. When a country and one of its
      // landmarks are both listed, both get marked as used, yet the picture is added once.
      for (std::size_t i = 0; i < o.only.size(); ++i)
        if (o.only[i] == l.file || o.only[i] == c.id) take = used[i] = true;
      if (take) items.push_back({&c, &l, chapter});
    }
  for (std::size_t i = 0; i < o.only.size(); ++i)
    if (!used[i]) throw std::runtime_error("contact sheet: " + o.only[i] + " is no landmark or country");
  if (items.empty()) throw std::runtime_error("contact sheet: no pictures");

  const int cols = std::clamp(o.columns, 1, 100);
  // With the defaults, a 135 wide tile of a 9:16 picture is 240 high, the font scale is 1 and the
  // label strip takes 7 + 6 = 13 pixels. The lower bound keeps room for four characters of label.
  const int tw = std::clamp(o.tileWidth, 27, 1080);
  const int th = tw * kPictureHeight / kPictureWidth;
  const int scale = std::max(1, tw / 90);
  const int label = 7 * scale + 6;
  const int gap = 4;
  // Rounded up so that a part-filled last row gets its space: 41 pictures in 20 columns give (41 +
  // 19) / 20 = 3 rows.
  const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
  eng::Pixels sheet = eng::Pixels::Make(gap + cols * (tw + gap), gap + rows * (th + label + gap));
  // A near-white, fully opaque background; it shows in the gaps, behind the labels and in unfilled
  // places of the last row.
  for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
    sheet.rgba[i] = sheet.rgba[i + 1] = sheet.rgba[i + 2] = 250;
    sheet.rgba[i + 3] = 255;
  }
  const fs::path statics = o.from.empty() ? fs::path() : StaticsOf(o.from);

  std::vector<eng::Pixels> tiles(items.size());
  // Hands each index to exactly one worker. The workers write to different elements of `tiles`,
  // which is never resized while they run, so no lock is needed.
  std::atomic<std::size_t> next{0};
  std::string failure;
  std::atomic<bool> failed{false};
  auto work = [&] {
    // `failed` is tested before an index is claimed, so after one failure the other workers finish
    // the picture in hand and stop.
    for (std::size_t i; !failed && (i = next.fetch_add(1)) < items.size();) {
      try {
        const Item& it = items[i];
        eng::Pixels picture;
        if (o.from.empty()) {
          picture = PaintLandmark(*it.country, *it.landmark, kPictureWidth, kPictureHeight);
        } else {
          std::string error;
          auto decoded = eng::Images::Decode(Read(statics / it.landmark->url()), &error);
          if (!decoded) throw std::runtime_error(it.landmark->url() + ": " + error);
          picture = std::move(*decoded);
        }
        // Shrunk in halves first, so that the small tile averages the picture.
        while (picture.width >= tw * 2) picture = eng::Images::Scale(picture, picture.width / 2, picture.height / 2);
        // A 1080 wide picture and a 135 wide tile go 1080, 540, 270, 135. Halving may leave
        // another size, so this last step sets exactly tw by th, which the row copy below relies
        // on.
        tiles[i] = eng::Images::Scale(picture, tw, th);
      } catch (const std::exception& e) {
        // An exception leaving a thread's function would end the program, so it is kept as text.
        // The exchange lets only the first failing worker write `failure`.
        if (!failed.exchange(true)) failure = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too; a thread count of 1 or less starts no extra
  // thread.
  for (int t = 1; t < std::clamp(o.threads, 1, 64); ++t) pool.emplace_back(work);
  work();
  // After the joins, `failure` and the tiles can be read without further synchronisation.
  for (auto& t : pool) t.join();
  if (failed) throw std::runtime_error("contact sheet: " + failure);

  for (std::size_t i = 0; i < items.size(); ++i) {
    // Tiles fill row by row. With the defaults, index 21 is column 1 of row 1: x0 = 4 + 139 = 143
    // and y0 = 4 + 257 = 261.
    const int x0 = gap + static_cast<int>(i % static_cast<std::size_t>(cols)) * (tw + gap);
    const int y0 = gap + static_cast<int>(i / static_cast<std::size_t>(cols)) * (th + label + gap);
    for (int y = 0; y < th; ++y) std::copy_n(tiles[i].At(0, y), tw * 4, sheet.At(x0, y0 + y));
    std::string name = std::to_string(items[i].chapter) + " " + items[i].landmark->file;
    // Cuts the label to the tile's width so it doesn't run into its neighbour: 135 / 6 = 22
    // characters at scale 1.
    const std::size_t fits = static_cast<std::size_t>(std::max(1, tw / (6 * scale)));
    if (name.size() > fits) name.resize(fits);
    Text(sheet, x0, y0 + th + 3, name, scale, 40);
  }
  std::string error;
  auto png = eng::Images::EncodePng(sheet, &error);
  if (!png) throw std::runtime_error("contact sheet: " + error);
  if (fs::path(o.out).has_parent_path()) fs::create_directories(fs::path(o.out).parent_path());
  std::ofstream out(o.out, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  if (!out) throw std::runtime_error("contact sheet: cannot write " + o.out);
  return static_cast<int>(items.size());
}

}  // namespace wf::levelgen
