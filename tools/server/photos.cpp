/*
 * Matches the photographs in a folder to landmark picture urls by file name and turns each into a
 * JPEG of the published size and a PNG preview. PreparePhotos drives the work: it lists the folder
 * and its country folders, finds the url of each file, then takes the bytes through size,
 * dimension and completeness checks before decoding, turning upright, resizing and encoding. The
 * other functions keep no state between calls. Results stay in memory, and the first file that
 * fails throws, so the caller gets the whole set or nothing.
 */
#include "tools/server/photos.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/services/images.h"

namespace wfs {
namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only, whatever the locale. Bytes of UTF-8 letters pass unchanged, so an
// accented capital in a file name matches only the same capital in the url.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Judges by the extension alone, in either case (".JPG" passes); PreparePhotos looks at the
// content later.
bool IsPictureName(const fs::path& p) {
  const std::string ext = Lower(p.extension().string());
  return ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

// `name` is only for the messages. The limit is tested before the buffer is allocated, so an
// oversized file costs no memory.
std::vector<std::uint8_t> ReadBounded(const fs::path& p, const std::string& name) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(p, ec);
  if (ec) throw std::runtime_error("photos: " + name + ": cannot read its size");
  if (size > kMaxPhotoBytes)
    throw std::runtime_error("photos: " + name + ": " + std::to_string(size) + " bytes; at most " +
                             std::to_string(kMaxPhotoBytes) + " are read");
  std::ifstream in(p, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A read that comes up short sets the stream's fail state, so a file that shrank since its size
  // was taken is refused, not padded with zeros.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    throw std::runtime_error("photos: " + name + ": cannot be read");
  return bytes;
}

// One axis of a resize: for each output pixel, the source pixels it takes and their weights.
struct Tap {
  // Already clamped to the source, so the resize loops can use it without a check.
  int index;
  // The weights of one output pixel add up to 1, which keeps the brightness unchanged.
  float weight;
};
// `scale` is source pixels per output pixel and `offset` is where the kept part starts in the
// source. CoverResize calls this once per axis, so the weights are worked out once and reused for
// each row or column.
std::vector<std::vector<Tap>> AxisTaps(float offset, float scale, int outSize, int srcSize) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(outSize));
  for (int i = 0; i < outSize; ++i) {
    auto& t = taps[static_cast<std::size_t>(i)];
    if (scale > 1) {
      // Shrinking: the average of the source pixels under the output pixel.
      const float a = offset + static_cast<float>(i) * scale, b = a + scale;
      // Each source pixel weighs as much as its overlap with [a, b). With offset 0 and scale 2.5,
      // output pixel 0 covers 0 to 2.5 and takes pixels 0, 1 and 2 with weights 0.4, 0.4 and 0.2.
      for (int j = static_cast<int>(std::floor(a)); j < static_cast<int>(std::ceil(b)); ++j) {
        const float w = std::min(b, static_cast<float>(j + 1)) - std::max(a, static_cast<float>(j));
        // Rounding in `b` can reach a pixel past the edge; the clamp folds it onto the last one.
        if (w > 0) t.push_back({std::clamp(j, 0, srcSize - 1), w / scale});
      }
    } else {
      // Growing: between the two nearest source pixels.
      const float c = offset + (static_cast<float>(i) + 0.5f) * scale - 0.5f;
      // Pixel centres lie at half positions, hence the two 0.5 terms above. With offset 0 and
      // scale 0.5, output pixel 1 gives c = 0.25: 0.75 of pixel 0 and 0.25 of pixel 1. Output
      // pixel 0 gives c = -0.25, and floor (not a cast, which would round to 0) makes j = -1,
      // clamped to pixel 0.
      const int j = static_cast<int>(std::floor(c));
      const float f = c - static_cast<float>(j);
      t.push_back({std::clamp(j, 0, srcSize - 1), 1 - f});
      t.push_back({std::clamp(j + 1, 0, srcSize - 1), f});
    }
  }
  return taps;
}

// Reads two bytes without a bounds check; the caller must have made sure they are there. The same
// holds for the four bytes of Read32.
std::uint16_t Read16(const std::uint8_t* p, bool little) {
  return little ? static_cast<std::uint16_t>(p[0] | (p[1] << 8)) : static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
// Each byte is widened before the shift: as a plain int, a high byte shifted by 24 could run into
// the sign bit.
std::uint32_t Read32(const std::uint8_t* p, bool little) {
  return little ? (std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                   (std::uint32_t{p[3]} << 24))
                : ((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
                   std::uint32_t{p[3]});
}

// The orientation tag in a TIFF block (the body of an Exif segment), 1 when absent.
int TiffOrientation(const std::uint8_t* t, std::size_t n) {
  // The fixed TIFF header is 8 bytes: byte order, the number 42, and the offset of the first
  // directory. This test also keeps `n - 2` below from wrapping.
  if (n < 8) return 1;
  bool little;
  if (t[0] == 'I' && t[1] == 'I') little = true;
  else if (t[0] == 'M' && t[1] == 'M') little = false;
  else return 1;
  if (Read16(t + 2, little) != 42) return 1;
  const std::uint32_t ifd = Read32(t + 4, little);
  // Offsets count from the start of the TIFF block. The two bytes of the entry count must lie
  // inside it.
  if (ifd > n - 2) return 1;
  const std::size_t entries = Read16(t + ifd, little);
  for (std::size_t e = 0; e < entries; ++e) {
    const std::size_t at = ifd + 2 + e * 12;
    // The entry count comes from the file and may be larger than the data, so each 12-byte entry
    // is checked before it is read.
    if (at + 12 > n) return 1;
    // An entry is tag (2 bytes), type (2), count (4) and value (4). Type 3 is a 16-bit number,
    // which sits in the first two value bytes, at offset 8.
    if (Read16(t + at, little) == 0x0112 && Read16(t + at + 2, little) == 3) {
      const int v = Read16(t + at + 8, little);
      return v >= 1 && v <= 8 ? v : 1;
    }
  }
  return 1;
}

// A JPEG's picture data ends with its end marker; a file cut short does not (a decoder fills
// the missing rows with grey and says nothing). Stuffed bytes keep the marker out of the data.
bool JpegIsWhole(const std::uint8_t* p, std::size_t n) {
  if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return true;  // not a JPEG: the decoder judges
  std::size_t i = 2;
  // Walks the header segments by their lengths instead of searching for the end marker from the
  // start: an Exif thumbnail is a JPEG of its own, and its end marker would make a cut file look
  // whole.
  while (i + 4 <= n && p[i] == 0xFF) {
    const std::uint8_t marker = p[i + 1];
    // A marker may be preceded by extra 0xFF fill bytes; step over them one at a time.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    // The length counts its own two bytes but not the marker, so the next segment starts at i + 2
    // + len.
    const std::size_t len = (std::size_t{p[i + 2]} << 8) | p[i + 3];
    if (marker == 0xDA) {
      // Starts after the scan header. Later scans of a progressive file are searched through as
      // well, since only the end marker stops the loop.
      for (std::size_t k = i + 2 + len; k + 1 < n; ++k)
        if (p[k] == 0xFF && p[k + 1] == 0xD9) return true;
      return false;
    }
    i += 2 + len;
  }
  return false;
}

}  // namespace

// Gives the Exif orientation, 1 to 8, where 1 means the pixels are already upright. Anything that
// is not a JPEG, a PNG included, gives 1, as does a broken or missing Exif segment.
int ExifOrientation(const std::uint8_t* p, std::size_t n) {
  if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return 1;
  std::size_t i = 2;
  while (i + 4 <= n && p[i] == 0xFF) {
    const std::uint8_t marker = p[i + 1];
    if (marker == 0xDA || marker == 0xD9) break;  // the picture data: no more headers
    const std::size_t len = (std::size_t{p[i + 2]} << 8) | p[i + 3];
    // A length below 2 cannot cover its own field, and a segment must end inside the file; the
    // reads below rely on this.
    if (len < 2 || i + 2 + len > n) break;
    // Other data, such as XMP, uses the same marker, so the signature decides. The TIFF block is
    // what remains after the length (2 bytes) and the signature (6), hence `len - 8`.
    if (marker == 0xE1 && len >= 8 && std::equal(p + i + 4, p + i + 10, "Exif\0\0"))
      return TiffOrientation(p + i + 10, len - 8);
    i += 2 + len;
  }
  return 1;
}

// Undoes the camera's rotation or mirroring by asking, for each output pixel, which source pixel
// belongs there. An orientation outside 2 to 8 returns a plain copy.
eng::Pixels Upright(const eng::Pixels& src, int orientation) {
  if (orientation <= 1 || orientation > 8 || src.Empty()) return src;
  const int w = src.width, h = src.height;
  // Orientations 5 to 8 exchange the axes, so the output is h wide and w high.
  const bool swap = orientation >= 5;
  eng::Pixels out = eng::Pixels::Make(swap ? h : w, swap ? w : h);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int sx = x, sy = y;
      // For a 4 x 3 source with orientation 6 the output is 3 x 4, and its pixel (0, 0) comes from
      // source (0, 2): the bottom left corner moves to the top left, a quarter turn clockwise.
      switch (orientation) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x, sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y, sy = x; break;
        case 6: sx = y, sy = h - 1 - x; break;
        case 7: sx = w - 1 - y, sy = h - 1 - x; break;
        case 8: sx = w - 1 - y, sy = x; break;
        default: break;
      }
      std::copy_n(src.At(sx, sy), 4, out.At(x, y));
    }
  return out;
}

// Fills the whole output without distortion and cuts off what does not fit, equally on both sides.
// For 4000 x 3000 into 1600 x 900 the ratios are 2.5 and 3.33; the smaller wins, so the full width
// is kept and y0 = (3000 - 2250) / 2 = 375 rows go at the top and at the bottom.
eng::Pixels CoverResize(const eng::Pixels& src, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  eng::Pixels out = eng::Pixels::Make(width, height);
  if (src.Empty()) return out;
  const float scale = std::min(static_cast<float>(src.width) / static_cast<float>(width),
                               static_cast<float>(src.height) / static_cast<float>(height));
  const float x0 = (static_cast<float>(src.width) - scale * static_cast<float>(width)) / 2;
  const float y0 = (static_cast<float>(src.height) - scale * static_cast<float>(height)) / 2;
  const auto cols = AxisTaps(x0, scale, width, src.width);
  const auto rows = AxisTaps(y0, scale, height, src.height);
  // Rows first, into floats; then down the columns. A pixel with transparency is laid on black.
  std::vector<float> across(static_cast<std::size_t>(width) * src.height * 3);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < width; ++x) {
      float acc[3] = {0, 0, 0};
      for (const Tap& t : cols[static_cast<std::size_t>(x)]) {
        const std::uint8_t* p = src.At(t.index, y);
        // Multiplying by alpha is what lays the pixel on black; the output can therefore be fully
        // opaque.
        const float a = static_cast<float>(p[3]) / 255.0f * t.weight;
        for (int k = 0; k < 3; ++k) acc[k] += static_cast<float>(p[k]) * a;
      }
      std::copy_n(acc, 3, &across[(static_cast<std::size_t>(y) * width + x) * 3]);
    }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float acc[3] = {0, 0, 0};
      for (const Tap& t : rows[static_cast<std::size_t>(y)])
        for (int k = 0; k < 3; ++k)
          acc[k] += across[(static_cast<std::size_t>(t.index) * width + x) * 3 + k] * t.weight;
      std::uint8_t* o = out.At(x, y);
      // Rounded, not truncated: weights that add up to slightly less than 1 would otherwise turn
      // 255 into 254.
      for (int k = 0; k < 3; ++k) o[k] = static_cast<std::uint8_t>(std::clamp(std::lround(acc[k]), 0l, 255l));
      o[3] = 255;
    }
  return out;
}

// Throws std::runtime_error for a file it cannot use, while entries that are no pictures are
// logged and skipped. `urls` must not repeat an entry: a repeated url counts as two landmarks of
// one name and its photograph is refused.
std::vector<PreparedPhoto> PreparePhotos(const fs::path& dir, const std::vector<std::string>& urls,
                                         const std::function<PictureSizes(const std::string& url)>& sizes,
                                         const std::function<void(const std::string&)>& log) {
  if (!fs::is_directory(dir)) throw std::runtime_error("photos: " + dir.string() + " is not a folder");
  // Landmarks by the name of their picture ("eiffel_tower") and by country and name
  // ("france/eiffel_tower"), as a photograph may be named.
  std::map<std::string, std::vector<std::string>> byName;
  for (const auto& url : urls) {
    const fs::path p(url);
    const std::string stem = Lower(p.stem().string());
    byName[stem].push_back(url);
    // "countries/France/finals/eiffel_tower.jpg" is entered under "eiffel_tower" and
    // "france/eiffel_tower". The short key collects several urls when countries share a name.
    const fs::path country = p.parent_path().parent_path().filename();  // countries/<C>/finals/x.jpg
    byName[Lower(country.string()) + "/" + stem].push_back(url);
  }

  // The folder and its country folders; nothing deeper is read.
  std::vector<std::pair<fs::path, std::string>> files;  // path, name relative to the folder
  // Lists the pictures of a folder; returns its folders.
  auto list = [&](const fs::path& folder, const std::string& prefix) {
    std::vector<fs::directory_entry> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
      entries.push_back(e);
      if (entries.size() > kMaxPhotoFiles * 2)
        throw std::runtime_error("photos: " + folder.string() + " holds more than " +
                                 std::to_string(kMaxPhotoFiles * 2) + " entries");
    }
    // Directory order is unspecified; sorting makes the order of results, and which file an error
    // names first, repeatable.
    std::sort(entries.begin(), entries.end());
    std::vector<fs::path> folders;
    for (const auto& e : entries) {
      const std::string name = prefix + e.path().filename().string();
      // Hidden files are skipped without a log line, though they count towards the entry limit
      // above.
      if (e.path().filename().string().starts_with(".")) continue;
      if (e.is_directory()) {
        if (prefix.empty()) folders.push_back(e.path());
        else log("photos: " + name + "/ passed over: only one level of folders is read");
        continue;
      }
      if (!e.is_regular_file()) continue;
      if (!IsPictureName(e.path())) {
        log("photos: " + name + " passed over: not a .jpg, .jpeg or .png");
        continue;
      }
      files.emplace_back(e.path(), name);
      // `files` is shared by all calls of `list`, so this limit holds for the whole set, not for
      // each folder.
      if (files.size() > kMaxPhotoFiles)
        throw std::runtime_error("photos: more than " + std::to_string(kMaxPhotoFiles) + " pictures");
    }
    return folders;
  };
  // Pictures at the top level come first, then those of each country folder. The inner call has a
  // non-empty prefix, so it returns no folders and the descent ends there.
  for (const auto& f : list(dir, "")) list(f, f.filename().string() + "/");

  std::vector<PreparedPhoto> out;
  std::map<std::string, std::string> taken;  // url -> the file that gave it
  for (const auto& [path, name] : files) {
    const fs::path rel(name);
    // "France/Eiffel_Tower.JPG" becomes "france/eiffel_tower". generic_string gives forward
    // slashes on every platform, as in the keys of byName.
    const std::string key = Lower((rel.parent_path() / rel.stem()).generic_string());
    auto it = byName.find(key);
    if (it == byName.end())
      throw std::runtime_error("photos: " + name + ": no landmark has this name (name a file after its picture, e.g. " +
                               (urls.empty() ? std::string("eiffel_tower.jpg") : fs::path(urls[0]).filename().string()) + ")");
    if (it->second.size() > 1)
      throw std::runtime_error("photos: " + name + ": landmarks of several countries have this name; put it in its country's folder");
    const std::string& url = it->second[0];
    // Catches the same landmark given twice under different names, such as "eiffel_tower.jpg" and
    // "France/eiffel_tower.png". The first entry stays in the map, so the message can name both
    // files.
    if (auto [at, fresh] = taken.emplace(url, name); !fresh)
      throw std::runtime_error("photos: " + name + " and " + at->second + " are both pictures of " + url);

    const std::vector<std::uint8_t> bytes = ReadBounded(path, name);
    const PictureSizes size = sizes(url);
    // The dimensions are checked before Decode, because a small file can declare an enormous
    // picture.
    auto dims = eng::Images::PeekSize(bytes.data(), bytes.size());
    if (!dims) throw std::runtime_error("photos: " + name + ": not a JPEG or PNG picture");
    const auto [w, h] = *dims;
    if (w <= 0 || h <= 0 || w > kMaxPhotoSide || h > kMaxPhotoSide ||
        static_cast<std::int64_t>(w) * h > kMaxPhotoPixels)
      throw std::runtime_error("photos: " + name + ": " + std::to_string(w) + " x " + std::to_string(h) +
                               " pixels; at most " + std::to_string(kMaxPhotoSide) + " on a side and " +
                               std::to_string(kMaxPhotoPixels / 1'000'000) + " million in all");
    if (!JpegIsWhole(bytes.data(), bytes.size()))
      throw std::runtime_error("photos: " + name + ": the picture data ends early (a file cut short?)");
    std::string error;
    auto decoded = eng::Images::Decode(bytes.data(), bytes.size(), &error);
    if (!decoded) throw std::runtime_error("photos: " + name + ": " + error);
    // The orientation is read from the file's bytes, since the decoded pixels no longer carry it.
    // Turning comes before the size test, which needs the final width and height.
    eng::Pixels upright = Upright(*decoded, ExifOrientation(bytes.data(), bytes.size()));
    // The part that is kept must be at least half the published size each way.
    const float scale = std::min(static_cast<float>(upright.width) / static_cast<float>(size.width),
                                 static_cast<float>(upright.height) / static_cast<float>(size.height));
    // For a 1600 x 900 picture, 800 x 450 gives exactly 0.5 and passes. A 2000 x 400 photograph
    // fails although it is wide enough, as its height gives 0.44.
    if (scale < 0.5f)
      throw std::runtime_error("photos: " + name + ": " + std::to_string(upright.width) + " x " +
                               std::to_string(upright.height) + " pixels is too small for a " +
                               std::to_string(size.width) + " x " + std::to_string(size.height) + " picture");
    PreparedPhoto photo;
    photo.url = url;
    photo.source = name;
    eng::Pixels fitted = CoverResize(upright, size.width, size.height);
    auto jpeg = eng::Images::EncodeJpeg(fitted, 88, &error);
    // The preview is made from the fitted picture, so it can show nothing that was cropped away
    // there. It is skipped when the JPEG fails, which leaves that error's message in place for the
    // throw below.
    auto png = jpeg ? eng::Images::EncodePng(CoverResize(fitted, size.previewWidth, size.previewHeight), &error)
                    : std::nullopt;
    if (!jpeg || !png) throw std::runtime_error("photos: " + name + ": " + error);
    photo.picture = std::move(*jpeg);
    photo.preview = std::move(*png);
    out.push_back(std::move(photo));
  }
  return out;
}

}  // namespace wfs
