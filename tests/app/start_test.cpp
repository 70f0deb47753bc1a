// The game executable as a player or a script starts it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/prefs.h"

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;
using wf_test::TempDir;

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome Start(const std::string& args, const std::string& env = "") {
  const char* bin = std::getenv("WF_BIN");
  std::string cmd = env + " " + (bin ? std::string(bin) : std::string("bin")) + "/wordfarer " +
                    args + " 2>&1";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(GameStart, HelpAndBadFlags) {
  Outcome help = Start("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("usage: wordfarer"), std::string::npos);
  Outcome bad = Start("--no-such-flag");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("unknown flag '--no-such-flag'"), std::string::npos) << bad.output;
  EXPECT_NE(bad.output.find("usage: wordfarer"), std::string::npos);
}

// At any frame, also one the screen change from the splash to home does not draw (it keeps the
// frame before it up): the picture is the frame on show.
TEST(GameStart, HeadlessRunWritesAScreenshot) {
  for (int frames : {3, 10, 11}) {
    SCOPED_TRACE(frames);
    fs::path dir = TempDir("start_headless_" + std::to_string(frames));
    Outcome r = Start("--headless --data-dir " + (dir / "data").string() + " --frames " + std::to_string(frames) +
                      " --screenshot " + (dir / "shot.png").string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir / "shot.png")) << r.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite"));
  }
}

TEST(GameStart, MissingBuiltInContentStopsWithTheFileName) {
  const char* assets = std::getenv("WF_ASSETS");
  ASSERT_NE(assets, nullptr);
  fs::path dir = TempDir("start_no_content");
  // A copy of the assets without the content of the game language.
  fs::copy(assets, dir / "assets", fs::copy_options::recursive);
  fs::remove(dir / "assets" / "game_data" / "tr");
  // The content is read once the splash screen has been shown (a few frames in).
  Outcome r = Start("--headless --lang tr --frames 60 --data-dir " + (dir / "data").string(),
                "WF_ASSETS=" + (dir / "assets").string());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("game_data/tr"), std::string::npos) << r.output;

  // A file that is not content at all is refused the same way.
  std::ofstream(dir / "assets" / "game_data" / "tr", std::ios::binary) << "\x08\xff\xff garbage";
  r = Start("--headless --lang tr --frames 60 --data-dir " + (dir / "data2").string(),
            "WF_ASSETS=" + (dir / "assets").string());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("game_data/tr"), std::string::npos) << r.output;
}

TEST(GameStart, MalformedSettingsFileNamesFileAndLine) {
  fs::path dir = TempDir("start_bad_settings");
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "settings.json") << "{\n  \"server_base_url\": \"x\",\n  oops\n}\n";
  Outcome r = Start("--headless --frames 1 --data-dir " + (dir / "data").string());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("settings.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("line 3"), std::string::npos) << r.output;

  // Nested 200,000 deep: refused with its name, where it used to end the process (SIGSEGV).
  std::ofstream(dir / "data" / "settings.json") << std::string(200000, '[') << std::string(200000, ']');
  r = Start("--headless --frames 1 --data-dir " + (dir / "data").string());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("settings.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("nested deeper"), std::string::npos) << r.output;
}

// `--dev` opens levels for its own run; the player's stored progress stays as it was, before
// and after a normal run on the same folder.
TEST(GameStart, TheDevelopmentSwitchLeavesTheStoredProgressAlone) {
  const char* codes[] = {"en", "es", "tr", "ru", "pt", "ar", "fa"};
  for (int stored : {1500, 5}) {
    SCOPED_TRACE(stored);
    fs::path dir = TempDir("start_dev_" + std::to_string(stored));
    fs::path data = dir / "data";
    fs::create_directories(data);
    ASSERT_TRUE(eng::Prefs::Open(data / "prefs.sqlite"));
    for (const char* c : codes) eng::Prefs::SetInt(std::string("keyCrossMaxLevelOridnal_") + c, stored);
    eng::Prefs::Close();
    for (const char* args : {"--dev", ""}) {
      Outcome r = Start(std::string("--headless --frames 60 ") + args + " --data-dir " + data.string());
      ASSERT_EQ(r.status, 0) << r.output;
      ASSERT_TRUE(eng::Prefs::Open(data / "prefs.sqlite"));
      for (const char* c : codes)
        EXPECT_EQ(eng::Prefs::GetInt(std::string("keyCrossMaxLevelOridnal_") + c, -1), stored) << c << " " << args;
      eng::Prefs::Close();
    }
  }
}

// `--open` reaches the screen it names on a fresh data folder, and stores nothing for it: the
// level stays locked and the first-run chooser unanswered (the next start shows it again).
TEST(GameStart, OpenGoesToTheScreenAndStoresNothing) {
  struct Case {
    const char* open;
    const char* up;
  };
  for (const Case& c : {Case{"home", "(home)"}, Case{"chooser", "(chooser)"}, Case{"level:30", "(level)"},
                        Case{"pause:4", "(pause)"}}) {
    SCOPED_TRACE(c.open);
    fs::path data = TempDir(std::string("start_open_") + c.open[0]) / "data";
    Outcome r = Start(std::string("--headless --lang en --frames 240 --open ") + c.open + " --data-dir " + data.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(std::string("--open: the screen is up ") + c.up), std::string::npos) << r.output;
    ASSERT_TRUE(eng::Prefs::Open(data / "prefs.sqlite"));
    EXPECT_EQ(eng::Prefs::GetInt("keyCrossMaxLevelOridnal_en", 1), 1);
    EXPECT_EQ(eng::Prefs::GetInt("IsShownLanguageDialog", 0), 0);
    eng::Prefs::Close();
  }
}

}  // namespace
