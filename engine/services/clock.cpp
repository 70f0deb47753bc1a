/*
 * Supplies wall-clock time, local calendar values and random numbers, each from a replaceable
 * source. Now() prefers a fixed time, then a custom source, then the system clock, and the
 * calendar functions pass a time point through Local(), where a fixed UTC offset can stand in for
 * the system's time zone. Integer and float draws start at Random::Next(), so a seed or a custom
 * source steers them all. The overrides live in two process-wide statics, which Clock and Random
 * reset separately.
 */
#include "engine/services/clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace eng {
namespace {

struct ClockState {
  std::optional<Clock::TimePoint> fixed;
  std::function<Clock::TimePoint()> source;
  std::optional<std::chrono::seconds> utcOffset;
};
ClockState& CS() {
  static ClockState s;
  return s;
}

struct RandomState {
  std::mt19937_64 engine{std::random_device{}()};
  std::function<std::uint64_t()> source;
};
RandomState& RS() {
  static RandomState s;
  return s;
}

std::tm Local(Clock::TimePoint t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  // The shifted time is broken down as if it were UTC, which yields local fields without asking
  // the time zone. tm_gmtoff then says nothing about the offset, so UtcOffset() answers from the
  // override itself.
  if (CS().utcOffset) {
    tt += static_cast<std::time_t>(CS().utcOffset->count());
    gmtime_r(&tt, &tm);
  } else {
    localtime_r(&tt, &tm);
  }
  return tm;
}

}  // namespace

Clock::TimePoint Clock::Now() {
  if (CS().fixed) return *CS().fixed;
  if (CS().source) return CS().source();
  return std::chrono::system_clock::now();
}

std::int64_t Clock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

int Clock::DayOfYear() { return DayOfYear(Now()); }
int Clock::DayOfYear(TimePoint t) { return Local(t).tm_yday + 1; }
int Clock::Year() { return Local(Now()).tm_year + 1900; }

Clock::Date Clock::LocalDate() { return LocalDate(Now()); }
Clock::Date Clock::LocalDate(TimePoint t) {
  const std::tm tm = Local(t);
  return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::chrono::seconds Clock::UtcOffset(TimePoint t) {
  if (CS().utcOffset) return *CS().utcOffset;
  return std::chrono::seconds(Local(t).tm_gmtoff);
}

void Clock::SetUtcOffset(std::optional<std::chrono::seconds> offset) { CS().utcOffset = offset; }

void Clock::SetNow(TimePoint t) {
  CS().fixed = t;
  CS().source = nullptr;
}
void Clock::SetSource(std::function<TimePoint()> source) {
  // Now() looks at the fixed time first, so it has to go or the new source would not be asked.
  CS().fixed.reset();
  CS().source = std::move(source);
}
void Clock::Advance(std::chrono::system_clock::duration d) {
  if (CS().fixed) *CS().fixed += d;
}
void Clock::Reset() {
  CS().fixed.reset();
  CS().source = nullptr;
  CS().utcOffset.reset();
}

Clock::TimePoint Clock::FromLocal(int year, int month, int day, int hour, int minute,
                                  int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  // timegm reads the fields as UTC, so the offset is taken off again: 12:00 at +2 hours is 10:00
  // UTC.
  if (CS().utcOffset)
    return std::chrono::system_clock::from_time_t(timegm(&tm) -
                                                  static_cast<std::time_t>(CS().utcOffset->count()));
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

std::uint64_t Random::Next() {
  if (RS().source) return RS().source();
  return RS().engine();
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, since the distance from INT_MIN to INT_MAX does not fit an int.
  // For 3 and 7 the span is 4, and a draw of 10 gives 3 + 10 % 4 = 5.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                  static_cast<std::int64_t>(minInclusive));
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
  // 24 random bits give every float step in [0, 1) with equal weight.
  return static_cast<float>(Next() >> 40) / 16777216.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  // The largest 24-bit draw is 16777215, so dividing by it lets v reach exactly 1 and the result
  // reach maxInclusive.
  float v = static_cast<float>(Next() >> 40) / 16777215.0f;
  return minInclusive + (maxInclusive - minInclusive) * v;
}

void Random::Seed(std::uint64_t seed) {
  // Next() prefers a custom source, which would hide the newly seeded generator.
  RS().source = nullptr;
  RS().engine.seed(seed);
}
void Random::SetSource(std::function<std::uint64_t()> source) { RS().source = std::move(source); }
void Random::Reset() {
  RS().source = nullptr;
  RS().engine.seed(std::random_device{}());
}

}  // namespace eng
