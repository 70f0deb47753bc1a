/*
 * Checks that ParseFlags turns an argument list into typed flags, or returns no flags and a
 * non-empty error.
 */
#include <gtest/gtest.h>

#include "app/flags.h"

namespace wf {
namespace {

TEST(Flags, ParsesEveryFlag) {
  auto r = ParseFlags({"--headless", "--data-dir", "/tmp/x", "--lang", "tr", "--server",
                       "http://127.0.0.1:1", "--frames", "12", "--screenshot", "a.png", "--demo",
                       "--dev", "--open", "pause:21"});
  // An ASSERT, since the checks below dereference r.flags.
  ASSERT_TRUE(r.flags);
  EXPECT_TRUE(r.flags->headless);
  EXPECT_EQ(r.flags->dataDir, "/tmp/x");
  EXPECT_EQ(r.flags->lang, "tr");
  EXPECT_EQ(r.flags->server, "http://127.0.0.1:1");
  EXPECT_EQ(r.flags->frames, 12);
  EXPECT_EQ(r.flags->screenshot, "a.png");
  EXPECT_TRUE(r.flags->demo);
  EXPECT_TRUE(r.flags->dev);
  EXPECT_EQ(r.flags->open, "pause:21");
}

TEST(Flags, RejectsBadCommandLines) {
  // Each list is wrong in one way, such as an unknown flag, a missing value or a negative count;
  // "pause:2x" shows that a number followed by other characters is refused, not read as 2.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--bogus"}, {"--frames"}, {"--frames", "x"}, {"--frames", "-3"},
        {"--lang", "de"}, {"--data-dir"}, {"positional"}, {"--open", "shop"}, {"--open", "level:"},
        {"--open", "level:0"}, {"--open", "pause:2x"}, {"--open"}}) {
    auto r = ParseFlags(bad);
    EXPECT_FALSE(r.flags) << bad[0];
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
}  // namespace wf
