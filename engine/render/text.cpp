#include "engine/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi/fribidi.h>

#include <algorithm>
#include <utility>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/rtl.h"

namespace eng::render {

// ---------------------------------------------------------------------------------------------
// Rich text

RichText ParseRichText(std::string_view text) {
  static constexpr std::string_view kOpen = "<color=";
  static constexpr std::string_view kClose = "</color>";
  RichText out;
  out.plain.reserve(text.size());
  std::vector<std::size_t> open;  // indices into out.spans of the spans still open
  std::size_t i = 0;
  // One pass copies letters to `plain` and drops well-formed tags. "a<color=#FF0000>b</color>c"
  // becomes "abc" with the span [1, 2), because offsets are taken from `plain` as it grows, not
  // from the input.
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::string_view rest = text.substr(i);
      if (rest.starts_with(kOpen)) {
        const std::size_t gt = rest.find('>');
        if (gt != std::string_view::npos) {
          if (auto c = Color::Parse(rest.substr(kOpen.size(), gt - kOpen.size()))) {
            // Spans are stored in opening order and DoLayout paints them in that order, so an
            // inner colour overwrites the one around it.
            open.push_back(out.spans.size());
            out.spans.push_back({out.plain.size(), out.plain.size(), *c});
            i += gt + 1;
            continue;
          }
        }
      } else if (rest.starts_with(kClose)) {
        if (!open.empty()) {
          out.spans[open.back()].end = out.plain.size();
          open.pop_back();
        }
        i += kClose.size();
        continue;
      }
    }
    // A '<' that starts no valid tag also lands here. Copying single bytes keeps longer UTF-8
    // letters whole, since '<' cannot occur inside one.
    out.plain.push_back(text[i]);
    ++i;
  }
  // A span left open runs to the end.
  for (std::size_t s : open) out.spans[s].end = out.plain.size();
  return out;
}

// ---------------------------------------------------------------------------------------------
// Fonts

namespace {

using WidthMap = std::unordered_map<std::string, int>;

struct Face {
  TTF_Font* font = nullptr;
  // The line a text is laid out and fitted in. For most fonts the font's own; for a font of
  // the Arabic script, whose line is drawn much taller than its letters (room for marks a game
  // never shows), the height its letters really take, so that a text of it fits a box at the
  // size a Latin text would.
  int ascent = 0, descent = 0, lineSkip = 0;
  int glyphAscent = 0;       // where the font draws its baseline in a rendered run
  WidthMap widths;           // measured display strings
  WidthMap* kept = nullptr;  // the widths of this face kept in the width file, if one is used
};

// The width file (FontLibrary::UseWidthFile): what one font file at one size and style measured
// for each string, in earlier runs. Read whole or not at all, within these bounds.
constexpr char kWidthMagic[8] = {'W', 'F', 'W', 'I', 'D', 'T', 'H', '1'};
constexpr std::size_t kWidthFileBytes = 4u << 20;
constexpr std::size_t kWidthFileEntries = 60000;
constexpr std::size_t kWidthKeyBytes = 512;
constexpr std::size_t kWidthTextBytes = 4096;

// What a font file is, for the width file: its name, its size, and the checksum and revision
// of its 'head' table (a whole-file hash when it has none).
std::string FontIdentity(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  auto u16 = [&](std::size_t at) { return at + 2 <= bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0; };
  auto u32 = [&](std::size_t at) -> std::uint32_t {
    return at + 4 <= bytes.size() ? static_cast<std::uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 |
                                        bytes[at + 2] << 8 | bytes[at + 3]
                                  : 0;
  };
  char buf[64];
  const int tables = u16(4);
  for (int i = 0; i < tables; ++i) {
    const std::size_t rec = 12 + static_cast<std::size_t>(i) * 16;
    if (rec + 16 > bytes.size()) break;
    if (std::memcmp(bytes.data() + rec, "head", 4) != 0) continue;
    const std::size_t head = u32(rec + 8);
    if (head + 12 > bytes.size()) break;
    std::snprintf(buf, sizeof buf, "|%zu|%08x|%08x", bytes.size(), u32(head + 8), u32(head + 4));
    return name + buf;
  }
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  std::snprintf(buf, sizeof buf, "|%zu|%016llx", bytes.size(), static_cast<unsigned long long>(h));
  return name + buf;
}

// The libraries a width depends on besides the font.
std::string WidthSignature() {
  const SDL_version* ttf = TTF_Linked_Version();
  int fa = 0, fb = 0, fc = 0, ha = 0, hb = 0, hc = 0;
  TTF_GetFreeTypeVersion(&fa, &fb, &fc);
  TTF_GetHarfBuzzVersion(&ha, &hb, &hc);
  char buf[128];
  std::snprintf(buf, sizeof buf, "SDL_ttf %d.%d.%d FreeType %d.%d.%d HarfBuzz %d.%d.%d", ttf ? ttf->major : 0,
                ttf ? ttf->minor : 0, ttf ? ttf->patch : 0, fa, fb, fc, ha, hb, hc);
  return buf;
}

// The letters of Arabic and Persian as they are drawn (their base and shaped forms) and the
// digits: what sets the real height of a line of Arabic script.
constexpr std::pair<char32_t, char32_t> kArabicScriptLetters[] = {
    {0x0621, 0x063A}, {0x0641, 0x064A}, {0x067E, 0x067E}, {0x0686, 0x0686}, {0x0698, 0x0698},
    {0x06A9, 0x06A9}, {0x06AF, 0x06AF}, {0x06CC, 0x06CC}, {0xFE80, 0xFEFC}, {0xFB56, 0xFB59},
    {0xFB7A, 0xFB7D}, {0xFB8A, 0xFB8B}, {0xFB8E, 0xFB95}, {0xFBFC, 0xFBFF}, {0x0660, 0x0669},
    {0x06F0, 0x06F9}, {U'0', U'9'}};

// The top and the depth below the baseline that the Arabic script's letters reach in `font`;
// false for a font without them.
bool ArabicScriptExtent(TTF_Font* font, int& top, int& depth) {
  if (!TTF_GlyphIsProvided32(font, 0x0627)) return false;
  top = 0;
  depth = 0;
  for (const auto& [first, last] : kArabicScriptLetters)
    for (char32_t c = first; c <= last; ++c) {
      if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) continue;
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
      top = std::max(top, maxy);
      depth = std::max(depth, -miny);
    }
  return top > 0;
}

// Where a face's ArabicScriptExtent is kept among its widths: keys that are not UTF-8, so no
// text measured can have them.
const std::string kExtentTopKey = "\xFF" "arabic top";
const std::string kExtentDepthKey = "\xFF" "arabic depth";

// A cache that reaches its limit is emptied completely, which needs no record of use; later calls
// simply measure again.
constexpr std::size_t kWidthCacheLimit = 4096;
constexpr std::size_t kMeasureCacheLimit = 2048;
constexpr int kMaxTextPixels = 4096;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000; }
bool IsHyphen(char32_t c) { return c == U'-' || c == 0x2010; }

}  // namespace

struct FontLibrary::Impl {
  std::filesystem::path folder;
  std::vector<std::unique_ptr<Face>> faces;
  std::map<std::tuple<std::string, bool, int>, int> index;  // -1: could not be opened
  std::vector<std::string> fallbacks{kDefaultFont, kArabicFont};
  std::set<std::string> warned;
  std::map<std::string, std::vector<std::uint8_t>> files;  // font file contents by path
  std::unordered_map<std::string, SizeF> measured;          // recent Measure answers
  std::uint64_t rasterised = 0;
  bool ttfUp = false;
  // The width file: its path (empty: none), the widths it holds by face, whether widths were
  // measured since it was read or written, and how many it holds.
  std::filesystem::path widthFile;
  std::map<std::string, WidthMap> keptWidths;
  std::map<std::string, std::string> identities;  // font file path -> FontIdentity
  bool widthsChanged = false;
  std::size_t keptCount = 0;
  std::uint64_t measuredCount = 0;  // widths asked of the font library

  ~Impl() {
    // Fonts must be closed before TTF_Quit and while `files` still holds their data. This body
    // runs before the members are destroyed, which gives that order.
    for (auto& f : faces)
      if (f->font) TTF_CloseFont(f->font);
    faces.clear();
    if (ttfUp) TTF_Quit();
  }

  // Faces are opened by whole pixel size: 15.6 and 16.2 share the face of size 16, and 0 becomes
  // 1.
  static int PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
  }

  void WarnOnce(const std::string& message) {
    if (warned.insert(message).second) log::Warning(message);
  }

  // Font files are read once and every size is opened from memory, so sizes cost no file
  // handles.
  const std::vector<std::uint8_t>* FileBytes(const std::filesystem::path& path) {
    if (auto it = files.find(path.string()); it != files.end()) return it->second.empty() ? nullptr : &it->second;
    // The entry is made before the checks, so an early return leaves it empty and later calls
    // answer null without touching the disk.
    std::vector<std::uint8_t>& bytes = files[path.string()];
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The limit of 64 MiB also keeps the size within the int that SDL_RWFromConstMem takes.
    if (ec || size == 0 || size > (64u << 20)) return nullptr;
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    if (!f) return nullptr;
    bytes.resize(size);
    const bool ok = std::fread(bytes.data(), 1, size, f) == size;
    std::fclose(f);
    if (!ok) {
      bytes.clear();
      return nullptr;
    }
    return &bytes;
  }

  int Open(const std::string& name, bool bold, int size) {
    const auto key = std::make_tuple(name, bold, size);
    if (auto it = index.find(key); it != index.end()) return it->second;
    int result = -1;
    if (ttfUp && !name.empty() && name.find('/') == std::string::npos &&
        name.find('\\') == std::string::npos && name.find("..") == std::string::npos) {
      const auto regular = folder / (name + "-Regular.ttf");
      const auto boldFile = folder / (name + "-Bold.ttf");
      std::error_code ec;
      const bool ownBold = bold && std::filesystem::exists(boldFile, ec);
      TTF_Font* font = nullptr;
      if (const std::vector<std::uint8_t>* bytes = FileBytes(ownBold ? boldFile : regular))
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, size);
      if (font) {
        if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        // Text reaches the font already in display order (see rtl.h).
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        auto face = std::make_unique<Face>();
        face->font = font;
        if (!widthFile.empty()) {
          const std::string path = (ownBold ? boldFile : regular).string();
          auto id = identities.find(path);
          if (id == identities.end())
            id = identities.emplace(path, FontIdentity((ownBold ? boldFile : regular).filename().string(),
                                                       files[path])).first;
          face->kept = &keptWidths[id->second + (bold && !ownBold ? "|bold" : "") + "|" + std::to_string(size)];
        }
        face->ascent = TTF_FontAscent(font);
        face->descent = -TTF_FontDescent(font);
        face->lineSkip = TTF_FontLineSkip(font);
        face->glyphAscent = face->ascent;
        if (int top = 0, depth = 0; ArabicExtent(*face, top, depth)) {
          // A little room over and under the letters, and between two lines for the dots of
          // the letters of the next line.
          const int pad = std::max(1, size / 25);
          face->ascent = std::min(face->ascent, top + pad);
          face->descent = std::min(face->descent, depth + pad);
          face->lineSkip = std::min(face->lineSkip, face->ascent + face->descent + size / 8);
        }
        faces.push_back(std::move(face));
        result = static_cast<int>(faces.size()) - 1;
      } else {
        WarnOnce("render: cannot open font " + regular.string() + ": " + TTF_GetError());
      }
    } else if (ttfUp) {
      WarnOnce("render: bad font name '" + name + "'");
    }
    index[key] = result;
    return result;
  }

  // ArabicScriptExtent of a face just opened, from the width file when it holds it: finding it
  // loads a few hundred hinted glyphs, for every size a text is fitted at.
  bool ArabicExtent(Face& face, int& top, int& depth) {
    if (face.kept) {
      const auto t = face.kept->find(kExtentTopKey), d = face.kept->find(kExtentDepthKey);
      if (t != face.kept->end() && d != face.kept->end()) {
        top = t->second;
        depth = d->second;
        return top > 0;
      }
    }
    ++measuredCount;
    if (!ArabicScriptExtent(face.font, top, depth)) top = depth = 0;
    if (face.kept && keptCount + 2 <= kWidthFileEntries) {
      keptCount += face.kept->insert_or_assign(kExtentTopKey, top).second;
      keptCount += face.kept->insert_or_assign(kExtentDepthKey, depth).second;
      widthsChanged = true;
    }
    return top > 0;
  }

  int Width(int face, const std::string& utf8) {
    if (utf8.empty()) return 0;
    Face& f = *faces[face];
    if (auto it = f.widths.find(utf8); it != f.widths.end()) return it->second;
    int w = 0, h = 0;
    if (f.kept) {
      if (auto it = f.kept->find(utf8); it != f.kept->end()) {
        w = it->second;
      } else {
        ++measuredCount;
        if (TTF_SizeUTF8(f.font, utf8.c_str(), &w, &h) != 0) w = 0;
        if (keptCount < kWidthFileEntries && utf8.size() <= kWidthTextBytes) {
          f.kept->emplace(utf8, w);
          ++keptCount;
          widthsChanged = true;
        }
      }
    } else {
      ++measuredCount;
      if (TTF_SizeUTF8(f.font, utf8.c_str(), &w, &h) != 0) w = 0;
    }
    if (f.widths.size() >= kWidthCacheLimit) f.widths.clear();
    f.widths.emplace(utf8, w);
    return w;
  }

  void ReadWidthFile();
  bool WriteWidthFile();

  bool Provides(int face, char32_t c) const {
    return TTF_GlyphIsProvided32(faces[face]->font, static_cast<Uint32>(c)) != 0;
  }
};

namespace {

// The faces one text is drawn with: the chosen one first, then the fallbacks.
struct FaceSet {
  std::vector<int> faces;           // opened, in the order they are tried
  std::vector<std::string> later;   // fallbacks not opened yet (most texts never need them)
  bool bold = false;
  int size = 0;
  int ascent = 0, descent = 0, lineSkip = 0;
};

// A line being built: display-order letters with their logical indices, split in runs.
struct FaceRun {
  int face = 0;
  // Half-open; each run begins where the previous one ends.
  std::size_t begin = 0, end = 0;  // into the visual string
};

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path fontsDir) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(fontsDir);
  // A failed start is not fatal: Open then answers -1 for every font, and layout goes on with
  // estimated heights and zero widths.
  if (TTF_Init() != 0) {
    log::Error(std::string("render: the font library did not start: ") + TTF_GetError());
  } else {
    impl_->ttfUp = true;
  }
}

// Defined where Impl is complete, because unique_ptr needs the full type to delete it.
FontLibrary::~FontLibrary() = default;

const std::filesystem::path& FontLibrary::Folder() const { return impl_->folder; }

// Finds out by opening the font at 16 pixels, so a yes leaves that face loaded and a no is
// remembered.
bool FontLibrary::HasFont(std::string_view name) { return impl_->Open(std::string(name), false, 16) >= 0; }

void FontLibrary::SetFallbacks(std::vector<std::string> names) {
  impl_->fallbacks = std::move(names);
  // Stored sizes may rest on letters taken from the old fallbacks. The widths kept in each face do
  // not, so they stay.
  impl_->measured.clear();
}

std::uint64_t FontLibrary::RasteriseCount() const { return impl_->rasterised; }

namespace {

FaceSet FacesFor(FontLibrary::Impl& impl, const TextStyle& style) {
  FaceSet set;
  const int size = FontLibrary::Impl::PixelSize(style.size);
  set.bold = style.bold;
  set.size = size;
  int primary = impl.Open(style.font, style.bold, size);
  if (primary < 0 && style.font != kDefaultFont) primary = impl.Open(kDefaultFont, style.bold, size);
  if (primary >= 0) set.faces.push_back(primary);
  for (const auto& name : impl.fallbacks)
    if (name != style.font) set.later.push_back(name);
  if (set.faces.empty()) {
    // Without the chosen font the fallbacks stand in for it from the start.
    for (const auto& name : set.later) {
      const int f = impl.Open(name, style.bold, size);
      if (f >= 0 && std::find(set.faces.begin(), set.faces.end(), f) == set.faces.end()) set.faces.push_back(f);
    }
    set.later.clear();
  }
  if (!set.faces.empty()) {
    const Face& p = *impl.faces[set.faces.front()];
    set.ascent = p.ascent;
    set.descent = p.descent;
    set.lineSkip = p.lineSkip;
  } else {
    // No font at all: keep layout sane so nothing divides by zero or overlaps.
    set.ascent = static_cast<int>(std::lround(style.size * 0.8f));
    set.descent = static_cast<int>(std::lround(style.size * 0.2f));
    set.lineSkip = set.ascent + set.descent;
  }
  return set;
}

// The first face of the set that has the letter, opening fallbacks as they are needed; the
// first face when none has it (-1 without any).
int FaceFor(FontLibrary::Impl& impl, FaceSet& set, char32_t c) {
  for (int f : set.faces)
    if (impl.Provides(f, c)) return f;
  while (!set.later.empty()) {
    const int f = impl.Open(set.later.front(), set.bold, set.size);
    set.later.erase(set.later.begin());
    if (f < 0 || std::find(set.faces.begin(), set.faces.end(), f) != set.faces.end()) continue;
    set.faces.push_back(f);
    if (impl.Provides(f, c)) return f;
  }
  return set.faces.empty() ? -1 : set.faces.front();
}

// `logical` runs parallel to `visual`, and `runWidths` to `runs`; `width` is the sum of
// `runWidths`.
struct BuiltLine {
  std::u32string visual;
  std::vector<int> logical;  // per visual letter: index into the paragraph
  std::vector<FaceRun> runs;
  std::vector<int> runWidths;
  int width = 0;
  bool rtl = false;
};

BuiltLine BuildLine(FontLibrary::Impl& impl, FaceSet& set, std::u32string_view logical,
                    BaseDirection base, bool shape, std::size_t offset) {
  BuiltLine line;
  if (shape) {
    ShapedLine s = ShapeLine(logical, base);
    line.visual = std::move(s.visual);
    line.logical = std::move(s.visualToLogical);
    line.rtl = s.rtl;
  } else {
    line.visual.assign(logical);
    line.logical.resize(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) line.logical[i] = static_cast<int>(i);
  }
  for (int& l : line.logical) l += static_cast<int>(offset);
  if (set.faces.empty() || line.visual.empty()) return line;
  // Each letter takes the first face that has it; spaces stay with the face before them
  // so that a run of another script is not cut at every word.
  int prev = -1;
  for (std::size_t i = 0; i < line.visual.size(); ++i) {
    const char32_t c = line.visual[i];
    int face = -1;
    if (IsSpace(c) && prev >= 0 && impl.Provides(prev, c)) face = prev;
    if (face < 0) face = FaceFor(impl, set, c);
    if (line.runs.empty() || line.runs.back().face != face)
      line.runs.push_back({face, i, i + 1});
    else
      line.runs.back().end = i + 1;
    prev = face;
  }
  for (const FaceRun& r : line.runs) {
    const int w = impl.Width(r.face, EncodeUtf8(std::u32string_view(line.visual).substr(r.begin, r.end - r.begin)));
    line.runWidths.push_back(w);
    line.width += w;
  }
  return line;
}

// Logical [begin, end) ranges of the lines of one paragraph.
std::vector<std::pair<std::size_t, std::size_t>> BreakParagraph(FontLibrary::Impl& impl,
                                                                FaceSet& set,
                                                                std::u32string_view para,
                                                                BaseDirection base, bool shape,
                                                                float wrap) {
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  if (wrap <= 0 || para.empty()) {
    lines.emplace_back(0, para.size());
    return lines;
  }
  auto fits = [&](std::size_t b, std::size_t e) {
    return BuildLine(impl, set, para.substr(b, e - b), base, shape, 0).width <= wrap;
  };
  std::size_t start = 0;
  while (start < para.size()) {
    std::size_t end = start;       // end of the last word that fits
    std::size_t scan = start;
    bool any = false;
    while (scan < para.size()) {
      std::size_t wordEnd = scan;
      while (wordEnd < para.size() && para[wordEnd] == U' ') ++wordEnd;
      while (wordEnd < para.size() && para[wordEnd] != U' ') {
        // A line may also break after a hyphen (Mont-Saint-|Michel).
        if (++wordEnd < para.size() && IsHyphen(para[wordEnd - 1])) break;
      }
      if (!fits(start, wordEnd)) break;
      end = wordEnd;
      any = true;
      scan = wordEnd;
    }
    if (!any) {
      // One word wider than the line: as many letters as fit (at least one).
      std::size_t wordEnd = start;
      while (wordEnd < para.size() && para[wordEnd] != U' ') ++wordEnd;
      std::size_t lo = start + 1, hi = wordEnd;
      while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(start, mid))
          lo = mid;
        else
          hi = mid - 1;
      }
      end = std::max(lo, start + 1);
    }
    lines.emplace_back(start, end);
    start = end;
    // The spaces where a line breaks are not drawn.
    while (start < para.size() && para[start] == U' ') ++start;
  }
  return lines;
}

struct LaidOut {
  TextLayout layout;
  FaceSet set;
  int ascent = 0;  // the shared baseline's distance from the top of a line
};

LaidOut DoLayout(FontLibrary::Impl& impl, std::string_view text, const TextStyle& style) {
  LaidOut out;
  out.set = FacesFor(impl, style);
  FaceSet& set = out.set;

  RichText rich;
  if (style.richText)
    rich = ParseRichText(text);
  else
    rich.plain.assign(text);

  // Code points with their colours.
  std::u32string letters;
  std::vector<Color> colors;
  {
    std::vector<Color> byteColor(rich.plain.size(), style.color);
    for (const ColorSpan& s : rich.spans)
      for (std::size_t b = s.begin; b < s.end && b < byteColor.size(); ++b) byteColor[b] = s.color;
    std::size_t b = 0;
    while (b < rich.plain.size()) {
      const auto c = static_cast<unsigned char>(rich.plain[b]);
      const std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
      const std::size_t n = std::min(len, rich.plain.size() - b);
      const std::u32string cp = DecodeUtf8(std::string_view(rich.plain).substr(b, n));
      for (char32_t ch : cp) {
        letters.push_back(ch);
        colors.push_back(byteColor[b]);
      }
      b += n;
    }
  }

  TextLayout& L = out.layout;
  // Lines are as tall as the tallest face they use: Arabic letters are taller and reach
  // deeper than Latin ones at the same size.
  std::set<int> used;
  bool first = true;
  std::size_t pstart = 0;
  while (true) {
    std::size_t pend = letters.find(U'\n', pstart);
    if (pend == std::u32string::npos) pend = letters.size();
    std::size_t pstop = pend;
    if (pstop > pstart && letters[pstop - 1] == U'\r') --pstop;
    const std::u32string_view para(letters.data() + pstart, pstop - pstart);

    bool shape = false;
    BaseDirection base = BaseDirection::Ltr;
    if (style.shapeRtl) {
      for (char32_t c : para) {
        const FriBidiCharType t = fribidi_get_bidi_type(c);
        if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) shape = true;
      }
      if (shape) base = IsRtl(EncodeUtf8(para)) ? BaseDirection::Rtl : BaseDirection::Ltr;
    }
    if (first) L.rtl = base == BaseDirection::Rtl;
    first = false;

    for (const auto& [b, e] : BreakParagraph(impl, set, para, base, shape, style.wrapWidth)) {
      BuiltLine built = BuildLine(impl, set, para.substr(b, e - b), base, shape, pstart + b);
      TextLine line;
      line.width = static_cast<float>(built.width);
      for (const FaceRun& fr : built.runs) used.insert(fr.face);
      float x = 0;
      for (std::size_t r = 0; r < built.runs.size(); ++r) {
        const FaceRun& fr = built.runs[r];
        // Colour pieces sit where the whole run puts them, so colours never move letters.
        std::size_t i = fr.begin;
        while (i < fr.end) {
          const Color c = colors[built.logical[i]];
          std::size_t j = i + 1;
          while (j < fr.end && colors[built.logical[j]] == c) ++j;
          const std::u32string_view vis(built.visual);
          const int before = impl.Width(fr.face, EncodeUtf8(vis.substr(fr.begin, i - fr.begin)));
          const int upto = impl.Width(fr.face, EncodeUtf8(vis.substr(fr.begin, j - fr.begin)));
          TextRun run;
          run.text = EncodeUtf8(vis.substr(i, j - i));
          run.font = fr.face;
          run.color = c;
          run.x = x + static_cast<float>(before);
          run.width = static_cast<float>(upto - before);
          line.runs.push_back(std::move(run));
          i = j;
        }
        x += static_cast<float>(built.runWidths[r]);
      }
      L.lines.push_back(std::move(line));
    }
    if (pend >= letters.size()) break;
    pstart = pend + 1;
  }

  for (const TextLine& l : L.lines) L.width = std::max(L.width, l.width);
  for (TextLine& l : L.lines) {
    TextAlign a = style.align;
    if (a == TextAlign::Start) a = L.rtl ? TextAlign::Right : TextAlign::Left;
    if (a == TextAlign::Right) l.x = L.width - l.width;
    if (a == TextAlign::Center) l.x = std::floor((L.width - l.width) / 2);
  }
  int ascent = set.ascent, descent = set.descent, skip = set.lineSkip;
  for (int f : used) {
    const Face& face = *impl.faces[f];
    ascent = std::max(ascent, face.ascent);
    descent = std::max(descent, face.descent);
    skip = std::max(skip, face.lineSkip);
  }
  out.ascent = ascent;
  const float lineStep = skip * style.lineSpacing;
  L.lineHeight = lineStep;
  for (std::size_t i = 0; i < L.lines.size(); ++i) L.lines[i].y = static_cast<float>(i) * lineStep;
  L.height = static_cast<float>(L.lines.size() - 1) * lineStep + ascent + descent;
  return out;
}

// Straight-alpha "over" of an RGBA32 surface onto pixels at (x, y).
void Composite(Pixels& dst, SDL_Surface* src, int ox, int oy) {
  SDL_LockSurface(src);
  for (int y = 0; y < src->h; ++y) {
    const int dy = oy + y;
    // Leaving out what falls outside the picture is how oversized text gets cut.
    if (dy < 0 || dy >= dst.height) continue;
    // Rows are stepped by pitch, as they may be padded beyond w * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch;
    for (int x = 0; x < src->w; ++x) {
      const int dx = ox + x;
      if (dx < 0 || dx >= dst.width) continue;
      const std::uint8_t* s = row + x * 4;
      // Also avoids dividing 0 by 0 below where both pixels are clear.
      if (s[3] == 0) continue;
      std::uint8_t* d = dst.At(dx, dy);
      const float sa = s[3] / 255.f, da = d[3] / 255.f;
      // On a clear pixel `da` is 0 and `oa` equals `sa`, so the colour arrives unchanged. Without
      // the division by `oa`, soft edges would turn dark.
      const float oa = sa + da * (1 - sa);
      for (int k = 0; k < 3; ++k)
        d[k] = static_cast<std::uint8_t>(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
      d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
  }
  SDL_UnlockSurface(src);
}

}  // namespace

TextLayout FontLibrary::Layout(std::string_view text, const TextStyle& style) {
  return DoLayout(*impl_, text, style).layout;
}

SizeF FontLibrary::Measure(std::string_view text, const TextStyle& style) {
  // Layout asks for the same sizes every frame: remember the recent answers.
  std::string key;
  key.reserve(text.size() + style.font.size() + 48);
  key.append(style.font).push_back('\0');
  // %a writes floats exactly, so sizes differing in the last bit get separate keys. A new style
  // field that affects layout must be added here too.
  char buf[96];
  std::snprintf(buf, sizeof buf, "%a|%d|%02x%02x%02x%02x|%d|%a|%d|%d|%a", style.size, style.bold,
                style.color.r, style.color.g, style.color.b, style.color.a,
                static_cast<int>(style.align), style.wrapWidth, style.richText, style.shapeRtl,
                style.lineSpacing);
  key.append(buf).push_back('\0');
  key.append(text);
  if (auto it = impl_->measured.find(key); it != impl_->measured.end()) return it->second;
  const TextLayout l = Layout(text, style);
  if (impl_->measured.size() >= kMeasureCacheLimit) impl_->measured.clear();
  const SizeF size{l.width, l.height};
  impl_->measured.emplace(std::move(key), size);
  return size;
}

float FontLibrary::LineHeight(const TextStyle& style) {
  // Counts the first face alone, while a laid-out text takes the tallest of the faces it uses.
  return FacesFor(*impl_, style).lineSkip * style.lineSpacing;
}

Pixels FontLibrary::Rasterise(std::string_view text, const TextStyle& style) {
  ++impl_->rasterised;
  const LaidOut lo = DoLayout(*impl_, text, style);
  const TextLayout& L = lo.layout;
  // Textures larger than this are not drawable on many phones; the text is cut instead.
  const int w = std::clamp(static_cast<int>(std::ceil(L.width)), 1, kMaxTextPixels);
  const int h = std::clamp(static_cast<int>(std::ceil(L.height)), 1, kMaxTextPixels);
  if (L.width > kMaxTextPixels || L.height > kMaxTextPixels)
    impl_->WarnOnce("render: text larger than " + std::to_string(kMaxTextPixels) +
                    " pixels is cut; give it a wrap width");
  Pixels out = Pixels::Make(w, h);
  for (const TextLine& line : L.lines) {
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      const Face& face = *impl_->faces[run.font];
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face.font, run.text.c_str(),
                                                   SDL_Color{run.color.r, run.color.g, run.color.b, run.color.a});
      if (!glyphs) continue;  // nothing drawable (only spaces, for instance)
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(glyphs);
      if (!rgba) continue;
      // Fallback faces share the first face's baseline (a run's picture has the font's own
      // line above its baseline).
      const int y = static_cast<int>(line.y) + lo.ascent - face.glyphAscent;
      Composite(out, rgba, static_cast<int>(std::lround(line.x + run.x)), y);
      SDL_FreeSurface(rgba);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// The width file

void FontLibrary::Impl::ReadWidthFile() {
  keptWidths.clear();
  keptCount = 0;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(widthFile, ec);
  if (ec) return;  // none yet
  auto refuse = [&](const char* why) {
    log::Info("render: the text width file " + widthFile.string() + " is not used (" + why + ")");
    keptWidths.clear();
    keptCount = 0;
  };
  if (bytes > kWidthFileBytes) return refuse("too large");
  std::ifstream in(widthFile, std::ios::binary);
  std::string data(static_cast<std::size_t>(bytes), '\0');
  if (!in.read(data.data(), static_cast<std::streamsize>(data.size()))) return refuse("cannot be read");
  std::size_t at = 0;
  auto take = [&](std::size_t n, const char*& out) {
    if (data.size() - at < n) return false;
    out = data.data() + at;
    at += n;
    return true;
  };
  auto number = [&](std::uint32_t& v) {
    const char* p = nullptr;
    if (!take(4, p)) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
  };
  auto text = [&](std::size_t limit, std::string& out) {
    std::uint32_t n = 0;
    const char* p = nullptr;
    if (!number(n) || n > limit || !take(n, p)) return false;
    out.assign(p, n);
    return true;
  };
  const char* magic = nullptr;
  std::string signature;
  if (!take(sizeof kWidthMagic, magic) || std::memcmp(magic, kWidthMagic, sizeof kWidthMagic) != 0)
    return refuse("not a width file");
  if (!text(kWidthKeyBytes, signature)) return refuse("cut short");
  if (signature != WidthSignature()) return refuse("measured with other font libraries");
  std::uint32_t faceCount = 0;
  if (!number(faceCount)) return refuse("cut short");
  for (std::uint32_t i = 0; i < faceCount; ++i) {
    std::string key;
    std::uint32_t count = 0;
    if (!text(kWidthKeyBytes, key) || !number(count)) return refuse("cut short");
    if (count > kWidthFileEntries - keptCount) return refuse("too many widths");
    WidthMap& widths = keptWidths[key];
    for (std::uint32_t k = 0; k < count; ++k) {
      std::string s;
      std::uint32_t w = 0;
      if (!text(kWidthTextBytes, s) || !number(w)) return refuse("cut short");
      if (w > 1u << 20) return refuse("a width out of range");
      if (widths.emplace(std::move(s), static_cast<int>(w)).second) ++keptCount;
    }
  }
  if (at != data.size()) return refuse("bytes after the end");
}

bool FontLibrary::Impl::WriteWidthFile() {
  std::string data(kWidthMagic, sizeof kWidthMagic);
  auto number = [&](std::uint32_t v) {  // little-endian
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  auto text = [&](const std::string& s) {
    number(static_cast<std::uint32_t>(s.size()));
    data += s;
  };
  text(WidthSignature());
  std::uint32_t faceCount = 0;
  for (const auto& [key, widths] : keptWidths) faceCount += !widths.empty() && key.size() <= kWidthKeyBytes;
  number(faceCount);
  for (const auto& [key, widths] : keptWidths) {
    if (widths.empty() || key.size() > kWidthKeyBytes) continue;
    text(key);
    number(static_cast<std::uint32_t>(widths.size()));
    for (const auto& [s, w] : widths) {
      text(s);
      number(static_cast<std::uint32_t>(std::max(w, 0)));
    }
  }
  if (data.size() > kWidthFileBytes) return false;
  // Written beside it and renamed: a run that stops half way leaves the old file.
  std::filesystem::path tmp = widthFile;
  tmp += ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(data.data(), static_cast<std::streamsize>(data.size())) || !out.flush()) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, widthFile, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  widthsChanged = false;
  return true;
}

void FontLibrary::UseWidthFile(std::filesystem::path file) {
  impl_->widthFile = std::move(file);
  impl_->widthsChanged = false;
  if (!impl_->widthFile.empty()) impl_->ReadWidthFile();
  // Faces opened before keep measuring without the file.
}

bool FontLibrary::SaveWidthFile() {
  if (impl_->widthFile.empty() || !impl_->widthsChanged) return true;
  if (impl_->WriteWidthFile()) return true;
  log::Warning("render: the text width file " + impl_->widthFile.string() + " could not be written");
  return false;
}

std::size_t FontLibrary::WidthsKept() const { return impl_->keptCount; }
std::uint64_t FontLibrary::WidthsMeasured() const { return impl_->measuredCount; }

SizeF MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
  return fonts.Measure(text, style);
}

// ---------------------------------------------------------------------------------------------
// Cached text textures

const Texture* TextTexture::Update(Backend& backend, FontLibrary& fonts, std::string_view text,
                                   const TextStyle& style) {
  // The style comparison includes the colour, so recolouring redraws. For repeated empty text the
  // remembered answer is null.
  if (valid_ && text == text_ && style == style_) return texture_.get();
  text_.assign(text);
  style_ = style;
  valid_ = true;
  // Done before the check for empty text, which therefore still reports the height of one line.
  const TextLayout layout = fonts.Layout(text, style);
  size_ = {layout.width, layout.height};
  rtl_ = layout.rtl;
  if (text.empty()) {
    texture_.reset();
    return nullptr;
  }
  const Pixels pixels = fonts.Rasterise(text, style);
  // The texture may be replaced here, so use the pointer this call returns rather than one kept
  // from before.
  if (!texture_ || !backend.UpdateTexture(*texture_, pixels)) texture_ = backend.CreateTexture(pixels, true);
  return texture_.get();
}

void TextTexture::Reset() {
  texture_.reset();
  text_.clear();
  // This forces the next Update to draw again even for the same text; `style_` can stay, because
  // `valid_` is tested first.
  valid_ = false;
  size_ = {};
  rtl_ = false;
}

}  // namespace eng::render
