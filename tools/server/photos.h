#pragma once
// An operator's photographs of the landmarks, published in place of the painted pictures.
//
// The folder holds one JPEG or PNG per landmark, named after the landmark's picture
// (eiffel_tower.jpg, or France/eiffel_tower.png when a name is shared by two countries).
// Every file is checked (size on disk, pixel size, decodable), turned upright by its EXIF
// orientation, cropped to the content's picture shape around its centre and resized to the
// content's picture size, with the small preview made next to it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/pixels.h"

namespace wfs {

inline constexpr std::size_t kMaxPhotoFiles = 1000;        // pictures in one folder
inline constexpr std::uintmax_t kMaxPhotoBytes = 40u << 20;  // one file on disk
inline constexpr std::int64_t kMaxPhotoPixels = 60'000'000;  // one decoded picture
inline constexpr int kMaxPhotoSide = 8192;

// The sizes a landmark's picture and its preview are published at.
struct PictureSizes {
  int width = 1080, height = 1920;
  int previewWidth = 225, previewHeight = 400;
};

struct PreparedPhoto {
  std::string url;                    // the landmark's picture, countries/<C>/finals/<file>.jpg
  std::string source;                 // the operator's file, relative to the folder
  std::vector<std::uint8_t> picture;  // JPEG at PictureSizes width x height
  std::vector<std::uint8_t> preview;  // PNG at the preview size
};

// Reads and prepares every picture in `dir` (and its country folders, one level down) for the
// landmark `urls`. Nothing is written. Throws std::runtime_error naming the file and the fault:
// a name that is no landmark's, two pictures for one landmark, a file too large, too small or
// too large in pixels, or one that does not decode. Files that are no picture by name (not
// .jpg, .jpeg or .png) are passed over with a line to `log`.
std::vector<PreparedPhoto> PreparePhotos(const std::filesystem::path& dir,
                                         const std::vector<std::string>& urls,
                                         const std::function<PictureSizes(const std::string& url)>& sizes,
                                         const std::function<void(const std::string&)>& log);

// The EXIF orientation (1 to 8) of a JPEG, 1 when it has none.
int ExifOrientation(const std::uint8_t* data, std::size_t size);
// The picture turned as an orientation tag says, so that it stands upright.
eng::Pixels Upright(const eng::Pixels& src, int orientation);
// The largest centred part of `src` with the shape width x height, scaled to that size
// (averaging the pixels it shrinks, so that a large photograph does not shimmer).
eng::Pixels CoverResize(const eng::Pixels& src, int width, int height);

}  // namespace wfs
