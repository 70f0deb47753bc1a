#pragma once
// Wall-clock time and randomness through one injectable source each, so tests can set the
// date and the dice.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace eng {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // Seconds since 1970-01-01 UTC.
  static std::int64_t UnixSeconds();
  // Day of the year, 1-366, of Now() in local time.
  static int DayOfYear();
  static int DayOfYear(TimePoint t);
  static int Year();

  // A date of the local calendar.
  struct Date {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    auto operator<=>(const Date&) const = default;
  };
  // The local calendar date of Now() / of `t`.
  static Date LocalDate();
  static Date LocalDate(TimePoint t);
  // How far local time is ahead of UTC at `t` (negative west of Greenwich): the system's time
  // zone, daylight saving included, unless a fixed offset was set.
  static std::chrono::seconds UtcOffset(TimePoint t);

  // Tests: a fixed time, a custom source, or back to the system clock.
  static void SetNow(TimePoint t);
  static void SetSource(std::function<TimePoint()> source);
  static void Advance(std::chrono::system_clock::duration d);  // only with a fixed time
  // Tests: local time is UTC + `offset` (a time zone without daylight saving), as when the
  // player flies to another zone; nothing goes back to the system's zone. Reset() also does.
  static void SetUtcOffset(std::optional<std::chrono::seconds> offset);
  static void Reset();
  // A time point from a local calendar date and time of day.
  static TimePoint FromLocal(int year, int month, int day, int hour = 12, int minute = 0,
                             int second = 0);
};

class Random {
 public:
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1).
  static float Value();
  static std::uint64_t Next();

  // Reseeds the generator (deterministic sequence for a seed).
  static void Seed(std::uint64_t seed);
  // Tests: every draw comes from `source` (raw 64-bit values) until Reset().
  static void SetSource(std::function<std::uint64_t()> source);
  // Back to a generator seeded from the system.
  static void Reset();
};

}  // namespace eng
