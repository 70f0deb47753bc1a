// The landmark thumbnails: the bilinear scaler on small pictures whose result is worked out
// by hand, and the thumbnail file made once from a real built-in picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/images.h"
#include "engine/services/resources.h"
#include "server_client/texture_scale.h"
#include "server_client/thumbnails.h"
#include "tests/content/content_env.h"
#include "tests/content/test_dir.h"

namespace wf {
namespace {

// A picture from rows given top to bottom, one grey value per pixel (alpha = 255 - grey).
eng::Pixels Grey(const std::vector<std::vector<int>>& rows) {
  eng::Pixels p = eng::Pixels::Make(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      auto* px = p.At(x, y);
      px[0] = px[1] = px[2] = static_cast<std::uint8_t>(rows[y][x]);
      px[3] = static_cast<std::uint8_t>(255 - rows[y][x]);
    }
  return p;
}

std::vector<std::vector<int>> GreyOf(const eng::Pixels& p) {
  std::vector<std::vector<int>> rows(p.height, std::vector<int>(p.width));
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      rows[y][x] = p.At(x, y)[0];
      EXPECT_EQ(p.At(x, y)[1], p.At(x, y)[0]);
      EXPECT_EQ(p.At(x, y)[3], 255 - p.At(x, y)[0]) << "alpha is scaled like the colours";
    }
  return rows;
}

struct ScaleCase {
  const char* name;
  std::vector<std::vector<int>> src;  // top row first
  int w, h;
  std::vector<std::vector<int>> want;  // top row first
};

TEST(TextureScale, BilinearMatchesHandWorkedPictures) {
  const ScaleCase cases[] = {
      // rx = 2/2, ry = 1/2: the bottom output row takes the bottom source row as it is, the
      // top output row sits half way up, between the two source rows.
      {"rows counted from the bottom", {{100, 200, 50}, {0, 40, 80}}, 2, 2, {{50, 120}, {0, 40}}},
      // rx = 3/3 = 1: columns 0, 1, 2 of the source, the last column never reached.
      {"steps of (w - 1) / newWidth", {{0, 30, 60, 90}}, 3, 1, {{0, 30, 60}}},
      // rx = 1/4: 0, 1/4, 1/2, 3/4 of the way from the first to the second pixel.
      {"upscaling interpolates", {{0, 200}}, 4, 1, {{0, 50, 100, 150}}},
      // One pixel wide and high: w - 1 = 0, the same pixel everywhere, nothing read past it.
      {"a single pixel", {{77}}, 3, 2, {{77, 77, 77}, {77, 77, 77}}},
      {"a single column", {{10}, {90}}, 1, 2, {{50}, {90}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Pixels out;
    TextureScale::Bilinear(out, Grey(c.src), c.w, c.h);
    ASSERT_EQ(out.width, c.w);
    ASSERT_EQ(out.height, c.h);
    EXPECT_EQ(GreyOf(out), c.want);
  }
  EXPECT_FLOAT_EQ(TextureScale::ratioX, 0.0f);
  EXPECT_FLOAT_EQ(TextureScale::ratioY, 0.5f);
}

TEST(TextureScale, APictureScaledIntoItselfReadsTheWholeSource) {
  eng::Pixels p = Grey({{100, 200, 50}, {0, 40, 80}});
  TextureScale::Bilinear(p, p, 2, 2);
  EXPECT_EQ(GreyOf(p), (std::vector<std::vector<int>>{{50, 120}, {0, 40}}));
}

TEST(TextureScale, EmptySourceOrSizeGivesEmptyPicture) {
  eng::Pixels out = eng::Pixels::Make(2, 2);
  TextureScale::Bilinear(out, eng::Pixels{}, 225, 450);
  EXPECT_TRUE(out.Empty());
  TextureScale::Bilinear(out, Grey({{1, 2}}), 0, 450);
  EXPECT_TRUE(out.Empty());
}

class ThumbnailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshTestDir("thumbnails");
    eng::Files::SetDataDir(dir_);
    EventHooks::SetCustomEventSink([this](const std::string& name, const std::optional<EventHooks::EventParams>& p) {
      events_.push_back(name);
      if (p && p->count("message")) messages_.push_back(std::get<std::string>(p->at("message")));
    });
  }
  void TearDown() override {
    EventHooks::SetCustomEventSink(nullptr);
    eng::Files::SetDataDir({});
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::vector<std::string> events_, messages_;
};

TEST_F(ThumbnailTest, MadeOnceFromTheBuiltInPicture) {
  const char* assets = std::getenv("WF_ASSETS");
  if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "countries"))
    GTEST_SKIP() << "no built-in pictures (WF_ASSETS unset)";
  eng::Resources::SetRoot(assets);
  const std::string url = "countries/France/finals/eiffel_tower.jpg";
  auto picture = MyUtils::GetTextureFromResourceText(url.substr(0, url.find('.')));
  eng::Resources::SetRoot({});
  if (!picture) GTEST_SKIP() << "built-in picture of the Eiffel Tower missing";

  eng::log::Capture log;
  EXPECT_FALSE(ServerUtils::ThumbnailExists(url));
  EXPECT_TRUE(ServerUtils::SaveThumbnailForUrl(*picture, url));
  EXPECT_TRUE(log.Contains("Saved thumbnail"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "thumbnails_countries_France_finals_eiffel_tower.jpg"));

  auto thumb = ServerUtils::LoadThumbnail(url);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->width, 225);
  EXPECT_EQ(thumb->height, 450);
  // The scaled picture is the source sampled at the hand-computed spot: output (x, y from the
  // bottom) = source (x * rx, y * ry from the bottom) for whole-number positions, here x = 0.
  const auto* bottomLeft = thumb->At(0, 449);
  const auto* sourceBottomLeft = picture->At(0, picture->height - 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(bottomLeft[k], sourceBottomLeft[k]);

  // Written once: a second picture for the same landmark leaves the file as it is.
  const auto written = eng::Files::ReadData(ServerUtils::ThumbnailFile(url));
  eng::Pixels other = eng::Pixels::Make(40, 80);
  log.Clear();
  EXPECT_FALSE(ServerUtils::SaveThumbnailForUrl(other, url)) << "written once";
  EXPECT_EQ(eng::Files::ReadData(ServerUtils::ThumbnailFile(url)), written);
  EXPECT_TRUE(log.Contains("thumbnail alreay exist"));
  EXPECT_TRUE(events_.empty());
}

TEST_F(ThumbnailTest, FailuresAreReportedAndNothingIsWritten) {
  eng::log::Capture log;
  EXPECT_FALSE(ServerUtils::SaveThumbnailForUrl(eng::Pixels{}, "countries/x/finals/empty.jpg"));
  EXPECT_TRUE(log.Contains("Error happened in saving thumbnail"));
  EXPECT_FALSE(ServerUtils::ThumbnailExists("countries/x/finals/empty.jpg"));
  // A chapter that does not exist (no content loaded).
  testing::ResetGameContent();
  EXPECT_FALSE(ServerUtils::saveThumbnail(Grey({{1, 2}, {3, 4}}), 12345));
  ASSERT_EQ(events_, (std::vector<std::string>{"saveThumbnailException", "saveThumbnailException"}));
  EXPECT_FALSE(messages_[0].empty());
}

TEST_F(ThumbnailTest, ByChapterUsesTheChaptersLandmarkUrl) {
  testing::ResetGameContent();
  Game::gameData() = testing::MakeContent({{2, 3}}, 5);
  Game::hasGameData = true;
  EXPECT_TRUE(ServerUtils::saveThumbnail(Grey({{1, 2}, {3, 4}}), 2));
  EXPECT_TRUE(ServerUtils::ThumbnailExists("countries/c0/finals/l2.jpg"));
  EXPECT_FALSE(ServerUtils::ThumbnailExists("countries/c0/finals/l1.jpg"));
  testing::ResetGameContent();
}

}  // namespace
}  // namespace wf
