// The painted landmark pictures as the builder writes them: sizes, places, distinct looks,
// night scenes darker, and the check tool content with them.
#include "tools/levelgen/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/images.h"
#include "tests/levelgen_world/test_dir.h"
#include "tools/levelgen/checks.h"
#include "tools/levelgen/world.h"

namespace wf::levelgen {
namespace {

namespace fs = std::filesystem;

// Looks at the painted pictures as files on disk and as pixels. The Pictures suite takes the
// build's output if it is there, or else paints everything itself, then decodes each server
// picture and keeps a small copy with its mean brightness. Its tests only read that shared state,
// which SetUpTestSuite must have filled first. The Paint tests do without it and call
// PaintLandmark directly.
std::vector<std::uint8_t> Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A file that cannot be opened gives an empty vector and no error, so callers check for
  // existence or a successful decode themselves.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Picture {
  // Both pointers refer to entries of the World() table and own nothing.
  const CountryInfo* country;
  const LandmarkInfo* landmark;
  eng::Pixels small;  // decoded and scaled down for comparisons
  double luminance = 0;
};

class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
#ifdef WF_CONTENT_OUT
    // The build has run the builder already (the same painting code): its output is what is
    // looked at, instead of painting the 200 pictures again in each test's process.
    if (fs::is_directory(fs::path(WF_CONTENT_OUT) / "server" / "statics")) out_ = new fs::path(WF_CONTENT_OUT);
#endif
    if (!out_) {
      // No test is current during suite set-up, so FreshDir uses its fallback names and the folder
      // is called suite.setup.pictures.
      out_ = new fs::path(testing::FreshDir("pictures"));
      // Every test of this suite runs in its own process under CTest, so use a few cores.
      WritePictures(out_->string(), 4);
    }
    pictures_ = new std::vector<Picture>;
    for (const auto& c : World())
      for (const auto& l : c.landmarks) {
        auto decoded = eng::Images::Decode(Read(Statics() / l.url()));
        ASSERT_TRUE(decoded) << l.url();
        ASSERT_EQ(decoded->width, 1080) << l.url();
        ASSERT_EQ(decoded->height, 1920) << l.url();
        // A tenth of the size each way leaves 20,736 pixels instead of 2,073,600, which keeps
        // comparing every pair affordable.
        Picture p{&c, &l, eng::Images::Scale(*decoded, 108, 192), 0};
        // The Rec. 709 weights add up to 1, so the mean stays between 0 and 255.
        double sum = 0;
        for (size_t i = 0; i < p.small.rgba.size(); i += 4)
          sum += 0.2126 * p.small.rgba[i] + 0.7152 * p.small.rgba[i + 1] + 0.0722 * p.small.rgba[i + 2];
        p.luminance = sum / (108.0 * 192.0);
        pictures_->push_back(std::move(p));
      }
  }
  static void TearDownTestSuite() {
    delete pictures_;
    // Frees the path object only; the folder on disk is not touched here.
    delete out_;
    out_ = nullptr;
  }
  static fs::path Statics() { return *out_ / "server" / "statics"; }
  // Null means that no folder has been chosen yet, which is what set-up tests before painting.
  static fs::path* out_;
  static std::vector<Picture>* pictures_;
};
fs::path* Pictures::out_ = nullptr;
std::vector<Picture>* Pictures::pictures_ = nullptr;

TEST_F(Pictures, EveryLandmarkHasItsServerPictureAndPreviewAndTheFirstFiveAreBuiltIn) {
  const auto& world = World();
  for (size_t c = 0; c < world.size(); ++c) {
    for (const auto& l : world[c].landmarks) {
      const fs::path jpg = Statics() / l.url();
      fs::path png = jpg;
      png.replace_extension(".png");
      EXPECT_TRUE(fs::is_regular_file(png)) << png;
      auto preview = eng::Images::Decode(Read(png));
      ASSERT_TRUE(preview) << png;
      EXPECT_LT(preview->width, 1080);
      // Cuts the url at its first dot and adds .txt. This relies on country ids and file names
      // having no dots, which the world table's tests enforce.
      const fs::path builtin = *out_ / "assets" / (l.url().substr(0, l.url().find('.')) + ".txt");
      if (c < static_cast<size_t>(kBuiltinCountries)) {
        // Must stop the test here, since a missing file would be read as empty bytes in the
        // comparison below.
        ASSERT_TRUE(fs::is_regular_file(builtin)) << builtin;
        EXPECT_EQ(Read(builtin), Read(jpg)) << builtin;
      } else {
        EXPECT_FALSE(fs::exists(builtin)) << builtin;
      }
    }
  }
  // The loop above looks only for files it knows by name; counting folders also catches a country
  // that should not be there.
  size_t builtinFolders = 0;
  for (const auto& e : fs::directory_iterator(*out_ / "assets" / "countries")) builtinFolders += e.is_directory();
  EXPECT_EQ(builtinFolders, static_cast<size_t>(kBuiltinCountries));

  std::ifstream in(Statics() / "countries" / "order.json");
  nlohmann::json order = nlohmann::json::parse(in);
  std::vector<std::string> ids;
  for (const auto& c : world) ids.push_back(c.id);
  // Compares the sequence too, so the order file must follow the table exactly.
  EXPECT_EQ(order.get<std::vector<std::string>>(), ids);
}

TEST_F(Pictures, NoTwoPicturesLookAlike) {
  const auto& p = *pictures_;
  // Starts above any possible mean, which is at most 255, so the first pair always replaces it.
  double closest = 1e9;
  std::string pair;
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j) {
      const auto& a = p[i].small.rgba;
      const auto& b = p[j].small.rgba;
      long sum = 0;
      for (size_t k = 0; k < a.size(); k += 4)
        for (int ch = 0; ch < 3; ++ch) sum += std::abs(int(a[k + ch]) - int(b[k + ch]));
      // Mean difference per colour channel, alpha left out. With 20,736 pixels and 3 channels
      // there are 62,208 samples, so a sum of 373,248 gives exactly 6.0 and still counts as too
      // alike.
      double mean = static_cast<double>(sum) / (static_cast<double>(a.size()) / 4 * 3);
      if (mean < closest) {
        closest = mean;
        pair = p[i].landmark->file + " and " + p[j].landmark->file;
      }
    }
  EXPECT_GT(closest, 6.0) << "closest pair: " << pair;
}

// A small perceptual signature: the picture shrunk to 17 x 30 in grey, and for each cell
// whether it is clearly lighter (+1) or darker (-1) than the cell to its right and the one
// below, or about the same (0): a difference hash that leaves flat sky alone. Brightness, a
// little blur, a shift of a few pixels or a poor JPEG hardly move it; another scene does.
std::vector<int> Signature(const eng::Pixels& full) {
  constexpr int kW = 17, kH = 14;
  eng::Pixels p = eng::Pixels::Make(full.width, full.height * 2 / 5);
  for (int y = 0; y < p.height; ++y) std::copy_n(full.At(0, full.height * 3 / 10 + y), full.width * 4, p.At(0, y));
  std::vector<double> grey(kW * kH, 0.0);
  std::vector<int> count(kW * kH, 0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t* c = p.At(x, y);
      const int cell = (y * kH / p.height) * kW + x * kW / p.width;
      grey[cell] += 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
      ++count[cell];
    }
  for (int i = 0; i < kW * kH; ++i) grey[i] /= std::max(1, count[i]);
  std::vector<int> sig;
  auto step = [&](double a, double b) { return a - b > 4 ? 1 : b - a > 4 ? -1 : 0; };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x + 1 < kW; ++x) sig.push_back(step(grey[y * kW + x], grey[y * kW + x + 1]));
  for (int y = 0; y + 1 < kH; ++y)
    for (int x = 0; x < kW; ++x) sig.push_back(step(grey[y * kW + x], grey[(y + 1) * kW + x]));
  return sig;
}

// Differences between two signatures: 2 for opposite steps, 1 for a step against a flat.
int Distance(const std::vector<int>& a, const std::vector<int>& b) {
  int d = 0;
  for (size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
  return d;
}


double ColourDistance(const eng::Pixels& fa, const eng::Pixels& fb) {
  constexpr int kW = 9, kH = 8;
  auto band = [](const eng::Pixels& full) {
    eng::Pixels p = eng::Pixels::Make(full.width, full.height * 2 / 5);
    for (int y = 0; y < p.height; ++y) std::copy_n(full.At(0, full.height * 3 / 10 + y), full.width * 4, p.At(0, y));
    return p;
  };
  const eng::Pixels a = band(fa), b = band(fb);
  auto cells = [&](const eng::Pixels& p) {
    std::vector<double> c(kW * kH * 3, 0.0);
    std::vector<int> n(kW * kH, 0);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const int cell = (y * kH / p.height) * kW + x * kW / p.width;
        for (int k = 0; k < 3; ++k) c[cell * 3 + k] += p.At(x, y)[k];
        ++n[cell];
      }
    for (int i = 0; i < kW * kH * 3; ++i) c[i] /= std::max(1, n[i / 3]);
    return c;
  };
  const auto ca = cells(a), cb = cells(b);
  double d = 0;
  for (size_t i = 0; i < ca.size(); ++i) d += std::abs(ca[i] - cb[i]);
  return d / static_cast<double>(ca.size());
}

// Near-same: alike in both the shapes and the colours of the band where the landmark stands.
bool NearSame(const eng::Pixels& a, const eng::Pixels& b) {
  return Distance(Signature(a), Signature(b)) < 150 && ColourDistance(a, b) < 8;
}

TEST_F(Pictures, NoTwoPicturesAreTheSameOrNearlySo) {
  const auto& p = *pictures_;
  // The comparison knows a drawing when it sees it again: painted once more under another
  // seed (other clouds, trees, ripples and sky tint), a picture is near-same to itself.
  int again = 0, tried = 0;
  for (size_t i = 0; i < p.size(); i += 4, ++tried) {
    CountryInfo elsewhere{"Elsewhere", {}, {}};
    LandmarkInfo l = *p[i].landmark;
    l.country = elsewhere.id;
    again += NearSame(p[i].small, PaintLandmark(elsewhere, l, 108, 192));
  }
  EXPECT_GE(again * 5, tried * 4) << again << " of " << tried << " repaints seen as the same picture";
  // And no two landmarks' pictures are near-same.
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j)
      EXPECT_FALSE(NearSame(p[i].small, p[j].small)) << p[i].landmark->file << " and " << p[j].landmark->file;
}

TEST(Paint, EveryLandmarkHasADrawingOfItsOwn) {
  std::set<std::string> files;
  for (const auto& c : World())
    for (const auto& l : c.landmarks) {
      EXPECT_TRUE(HasOwnDrawing(l.file)) << l.file;
      EXPECT_TRUE(files.insert(l.file).second) << l.file << " twice";
    }
  EXPECT_FALSE(HasOwnDrawing("made_up_place"));
}

TEST_F(Pictures, NightScenesAreDarkerThanEveryDaytimeScene) {
  // Each extreme starts at the end that any real picture can beat. The two limits below leave a
  // gap of 40 between night and day.
  double brightestNight = 0, darkestDay = 255;
  std::string night, day;
  for (const auto& p : *pictures_) {
    if (p.landmark->lightType == 2 && p.luminance > brightestNight) {
      brightestNight = p.luminance;
      night = p.landmark->file;
    }
    if (p.landmark->lightType != 2 && p.luminance < darkestDay) {
      darkestDay = p.luminance;
      day = p.landmark->file;
    }
  }
  EXPECT_LT(brightestNight, 80.0) << night;
  EXPECT_GT(darkestDay, 120.0) << day;
}

// How busy a band of the picture is: the mean step between neighbouring pixels.
double Busyness(const eng::Pixels& px, double from, double to) {
  double edges = 0;
  int n = 0;
  for (int y = static_cast<int>(px.height * from); y < std::min(px.height - 1, static_cast<int>(px.height * to)); ++y)
    for (int x = 0; x + 1 < px.width; ++x) {
      for (int ch = 0; ch < 3; ++ch)
        edges += std::abs(int(px.At(x + 1, y)[ch]) - int(px.At(x, y)[ch])) + std::abs(int(px.At(x, y + 1)[ch]) - int(px.At(x, y)[ch]));
      ++n;
    }
  return edges / std::max(1, n);
}

// Behind the wheel the picture stays calm: its lower third holds large shapes (water, lawn,
// paving, sand), not fine busy detail. A row of lit windows or a field of small strokes across it
// is what this sees.
TEST_F(Pictures, TheLowerPartIsCalm) {
  for (const auto& p : *pictures_) EXPECT_LT(Busyness(p.small, 2.0 / 3, 1.0), 40.0) << p.landmark->file;
  // The measure tells such a band from a calm one.
  eng::Pixels windows = eng::Pixels::Make(108, 192);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 108; ++x) {
      const bool lit = y > 128 && (x / 3) % 2 == 0 && (y / 4) % 2 == 0;
      std::uint8_t* o = windows.At(x, y);
      o[0] = lit ? 255 : 40, o[1] = lit ? 210 : 44, o[2] = lit ? 130 : 70, o[3] = 255;
    }
  EXPECT_GT(Busyness(windows, 2.0 / 3, 1.0), 40.0);
}

TEST_F(Pictures, TheCheckToolPassesOnTheBuildersOutput) {
  eng::log::Capture log;
  EXPECT_NO_THROW(TestRunner((*out_ / "assets").string(), Statics().string()));
  EXPECT_TRUE(log.Contains("Server files are okay"));
  EXPECT_TRUE(log.Contains("Test finished successfully"));
  // Goes further than TestRunner, as it also fails when a built-in copy differs from its server
  // picture.
  EXPECT_EQ(RunContentChecks(out_->string()), 0);
}

TEST(Paint, SameLandmarkSameBytesAndOtherSizesWork) {
  const auto& c = World()[1];
  const auto& l = c.landmarks[0];
  auto a = PaintLandmark(c, l, kPictureWidth, kPictureHeight);
  auto b = PaintLandmark(c, l, kPictureWidth, kPictureHeight);
  ASSERT_EQ(a.width, 1080);
  ASSERT_EQ(a.height, 1920);
  EXPECT_TRUE(a.rgba == b.rgba);
  // Equal pixels must also encode to equal bytes, so painting a landmark again gives the same
  // file.
  EXPECT_EQ(eng::Images::EncodeJpeg(a, 88), eng::Images::EncodeJpeg(b, 88));
  // The sizes differ in shape as well as scale, down to a single pixel; 225 x 400 must give
  // 360,000 bytes.
  for (auto [w, h] : {std::pair{1024, 2048}, std::pair{225, 400}, std::pair{1, 1}}) {
    auto p = PaintLandmark(c, l, w, h);
    EXPECT_EQ(p.width, w);
    EXPECT_EQ(p.height, h);
    EXPECT_EQ(p.rgba.size(), static_cast<size_t>(w) * h * 4);
  }
  EXPECT_THROW(PaintLandmark(c, l, 0, 100), std::runtime_error);
}

TEST(Paint, AnUnknownLandmarkStillGetsAPicture) {
  CountryInfo c{"Nowhere", {}, {}};
  LandmarkInfo l;
  l.file = "made_up_place";
  l.country = "Nowhere";
  l.lightType = 2;
  // Neither the file name nor the country is in the world table, so the painter cannot depend on
  // finding them there. Light type 2 asks for a night scene.
  auto p = PaintLandmark(c, l, 270, 480);
  EXPECT_EQ(p.width, 270);
  EXPECT_EQ(p.height, 480);
}

}  // namespace
}  // namespace wf::levelgen
