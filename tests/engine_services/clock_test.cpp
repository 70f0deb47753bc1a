/*
 * Checks the replaceable time source and random source of the engine by feeding them known values
 * and comparing what comes out. Clock and Random are used through static calls, so an injected
 * time, zone, seed or source outlives the statement that sets it. For that reason each test calls
 * Reset before it ends, which keeps its settings from leaking into the next one.
 */
#include "engine/services/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <set>

namespace {
using eng::Clock;
using eng::Random;

TEST(ServiceClock, DayOfYearOfInjectedDates) {
  struct Case {
    int y, m, d, day;
  };
  // 1 March is day 31 + 29 + 1 = 61 in the leap year 2024 and 31 + 28 + 1 = 60 in 2023.
  const Case cases[] = {{2026, 1, 1, 1}, {2026, 12, 31, 365}, {2024, 12, 31, 366},
                        {2024, 3, 1, 61}, {2023, 3, 1, 60}};
  for (const Case& c : cases) {
    // At 23:59:30 local time the UTC date is already the next day in zones behind UTC, so a day
    // counted in UTC would fail there.
    Clock::SetNow(Clock::FromLocal(c.y, c.m, c.d, 23, 59, 30));
    EXPECT_EQ(Clock::DayOfYear(), c.day) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(Clock::Year(), c.y);
  }
  Clock::SetNow(Clock::FromLocal(2026, 12, 31, 23, 59, 0));
  // Two minutes after 23:59 is 00:01 on 1 January 2027, so the day falls from 365 to 1.
  Clock::Advance(std::chrono::minutes(2));
  EXPECT_EQ(Clock::DayOfYear(), 1) << "a new year starts at day 1";
  Clock::SetSource([] { return std::chrono::system_clock::from_time_t(86400 * 365); });
  EXPECT_EQ(Clock::UnixSeconds(), 86400 * 365);
  Clock::Reset();
  auto real = std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(Clock::Now() - real), std::chrono::seconds(5));
}

TEST(ServiceClock, AFixedTimeZoneMovesTheLocalDateNotTheInstant) {
  // 23:30 on 31 March in UTC+2 is 21:30 UTC; a flight to UTC-5 makes it 16:30 the same day,
  // one to UTC+9 makes it 06:30 on 1 April.
  Clock::SetUtcOffset(std::chrono::hours(2));
  Clock::SetNow(Clock::FromLocal(2027, 3, 31, 23, 30));
  EXPECT_EQ(Clock::UnixSeconds() % 86400, 21 * 3600 + 30 * 60);
  EXPECT_EQ(Clock::LocalDate(), (Clock::Date{2027, 3, 31}));
  EXPECT_EQ(Clock::UtcOffset(Clock::Now()), std::chrono::hours(2));
  const auto instant = Clock::Now();
  Clock::SetUtcOffset(std::chrono::hours(-5));
  EXPECT_EQ(Clock::LocalDate(), (Clock::Date{2027, 3, 31}));
  Clock::SetUtcOffset(std::chrono::hours(9));
  EXPECT_EQ(Clock::LocalDate(), (Clock::Date{2027, 4, 1}));
  // 31 + 28 + 31 + 1 = 91; in UTC the instant is still 31 March, day 90.
  EXPECT_EQ(Clock::DayOfYear(), 91) << "the day of the year follows the same zone";
  EXPECT_EQ(Clock::Now(), instant);
  Clock::Reset();
  // The system's zone again: the local date is what localtime says.
  const auto now = Clock::Now();
  std::time_t tt = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&tt, &tm);
  EXPECT_EQ(Clock::LocalDate(now), (Clock::Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}));
  EXPECT_EQ(Clock::UtcOffset(now).count(), tm.tm_gmtoff);
}

TEST(ServiceRandom, SeededSequencesRepeatAndStayInRange) {
  Random::Seed(42);
  std::vector<int> a;
  for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 10));
  Random::Seed(42);
  std::vector<int> b;
  for (int i = 0; i < 100; ++i) b.push_back(Random::Range(0, 10));
  EXPECT_EQ(a, b);
  std::set<int> seen(a.begin(), a.end());
  EXPECT_EQ(seen.size(), 10u) << "every value of a small range comes up";
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 9) << "the upper bound is exclusive";
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range yields its lower bound.
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    // The span of this range is 2^32 - 1, which does not fit in an int.
    int v = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(v, INT32_MAX);
    float f = Random::Value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  Random::Reset();
}

TEST(ServiceRandom, InjectedSourceDecidesTheDice) {
  std::uint64_t values[] = {0, 7, 12, ~std::uint64_t{0}};
  size_t i = 0;
  // The source refers to local variables, so Reset must run before they go out of scope.
  Random::SetSource([&] { return values[i++ % 4]; });
  EXPECT_EQ(Random::Range(0, 10), 0);
  EXPECT_EQ(Random::Range(0, 10), 7);
  // 12 in a span of ten wraps to 2, and 10 + 2 = 12.
  EXPECT_EQ(Random::Range(10, 20), 12);
  EXPECT_LT(Random::Value(), 1.0f);
  Random::Reset();
}

}  // namespace
