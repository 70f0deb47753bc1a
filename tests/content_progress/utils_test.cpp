/*
 * Checks the shared content helpers for coin formatting, shuffling, mail and store links,
 * collection queries, downloaded pictures and custom events. The helpers keep process-wide hooks
 * (shuffle seed, file namer, event sink, URL opener) and read eng::Settings, so a test installs
 * what it needs and the fixture takes it out again. The picture test writes a file through
 * eng::Files and then loads it, while the analytics test sends events and reads the file they end
 * up in.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/services/images.h"
#include "engine/services/settings.h"
#include "engine/services/system.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

using testing::ProgressEnv;

class UtilsTest : public ProgressEnv {
 protected:
  // The event sink and URL opener set by the tests capture locals by reference. Those locals are
  // gone once a test body returns, so the hooks have to be dropped before a later test can trigger
  // them.
  void TearDown() override {
    MyUtils::SetShuffleSeed(std::nullopt);
    MyUtils::SetPersistantBGFileNamer(nullptr);
    EventHooks::SetCustomEventSink(nullptr);
    MiscUtils::SetUrlOpener(nullptr);
    eng::Settings::Clear();
    ProgressEnv::TearDown();
  }
};

TEST_F(UtilsTest, FormatCoins) {
  EXPECT_EQ(Formatter::FormatCoins(1500, false), "1500");
  EXPECT_EQ(Formatter::FormatCoins(1234567, false), "1234567");
  // Zero depends on the flag: with true it reads as a word, with false it stays a plain digit.
  EXPECT_EQ(Formatter::FormatCoins(0, true), "Unlimited");
  EXPECT_EQ(Formatter::FormatCoins(0, false), "0");
  EXPECT_EQ(VersionUtils::GetLocalizedNumber("42"), "42");
}

TEST_F(UtilsTest, ShuffleMakesEveryPermutationAboutEquallyOften) {
  MyUtils::SetShuffleSeed(12345u);
  std::vector<int> empty;
  MyUtils::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{7};
  MyUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});

  // A fixed seed gives one generator per call: count over many seeds instead.
  std::map<std::vector<int>, int> seen;
  // Three elements have 6 orders, so 6000 seeds give about 1000 of each. The standard deviation is
  // near 29 (the root of 6000 * 1/6 * 5/6), which puts the limits of 850 and 1150 about five
  // deviations out.
  for (unsigned seed = 0; seed < 6000; ++seed) {
    MyUtils::SetShuffleSeed(seed);
    std::vector<int> v{1, 2, 3};
    MyUtils::Shuffle(v);
    ++seen[v];
  }
  // The loop below visits only orders that occurred, so an order that never came up is caught
  // here.
  EXPECT_EQ(seen.size(), 6u);
  for (const auto& [perm, count] : seen) {
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }
  std::vector<std::pair<float, float>> points{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  // The points start in ascending order, so this copy is the sorted form. Comparing after a sort
  // shows that shuffling neither loses nor duplicates elements.
  auto sorted = points;
  MyUtils::Shuffle(points);
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, sorted);
}

TEST_F(UtilsTest, MailLinkEscapesSpacesAsPercent20) {
  eng::Settings::Set("product_name", "Word Farer Deluxe");
  eng::Settings::Set("support_email", "help@example.org");
  const std::string link = MiscUtils::BuildEmailLink();
  // The subject names the platform the player writes from.
  EXPECT_EQ(link, "mailto:help@example.org?subject=Word%20Farer%20Deluxe%2C%20" + MiscUtils::Escape(eng::System::PlatformName()) +
                      "%2C%20Contact%20Us&body=");
  EXPECT_EQ(link.find("android"), std::string::npos);
  // In a mailto address a plus is a literal plus, so a space must be written as %20 and a real
  // plus as %2B.
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(MiscUtils::Escape("a+b c"), "a%2Bb%20c");
  std::string opened;
  MiscUtils::SetUrlOpener([&](const std::string& url) { opened = url; });
  MiscUtils::SendEmail();
  EXPECT_EQ(opened, link);
}

TEST_F(UtilsTest, StoreAddressesComeFromTheSettings) {
  eng::Settings::Set("store_page_format", "https://play.example.com/store/apps/details?id={0}");
  eng::Settings::Set("app_id", "org.example.wordfarer");
  // The app_id setting takes the place of {0} in the format.
  EXPECT_EQ(MiscUtils::GetAppURL(), "https://play.example.com/store/apps/details?id=org.example.wordfarer");
  EXPECT_EQ(MiscUtils::GetReviewURL(), MiscUtils::GetAppURL());
  EXPECT_EQ(VersionUtils::GetBundleIdentifier(), "org.example.wordfarer");
}

TEST_F(UtilsTest, CollectionHelper) {
  std::vector<int> none;
  const std::vector<int>* missing = nullptr;
  EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(missing));
  EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(none));
  std::vector<int> some{5, 2, 8, 3, 6};
  EXPECT_FALSE(CollectionHelper::IsNullOrEmpty(&some));
  // Matches keep their source order: 5, 2, 8, 3, 6 gives 2, 8, 6, which is not sorted.
  EXPECT_EQ(CollectionHelper::FindAll(some, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 8, 6}));
}

TEST_F(UtilsTest, DownloadedLandmarkPicture) {
  std::vector<std::pair<std::string, std::string>> events;
  EventHooks::SetCustomEventSink([&](const std::string& name, const std::optional<EventHooks::EventParams>& p) {
    std::string message;
    // An event may come without parameters or without a message; both are recorded as an empty
    // string.
    if (p && p->count("message")) message = std::get<std::string>(p->at("message"));
    events.emplace_back(name, message);
  });
  // "tower" maps to bg_tower.jpg, the name the writes below must use.
  MyUtils::SetPersistantBGFileNamer([](const std::string& url) { return "bg_" + url + ".jpg"; });

  EXPECT_FALSE(MyUtils::GetTextureFromDownloadedFile("tower").has_value());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(std::string("pathPersistantMainNotExist"), std::string("This really impossible")));

  ASSERT_TRUE(eng::Files::WriteData("bg_tower.jpg", "not an image at all"));
  EXPECT_FALSE(MyUtils::GetTextureFromDownloadedFile("tower").has_value());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].first, "ExceptionCreatingTextureFromDownloadedFile");
  EXPECT_FALSE(events[1].second.empty());

  // The bytes are PNG under a .jpg name, so loading has to go by content and not by extension.
  eng::Pixels px = eng::Pixels::Make(4, 3);
  auto png = eng::Images::EncodePng(px);
  ASSERT_TRUE(png.has_value());
  ASSERT_TRUE(eng::Files::WriteData("bg_tower.jpg", std::string(png->begin(), png->end())));
  eng::log::Capture log;
  auto image = MyUtils::GetTextureFromDownloadedFile("tower");
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 4);
  EXPECT_EQ(image->height, 3);
  EXPECT_TRUE(log.Contains("to create the image from downloaded file"));
  // Still the two events of the failed attempts: a successful load writes to the log but sends no
  // event.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(UtilsTest, ResourcePictureMissingIsNothing) {
  EXPECT_FALSE(MyUtils::GetTextureFromResourceText("no/such/picture").has_value());
}

TEST_F(UtilsTest, CustomEventsReachTheAnalyticsFile) {
  EventHooks::SendCustomEvent("LanguageChanged", EventHooks::EventParams{{"from", std::string("en")},
                                                                          {"to", std::string("tr")}});
  EventHooks::SendCustomEvent("Close5Stars");
  auto text = eng::Files::ReadFile(eng::Analytics::File());
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("\"LanguageChanged\""), std::string::npos);
  // The match has no space after the colon, so it relies on the compact form of the written file.
  EXPECT_NE(text->find("\"to\":\"tr\""), std::string::npos);
  EXPECT_NE(text->find("\"Close5Stars\""), std::string::npos);
}

}  // namespace
}  // namespace wf
