// The game's window under a private X server of 1280 x 1024 (with_xvfb.sh): it opens at the
// largest 9:16 size the display holds, or where the player left it, remembered in the data
// folder; a remembered place that no display shows, or a damaged file, opens the default.
// Without a window manager it does not wait for a frame that will not come.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string RunGame(const std::string& args) {
  const char* bin = std::getenv("WF_BIN");
  const std::string cmd = std::string(bin ? bin : "bin") + "/wordfarer " + args + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

// "WxH" of the log line "render: window WxH on ...".
std::string WindowSize(const std::string& log) {
  // Plain string search: g++ 12 warns inside <regex> in the sanitizer build.
  const std::string tag = "render: window ";
  for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
    const size_t start = at + tag.size();
    const size_t end = log.find(' ', start);
    if (end == std::string::npos) break;
    const std::string size = log.substr(start, end - start);
    const size_t x = size.find('x');
    auto digits = [](const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; };
    if (x != std::string::npos && digits(size.substr(0, x)) && digits(size.substr(x + 1)) &&
        log.compare(end, 4, " on ") == 0)
      return size;
  }
  return "none";
}

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(GameWindow, OpensAtTheLargestPhoneShapeOrWhereThePlayerLeftIt) {
  const char* base = std::getenv("WF_TEST_TMP");
  const fs::path data = fs::path(base ? base : "/tmp") / "window_place";
  fs::remove_all(data);
  const std::string args = "--frames 5 --data-dir " + data.string();

  // First run: 1024 high (the whole display) and 576 wide, 9:16; the place is remembered. No
  // window manager runs on this display: the window does not wait for a frame to be added.
  setenv("WF_LOG", "debug", 1);
  std::string log = RunGame(args);
  unsetenv("WF_LOG");
  EXPECT_EQ(WindowSize(log), "576x1024") << log;
  EXPECT_NE(log.find("window: no window manager"), std::string::npos) << log;
  const std::string saved = Read(data / "window.json");
  EXPECT_NE(saved.find("\"width\":576"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"height\":1024"), std::string::npos) << saved;

  struct Case {
    const char* what;
    std::string file;
    std::string size;
  };
  const Case cases[] = {
      {"where the player left it", R"({"x": 100, "y": 40, "width": 450, "height": 800})", "450x800"},
      {"larger than the display: shrunk onto it", R"({"x": 0, "y": 0, "width": 900, "height": 1600})", "900x1024"},
      {"on a display that is gone", R"({"x": 9000, "y": 40, "width": 450, "height": 800})", "576x1024"},
      {"not a place", R"({"x": "left", "width": 450})", "576x1024"},
      {"not JSON", "garbage", "576x1024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(data / "window.json") << c.file;
    log = RunGame(args);
    EXPECT_EQ(WindowSize(log), c.size) << log;
    EXPECT_NE(Read(data / "window.json").find("\"width\":" + c.size.substr(0, c.size.find('x'))), std::string::npos)
        << "the place it opened at is what is remembered next";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::puts("skipped: no display (run under with_xvfb.sh)");
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
