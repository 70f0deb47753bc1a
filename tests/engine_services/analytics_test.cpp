/*
 * Checks the event log and the remote key values against real files in a fresh directory. Events
 * are logged, read back from disk and parsed as JSON; remote values are written as text, loaded,
 * and asked for with defaults that differ from the file's, so a default cannot pass for a loaded
 * value. The data directory, clock, log file and remote values are shared by the whole process, so
 * the tests set what they need first and reset it for those that follow.
 */
#include "engine/services/analytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "test_dir.h"

namespace {
namespace fs = std::filesystem;
using eng::Analytics;
using eng::RemoteSettings;
using nlohmann::json;

// A file that cannot be read counts as empty and gives no lines. json::parse throws on a line that
// is not whole JSON, which fails the calling test.
std::vector<json> Lines(const fs::path& file) {
  std::vector<json> out;
  std::istringstream in(eng::Files::ReadFile(file).value_or(""));
  std::string line;
  while (std::getline(in, line)) out.push_back(json::parse(line));
  return out;
}

TEST(AnalyticsSink, EventsAreAppendedAsJsonLines) {
  fs::path dir = wf_test::FreshDir();
  eng::Files::SetDataDir(dir);
  // With no file of its own set, the sink writes to analytics.jsonl in the data directory.
  Analytics::SetFile({});
  eng::Clock::SetNow(std::chrono::system_clock::from_time_t(1700000000));
  Analytics::LogEvent("level_start", {{"level", std::int64_t{3}}, {"lang", std::string("en")}});
  // The quote and newline must be escaped, or the event would spread over two lines. The \xff byte
  // is not valid UTF-8, which nlohmann's dump rejects by default, yet a line has to be written.
  Analytics::LogEvent("odd \"name\"\n", {{"text", std::string("tab\there \xff")}});
  Analytics::LogEvent("no_params");
  eng::Clock::Reset();
  auto lines = Lines(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "level_start");
  EXPECT_EQ(lines[0]["time"], 1700000000);
  EXPECT_EQ(lines[0]["params"]["level"], 3);
  EXPECT_EQ(lines[0]["params"]["lang"], "en");
  EXPECT_EQ(lines[1]["event"], "odd \"name\"\n");
  EXPECT_TRUE(lines[2]["params"].empty());
  eng::Files::SetDataDir({});
}

TEST(AnalyticsSink, UnwritableFileIsLoggedNotFatal) {
  fs::path dir = wf_test::FreshDir();
  fs::create_directories(dir / "a-folder");
  // A folder cannot be opened for writing, so this fails whatever rights the test runs with.
  Analytics::SetFile(dir / "a-folder");
  eng::log::Capture logs;
  Analytics::LogEvent("x");
  EXPECT_TRUE(logs.Contains("analytics: cannot open"));
  Analytics::SetFile({});
}

TEST(RemoteKeyValues, ValuesFromTheFileElseDefaults) {
  fs::path dir = wf_test::FreshDir();
  wf_test::WriteText(dir / "remote.json", R"({"LevelReward": 7, "DoWeRewardLevel": false,
      "max_free_hint": "3", "adIntervalTime": 90.0, "flag_as_int": 1, "junk": "abc"})");
  RemoteSettings::Load(dir / "remote.json");
  EXPECT_EQ(RemoteSettings::GetInt("LevelReward", 5), 7);
  EXPECT_FALSE(RemoteSettings::GetBool("DoWeRewardLevel", true));
  EXPECT_EQ(RemoteSettings::GetInt("max_free_hint", 1), 3);
  EXPECT_EQ(RemoteSettings::GetInt("adIntervalTime", 120), 90);
  EXPECT_TRUE(RemoteSettings::GetBool("flag_as_int", false));
  // Text that is not a number falls back to the default, unlike the "3" above, which converts.
  EXPECT_EQ(RemoteSettings::GetInt("junk", 11), 11);
  EXPECT_EQ(RemoteSettings::GetInt("WillShowAdFromThisLevel", 26), 26);
  EXPECT_TRUE(RemoteSettings::GetBool("absent", true));

  struct Case {
    const char* name;
    const char* text;
  };
  // The first text is cut off and the second is valid JSON but not an object. The earlier load
  // left LevelReward at 7, so getting 5 shows that a failed load also drops the old values.
  for (const Case& c : {Case{"broken", "{\"LevelReward\": "}, Case{"array", "[1,2]"}}) {
    wf_test::WriteText(dir / "remote.json", c.text);
    eng::log::Capture logs;
    RemoteSettings::Load(dir / "remote.json");
    EXPECT_EQ(RemoteSettings::GetInt("LevelReward", 5), 5) << c.name;
    EXPECT_TRUE(logs.Contains("using defaults")) << c.name;
  }
  RemoteSettings::Load(dir / "absent.json");
  EXPECT_FALSE(RemoteSettings::Has("LevelReward"));
  RemoteSettings::Clear();
}

TEST(RemoteKeyValues, FirstReadLoadsTheFileInTheDataDirectory) {
  fs::path dir = wf_test::FreshDir();
  wf_test::WriteText(dir / "remote_settings.json", R"({"levelsBetweenAds": 4})");
  eng::Files::SetDataDir(dir);
  // As in a process that never called Load: the file is still read.
  RemoteSettings::Reset();
  EXPECT_EQ(RemoteSettings::GetInt("levelsBetweenAds", 2), 4);
  // Clear means "no values", not "load again".
  RemoteSettings::Clear();
  // The file still says 4, so the default of 2 shows that this read did not load it again.
  EXPECT_EQ(RemoteSettings::GetInt("levelsBetweenAds", 2), 2);
  eng::Files::SetDataDir({});
}

}  // namespace
