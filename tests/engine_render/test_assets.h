#pragma once
// Where the drawing and UI tests find the fonts and put their scratch files, and the pixel
// checks they share.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/pixels.h"
#include "engine/render/types.h"

namespace wf_test {

inline std::filesystem::path AssetsDir() {
  const char* env = std::getenv("WF_ASSETS");
  return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}
inline std::filesystem::path FontsDir() { return AssetsDir() / "fonts"; }

// A scratch folder `area` under $WF_TEST_TMP (or the system's temporary folder), created.
inline std::filesystem::path ScratchDirFor(const std::string& area) {
  const char* env = std::getenv("WF_TEST_TMP");
  auto dir = (env ? std::filesystem::path(env) : std::filesystem::temp_directory_path()) / area;
  std::filesystem::create_directories(dir);
  return dir;
}

inline eng::render::Color PixelAt(const eng::Pixels& p, int x, int y) {
  const auto* c = p.At(x, y);
  return {c[0], c[1], c[2], c[3]};
}

// Largest difference of any channel.
inline int ChannelDistance(eng::render::Color a, eng::render::Color b) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  int m = d(a.r, b.r);
  m = std::max(m, d(a.g, b.g));
  m = std::max(m, d(a.b, b.b));
  return std::max(m, d(a.a, b.a));
}

}  // namespace wf_test
