// An operator's photographs published in place of the painted landmark pictures: turned
// upright, cropped and resized to the content's sizes, checked before anything is written,
// and kept over later publishes of the painted content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/proto/GameData.pb.h"
#include "engine/json/json.h"
#include "engine/services/images.h"
#include "tests/engine_services/test_dir.h"
#include "tools/server/photos.h"
#include "tools/server/server.h"

namespace {

namespace fs = std::filesystem;

using Rgb = std::array<int, 3>;

eng::Pixels Filled(int w, int h, const std::function<Rgb(int x, int y)>& colour) {
  eng::Pixels p = eng::Pixels::Make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = colour(x, y);
      std::uint8_t* o = p.At(x, y);
      o[0] = static_cast<std::uint8_t>(c[0]), o[1] = static_cast<std::uint8_t>(c[1]);
      o[2] = static_cast<std::uint8_t>(c[2]), o[3] = 255;
    }
  return p;
}

Rgb At(const eng::Pixels& p, int x, int y) { return {p.At(x, y)[0], p.At(x, y)[1], p.At(x, y)[2]}; }

// Near in colour, as a JPEG keeps it.
bool Near(Rgb a, Rgb b, int tolerance = 24) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > tolerance) return false;
  return true;
}

void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Jpeg(const eng::Pixels& p) { return *eng::Images::EncodeJpeg(p, 92); }
std::vector<std::uint8_t> Png(const eng::Pixels& p) { return *eng::Images::EncodePng(p); }

// A JPEG with an Exif block that carries only the orientation tag (big-endian TIFF).
std::vector<std::uint8_t> WithOrientation(std::vector<std::uint8_t> jpeg, int orientation) {
  const std::uint8_t tiff[] = {'M', 'M', 0, 42, 0, 0, 0, 8,                    // header, IFD0 at 8
                               0, 1,                                             // one entry
                               0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, static_cast<std::uint8_t>(orientation), 0, 0,
                               0, 0, 0, 0};                                      // no next IFD
  std::vector<std::uint8_t> app1 = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
  app1.insert(app1.end(), std::begin(tiff), std::end(tiff));
  const std::size_t len = app1.size() - 2;
  app1[2] = static_cast<std::uint8_t>(len >> 8), app1[3] = static_cast<std::uint8_t>(len & 0xFF);
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

// Where the stored picture's top-left and top-right pixels are seen once it stands upright,
// as the Exif orientations define it (row 0 and column 0 of the stored picture are seen at...).
TEST(Photos, EveryExifOrientationStandsUpright) {
  enum Corner { TL, TR, BL, BR };
  const struct {
    int orientation;
    Corner topLeft, topRight;
  } cases[] = {{1, TL, TR}, {2, TR, TL}, {3, BR, BL}, {4, BL, BR},
               {5, TL, BL}, {6, TR, BR}, {7, BR, TR}, {8, BL, TL}};
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, grey{128, 128, 128};
  eng::Pixels stored = Filled(3, 2, [&](int x, int y) { return y == 0 && x == 0 ? red : y == 0 && x == 2 ? blue : grey; });
  for (const auto& c : cases) {
    eng::Pixels up = wfs::Upright(stored, c.orientation);
    const bool turned = c.orientation >= 5;
    ASSERT_EQ(up.width, turned ? 2 : 3) << c.orientation;
    ASSERT_EQ(up.height, turned ? 3 : 2) << c.orientation;
    auto corner = [&](Corner k) {
      return At(up, k == TL || k == BL ? 0 : up.width - 1, k == TL || k == TR ? 0 : up.height - 1);
    };
    EXPECT_EQ(corner(c.topLeft), red) << "orientation " << c.orientation;
    EXPECT_EQ(corner(c.topRight), blue) << "orientation " << c.orientation;
    // The tag is read from the file as a camera writes it.
    auto tagged = WithOrientation(Jpeg(stored), c.orientation);
    EXPECT_EQ(wfs::ExifOrientation(tagged.data(), tagged.size()), c.orientation);
  }
  auto plain = Jpeg(stored);
  EXPECT_EQ(wfs::ExifOrientation(plain.data(), plain.size()), 1);
  const std::uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF, 'E'};
  EXPECT_EQ(wfs::ExifOrientation(junk, sizeof junk), 1) << "a segment longer than the file";
}

TEST(Photos, TheCropKeepsTheMiddleAndShrinkingAverages) {
  // Wide: red | green | blue bands; the 9:16 crop keeps the middle of it.
  const eng::Pixels wide = Filled(1600, 900, [](int x, int) -> Rgb {
    return x < 700 ? Rgb{255, 0, 0} : x < 900 ? Rgb{0, 255, 0} : Rgb{0, 0, 255};
  });
  const eng::Pixels fit = wfs::CoverResize(wide, 108, 192);
  ASSERT_EQ(fit.width, 108);
  ASSERT_EQ(fit.height, 192);
  EXPECT_EQ(At(fit, 54, 96), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(fit, 2, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(fit, 105, 180), (Rgb{0, 0, 255}));
  // A one-pixel checkerboard shrunk seven times over is an even grey, not a pattern.
  const eng::Pixels fine = Filled(700, 700, [](int x, int y) -> Rgb {
    return (x + y) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  });
  const eng::Pixels grey = wfs::CoverResize(fine, 100, 100);
  for (int y = 0; y < 100; y += 7)
    for (int x = 0; x < 100; x += 7) EXPECT_TRUE(Near(At(grey, x, y), {128, 128, 128}, 3)) << x << "," << y;
  // Growing a small picture stays smooth and in place.
  const eng::Pixels two = Filled(2, 1, [](int x, int) -> Rgb { return x ? Rgb{200, 200, 200} : Rgb{0, 0, 0}; });
  const eng::Pixels grown = wfs::CoverResize(two, 20, 10);
  EXPECT_EQ(At(grown, 0, 5), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(grown, 19, 5), (Rgb{200, 200, 200}));
}

// A small world of two countries: X with landmarks a and b, Y with b and c, painted small so
// that the photographs are published at these sizes.
class PhotoPublish : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = wf_test::TestDir("server-");
    content_ = dir_ / "content";
    root_ = dir_ / "root";
    photos_ = dir_ / "photos";
    fs::create_directories(photos_);
    DataStuff::GameData data;
    data.set_version(1);
    for (const auto& [country, names] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"X", {"a", "b"}}, {"Y", {"b", "c"}}}) {
      auto* c = data.add_countries();
      c->set_name(country);
      for (const auto& n : names) {
        const std::string url = "countries/" + country + "/finals/" + n + ".jpg";
        c->add_landmarks()->set_url(url);
        WriteBytes(content_ / "statics" / url, Jpeg(Filled(108, 192, [](int, int) { return Rgb{90, 90, 90}; })));
        WriteBytes((content_ / "statics" / url).replace_extension(".png"),
                   Png(Filled(27, 48, [](int, int) { return Rgb{90, 90, 90}; })));
      }
    }
    fs::create_directories(content_ / "game_data");
    std::ofstream(content_ / "game_data/en.txt", std::ios::binary) << data.SerializeAsString();
    store_ = wfs::OpenStore("sqlite:" + (dir_ / "store.sqlite").string(), 1);
  }
  void Publish(const std::string& content, const std::string& photos) {
    wfs::PublishContent(content, root_.string(), *store_, [&](const std::string& l) { lines_.push_back(l); }, photos);
  }
  fs::path Served(const std::string& rel) const { return root_ / "statics/countries" / rel; }

  fs::path dir_, content_, root_, photos_;
  std::unique_ptr<wfs::Store> store_;
  std::vector<std::string> lines_;
};

TEST_F(PhotoPublish, PhotographsReplaceThePaintedPicturesAndStayThroughLaterPublishes) {
  const Rgb sky{40, 120, 230}, land{60, 170, 60};
  // a: a landscape photograph, upright. c: a portrait one that a camera stored on its side
  // (Exif 6), sky on the stored left, land on the right. Y's b goes by its country's folder.
  WriteBytes(photos_ / "A.JPG", Jpeg(Filled(1600, 1000, [&](int, int y) { return y < 500 ? sky : land; })));
  WriteBytes(photos_ / "c.jpg", WithOrientation(Jpeg(Filled(1800, 1000, [&](int x, int) { return x < 900 ? sky : land; })), 6));
  WriteBytes(photos_ / "Y" / "b.png", Png(Filled(600, 900, [&](int, int) { return land; })));
  WriteBytes(photos_ / "notes.txt", {'h', 'i'});
  Publish(content_.string(), photos_.string());

  for (const char* url : {"X/finals/a.jpg", "Y/finals/c.jpg", "Y/finals/b.jpg"}) {
    auto picture = eng::Images::Decode(ReadBytes(Served(url)));
    ASSERT_TRUE(picture) << url;
    EXPECT_EQ(picture->width, 108) << url << ": the painted picture's size";
    EXPECT_EQ(picture->height, 192) << url;
    auto preview = eng::Images::Decode(ReadBytes(Served(url).replace_extension(".png")));
    ASSERT_TRUE(preview) << url;
    EXPECT_EQ(preview->width, 27) << url;
    EXPECT_EQ(preview->height, 48) << url;
    EXPECT_TRUE(Near(At(*picture, 54, 180), land)) << url << ": the land at the bottom";
    if (std::string(url) != "Y/finals/b.jpg") {
      EXPECT_TRUE(Near(At(*picture, 54, 10), sky)) << url << ": the sky on top";
      EXPECT_TRUE(Near(At(*preview, 13, 2), sky)) << url;
    }
  }
  const auto painted = ReadBytes(content_ / "statics/countries/X/finals/b.jpg");
  EXPECT_EQ(ReadBytes(Served("X/finals/b.jpg")), painted) << "no photograph: the painted one";
  EXPECT_NE(std::find(lines_.begin(), lines_.end(), "photos: notes.txt passed over: not a .jpg, .jpeg or .png"), lines_.end());

  // The next publish of the painted content keeps the photographs.
  const auto photo = ReadBytes(Served("X/finals/a.jpg"));
  Publish(content_.string(), "");
  EXPECT_EQ(ReadBytes(Served("X/finals/a.jpg")), photo);
  EXPECT_EQ(store_->ContentVersion("en"), 1) << "the same content keeps its version";
  // Taken out of the list, the painted picture comes back.
  auto manifest = nlohmann::json::parse(std::ifstream(root_ / "photos.json"));
  EXPECT_EQ(manifest.value("countries/Y/finals/b.jpg", ""), "Y/b.png");
  manifest.erase("countries/X/finals/a.jpg");
  std::ofstream(root_ / "photos.json", std::ios::trunc) << manifest.dump();
  Publish(content_.string(), "");
  EXPECT_EQ(ReadBytes(Served("X/finals/a.jpg")), ReadBytes(content_ / "statics/countries/X/finals/a.jpg"));
  EXPECT_NE(ReadBytes(Served("Y/finals/c.jpg")), ReadBytes(content_ / "statics/countries/Y/finals/c.jpg"));

  // Photographs alone: the served content names the landmarks.
  fs::remove_all(photos_);
  WriteBytes(photos_ / "a.png", Png(Filled(540, 960, [&](int, int) { return sky; })));
  Publish("", photos_.string());
  EXPECT_TRUE(Near(At(*eng::Images::Decode(ReadBytes(Served("X/finals/a.jpg"))), 54, 180), sky));
}

// Each bad folder stops the publish before anything is written, with a message that names
// the file and what is wrong with it.
TEST_F(PhotoPublish, ABadPhotographStopsThePublishAndNamesTheFile) {
  const eng::Pixels ok = Filled(540, 960, [](int, int) { return Rgb{1, 2, 3}; });
  std::vector<std::uint8_t> huge(24, 0);  // a PNG header claiming 9000 x 9000
  const std::uint8_t head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0, 0, 0x23, 0x28, 0, 0, 0x23, 0x28};
  std::copy(std::begin(head), std::end(head), huge.begin());
  auto truncated = Jpeg(ok);
  truncated.resize(truncated.size() / 3);
  auto brokenPng = Png(ok);
  for (std::size_t i = brokenPng.size() / 2; i < brokenPng.size() / 2 + 64; ++i) brokenPng[i] ^= 0x5A;
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    const char* message;
  } cases[] = {
      {"no such landmark", {{"eiffel.jpg", Jpeg(ok)}}, "photos: eiffel.jpg: no landmark has this name"},
      {"a name of two countries", {{"b.jpg", Jpeg(ok)}}, "photos: b.jpg: landmarks of several countries"},
      {"two pictures of one landmark", {{"a.jpg", Jpeg(ok)}, {"X/a.png", Png(ok)}}, "are both pictures of countries/X/finals/a.jpg"},
      {"not a picture", {{"a.jpg", {'<', 'h', 't', 'm', 'l', '>'}}}, "photos: a.jpg: not a JPEG or PNG picture"},
      {"too many pixels", {{"a.png", huge}}, "photos: a.png: 9000 x 9000 pixels; at most 8192"},
      {"cut short", {{"a.jpg", truncated}}, "photos: a.jpg: the picture data ends early"},
      {"broken inside", {{"a.png", brokenPng}}, "photos: a.png: "},
      {"too small", {{"c.png", Png(Filled(40, 60, [](int, int) { return Rgb{0, 0, 0}; }))}}, "photos: c.png: 40 x 60 pixels is too small for a 108 x 192 picture"},
  };
  for (const auto& c : cases) {
    fs::remove_all(photos_);
    fs::remove_all(root_);
    for (const auto& [name, bytes] : c.files) WriteBytes(photos_ / name, bytes);
    try {
      Publish(content_.string(), photos_.string());
      ADD_FAILURE() << c.what << ": published";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    EXPECT_FALSE(fs::exists(root_)) << c.what << ": something was written";
  }
  // A file too large on disk is not read at all (a sparse file: no room taken).
  fs::remove_all(photos_);
  fs::create_directories(photos_);
  std::ofstream(photos_ / "a.jpg").put('x');
  fs::resize_file(photos_ / "a.jpg", wfs::kMaxPhotoBytes + 1);
  EXPECT_THROW(Publish(content_.string(), photos_.string()), std::runtime_error);
  EXPECT_FALSE(fs::exists(root_));
  // Without content that names the landmarks there is nothing to match them to.
  EXPECT_THROW(Publish("", photos_.string()), std::runtime_error);
}

}  // namespace
