// Landmark pictures: each landmark's drawing painted into its scene at the picture's size, and
// the files the content ships them in. Same landmark, same bytes.
#include "tools/levelgen/paint.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/json/json.h"
#include "engine/services/images.h"
#include "tools/levelgen/paint_kit.h"
#include "tools/levelgen/paint_scene.h"

namespace wf::levelgen {

namespace paint {

// The table is built on the first call. The language lets one thread build a local static while
// others wait, and afterwards it is only read, so the painting threads can share it and the
// returned pointer stays valid. An unknown name gives null.
const Drawing* DrawingFor(const std::string& file) {
  static const Drawings all = [] {
    Drawings d;
    AddAmericas(d);
    AddEurope(d);
    AddEuropeNorth(d);
    AddAsia(d);
    AddAsiaSouth(d);
    AddMiddleEast(d);
    AddAfricaOceania(d);
    return d;
  }();
  auto it = all.find(file);
  return it != all.end() ? &it->second : nullptr;
}

}  // namespace paint

namespace paint {
namespace {

// A landmark without a drawing of its own (content made by hand, a test) still gets a
// picture: a town on a river under a tower.
void SomePlace(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.05f, 0.16f, 0.5f, true, 0.03f, 0.07f);
  Box(s, 0.45f, 0.55f, G - 0.4f, G, Hex(0xD8CCB4), 0.015f);
  WindowGrid(s, 0.46f, G - 0.38f, 0.54f, G - 0.02f, 2, 8, 0.3f, true);
  Roof(s, 0.44f, 0.56f, G - 0.4f, 0.12f, s.pal.accent, RoofKind::Hip);
  s.Water(G, s.pal.cool, 0.6f);
}

}  // namespace
}  // namespace paint

bool HasOwnDrawing(const std::string& file) { return paint::DrawingFor(file) != nullptr; }

eng::Pixels PaintLandmark(const CountryInfo& country, const LandmarkInfo& landmark, int width, int height) {
  using namespace paint;
  if (width <= 0 || height <= 0) throw std::runtime_error("picture size must be positive");
  static const Drawing somePlace{{}, SomePlace};
  const Drawing* drawing = DrawingFor(landmark.file);
  if (!drawing) drawing = &somePlace;
  const bool night = landmark.lightType == 2;
  Canvas canvas(width, height);
  // The hash of country and file goes into the scene in place of a clock or a counter, so a
  // picture does not depend on which thread paints it or when.
  Scene s(canvas, drawing->look, PaletteOf(country.id), HashName(country.id + "/" + landmark.file), night);
  // The sky must come first because the drawing paints over it, and Finish must come before the
  // pixels are copied out below.
  s.PaintSky();
  drawing->paint(s);
  s.Finish();
  eng::Pixels out = eng::Pixels::Make(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Col& c = canvas.At(x, y);
      std::uint8_t* o = out.At(x, y);
      // Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest value:
      // 100.4 gives 100 and 100.6 gives 101. The clamp keeps values outside 0..255 from wrapping
      // in the byte.
      o[0] = static_cast<std::uint8_t>(std::clamp(c.r + 0.5f, 0.f, 255.f));
      o[1] = static_cast<std::uint8_t>(std::clamp(c.g + 0.5f, 0.f, 255.f));
      o[2] = static_cast<std::uint8_t>(std::clamp(c.b + 0.5f, 0.f, 255.f));
      o[3] = 255;
    }
  return out;
}

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test pushes out buffered bytes, so a full disk shows up here and not
  // unnoticed in the destructor.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The built-in copy of a landmark picture: the url up to its first "." plus ".txt".
std::string BuiltinName(const std::string& url) { return url.substr(0, url.find('.')) + ".txt"; }

}  // namespace

void WritePictures(const std::string& outDir, int threads) {
  const fs::path out(outDir);
  const fs::path statics = out / "server" / "statics";
  const auto& world = World();
  // The jobs hold pointers into the world's own lists, so those must not change until the threads
  // are joined.
  struct Job {
    const CountryInfo* country;
    const LandmarkInfo* landmark;
    bool builtin;
  };
  std::vector<Job> jobs;
  for (size_t c = 0; c < world.size(); ++c)
    for (const auto& l : world[c].landmarks)
      jobs.push_back({&world[c], &l, c < static_cast<size_t>(kBuiltinCountries)});

  // Each fetch_add hands out one index, so no picture is painted twice and a fast thread simply
  // takes more.
  std::atomic<size_t> next{0};
  std::mutex failMutex;
  std::exception_ptr failure;
  auto work = [&] {
    for (;;) {
      size_t i = next.fetch_add(1);
      if (i >= jobs.size()) return;
      try {
        const Job& job = jobs[i];
        eng::Pixels pixels = PaintLandmark(*job.country, *job.landmark, kPictureWidth, kPictureHeight);
        std::string error;
        auto jpeg = eng::Images::EncodeJpeg(pixels, 88, &error);
        if (!jpeg) throw std::runtime_error("cannot encode " + job.landmark->file + ": " + error);
        // 225 by 400 has the same 9:16 shape as 1080 by 1920, so the small copy is not stretched.
        auto png = eng::Images::EncodePng(eng::Images::Scale(pixels, 225, 400), &error);
        if (!png) throw std::runtime_error("cannot encode " + job.landmark->file + ": " + error);
        const std::string url = job.landmark->url();
        WriteFile(statics / url, *jpeg);
        WriteFile(statics / (url.substr(0, url.rfind('.')) + ".png"), *png);
        if (job.builtin) WriteFile(out / "assets" / BuiltinName(url), *jpeg);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failMutex);
        if (!failure) failure = std::current_exception();
        // Moving the counter to the end makes the other threads stop after the picture they are
        // on. Only the first failure is kept.
        next = jobs.size();
        return;
      }
    }
  };
  // The calling thread works too, so n threads need n - 1 new ones, and a count of 1 starts none.
  const int n = std::clamp(threads, 1, 64);
  std::vector<std::thread> pool;
  for (int t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  // Joining must come before the rethrow: destroying a thread that is still joinable ends the
  // program. After it, failure can be read without the lock.
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);

  nlohmann::json order = nlohmann::json::array();
  for (const auto& c : world) order.push_back(c.id);
  const std::string text = order.dump() + "\n";
  WriteFile(statics / "countries" / "order.json", std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace wf::levelgen
