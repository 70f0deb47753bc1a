/*
 * Checks how Settings builds one shared set of values from a built-in JSON file, an optional user
 * file and a list of flags, later layers overriding earlier ones. The fixture writes a small
 * built-in file; its tests load it, mostly with a user file on top, and read values back through
 * dotted keys. Bad input must surface as a SettingsError, and nesting is held to a limit that
 * JsonDepthWithin is also tested for on its own. Clear runs after each fixture test because the
 * loaded values outlive it.
 */
#include "engine/services/settings.h"

#include <gtest/gtest.h>

#include "engine/services/files.h"
#include "engine/json/json_limits.h"
#include "engine/services/resources.h"
#include "test_dir.h"

namespace {
namespace fs = std::filesystem;
using eng::Settings;
using eng::SettingsError;

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = wf_test::FreshDir();
    wf_test::WriteText(dir_ / "settings.json", R"({
  "server_base_url": "https://game.example.com",
  "support_email": "help@example.com",
  "ads": {"app_id": "A", "banner_id": "B"},
  "http": {"connect_timeout_ms": 5000}
})");
  }
  void TearDown() override { Settings::Clear(); }
  fs::path dir_;
};

TEST_F(SettingsFile, UserFileAndFlagsOverrideTheBuiltInFile) {
  wf_test::WriteText(dir_ / "user.json",
                     R"({"support_email": "me@example.com", "ads": {"banner_id": "USER"}})");
  // Dotted flag keys reach into objects: ads.rewarded_id adds a member that neither file has, and
  // the text "250" replaces the number 5000 and still reads back as an integer.
  Settings::Load(dir_ / "settings.json", dir_ / "user.json",
                 {{"server_base_url", "http://127.0.0.1:9000"},
                  {"http.connect_timeout_ms", "250"},
                  {"ads.rewarded_id", "R"}});
  EXPECT_EQ(Settings::GetString("server_base_url"), "http://127.0.0.1:9000");
  EXPECT_EQ(Settings::GetString("support_email"), "me@example.com");
  EXPECT_EQ(Settings::GetString("ads.app_id"), "A") << "objects merge member by member";
  EXPECT_EQ(Settings::GetString("ads.banner_id"), "USER");
  EXPECT_EQ(Settings::GetString("ads.rewarded_id"), "R");
  EXPECT_EQ(Settings::GetInt("http.connect_timeout_ms", 0), 250);
  EXPECT_EQ(Settings::GetString("missing", "dflt"), "dflt");
  EXPECT_EQ(Settings::GetInt("missing.deeper", 7), 7);
  EXPECT_FALSE(Settings::Has("ads.nothing"));
}

TEST_F(SettingsFile, MissingUserFileIsFine) {
  Settings::Load(dir_ / "settings.json", dir_ / "no-such-user.json");
  EXPECT_EQ(Settings::GetString("support_email"), "help@example.com");
}

TEST_F(SettingsFile, MalformedFileStopsWithFileAndLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": 2\n  \"c\": 3\n}\n", "line 4"},       // missing comma
      {"{\n  \"a\": 1,\n}\n", "line 3"},                                // trailing comma
      {"{\n  \"a\": \"unterminated\n}\n", "line 2"},                    // broken string
      {"{\n  \"a\": 1,\n  \"big\": 3e666\n}\n", "line 3"},               // number overflow
      {"[1, 2, 3]\n", "line 1"},                                        // not an object
      {"", "line 1"},                                                   // empty
  };
  for (const Case& c : cases) {
    wf_test::WriteText(dir_ / "user.json", c.text);
    // Caught by hand rather than with EXPECT_THROW, because the message has to be searched for the
    // file's path and the line.
    try {
      Settings::Load(dir_ / "settings.json", dir_ / "user.json");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const SettingsError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find((dir_ / "user.json").string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.line), std::string::npos) << what << "\nfor: " << c.text;
    }
  }
  // A missing built-in file is an error too.
  EXPECT_THROW(Settings::Load(dir_ / "absent.json", std::nullopt), SettingsError);
}

// A document nested 200,000 deep used to end the process (the merge copies recursively); now it
// is a settings error like any malformed file, and documents up to the limit still load.
TEST_F(SettingsFile, DeeplyNestedFileIsRefusedNotFatal) {
  // The brackets sit inside an outer object that is itself one level, so a depth of 64 here makes
  // a document 65 levels deep.
  auto nested = [](int depth, const char* open, const char* close) {
    std::string s = "{\"ads\": ";
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s + "}";
  };
  for (const std::string& text : {nested(200000, "{\"a\":", "}"), nested(200000, "[", "]"),
                                   nested(eng::kMaxJsonDepth, "[", "]")}) {
    // Traces the size, not the text: the first document is over a million characters long.
    SCOPED_TRACE(text.size());
    wf_test::WriteText(dir_ / "user.json", text);
    try {
      Settings::Load(dir_ / "settings.json", dir_ / "user.json");
      ADD_FAILURE() << "no error";
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("user.json"), std::string::npos) << e.what();
    }
  }
  // One level less (the outer object counts) is fine, in the file and in a flag's value.
  wf_test::WriteText(dir_ / "user.json", nested(eng::kMaxJsonDepth - 1, "[", "]"));
  // 100,000 opening brackets in a flag neither fail the load nor become an array; the value reads
  // back as the same string.
  Settings::Load(dir_ / "settings.json", dir_ / "user.json", {{"x", std::string(100000, '[')}});
  EXPECT_TRUE(Settings::Has("ads"));
  EXPECT_EQ(Settings::GetString("x"), std::string(100000, '[')) << "kept as text";
}

TEST(JsonDepth, CountsOnlyArraysAndObjects) {
  // Brackets inside a string are text and add no depth. The limit is inclusive: 64 levels pass and
  // 65 do not.
  const std::pair<std::string, bool> cases[] = {
      {"[[[1]]]", true},
      {"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"", true},
      {std::string(64, '[') + std::string(64, ']'), true},
      {std::string(65, '[') + std::string(65, ']'), false},
      {std::string(65, '['), false},  // cut short: still too deep
      {"not json at all", true},      // left to the parse to refuse
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(eng::JsonDepthWithin(text), ok) << text.substr(0, 40);
  // An explicit limit replaces the default: three levels fail against 2, while two levels after a
  // comment line pass.
  EXPECT_FALSE(eng::JsonDepthWithin("[[[]]]", 2));
  EXPECT_TRUE(eng::JsonDepthWithin("// note\n[[]]", 2, /*ignoreComments=*/true));
}

TEST_F(SettingsFile, ShippedSettingsHoldTheDeploymentValues) {
  eng::Resources::SetRoot({});
  // The data folder is shared state, so it is put back at the end; the checks in between are
  // EXPECTs, which carry on after a failure and so still reach that line.
  eng::Files::SetDataDir(dir_ / "data");
  Settings::LoadDefault({{"app_version", "9.9.9"}});
  for (const char* key : {"server_base_url", "support_email", "store_page_format", "app_id",
                          "ads.app_id", "ads.banner_id", "ads.interstitial_id", "ads.rewarded_id",
                          "sdk.mediation_key", "sdk.analytics_key"})
    EXPECT_FALSE(Settings::GetString(key).empty()) << key;
  EXPECT_NE(Settings::GetString("store_page_format").find("{0}"), std::string::npos);
  EXPECT_EQ(Settings::GetString("app_version"), "9.9.9");
  EXPECT_GT(Settings::GetInt("http.connect_timeout_ms", 0), 0);
  eng::Files::SetDataDir({});
}

}  // namespace
