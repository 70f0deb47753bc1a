/*
 * Turns a progress fraction into an eased one and translates between ease values and their names.
 * Evaluate clamps its input and picks a closed formula; the bounce curves share one helper,
 * mirrored or halved. One table serves both name lookups, so a new ease needs a formula, a table
 * row and a larger table size. The default ease is a single value for the whole process, read and
 * written without a lock.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace eng::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 halfway through the
// last three spans. At t = 0.5 the second applies: t becomes 0.5 - 0.5455 = -0.0455, and 7.5625 *
// 0.00207 + 0.75 gives about 0.766.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

struct Named {
  Ease ease;
  std::string_view name;
};
// The size must equal the number of rows: a spare entry would have an empty name, which
// EaseFromName would match to input without letters or digits.
constexpr std::array<Named, 35> kNames{{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"}, {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"},       {Ease::InFlash, "InFlash"},
    {Ease::OutFlash, "OutFlash"},   {Ease::InOutFlash, "InOutFlash"},
}};

std::string Normalise(std::string_view s) {
  std::string out;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

Ease& Default() {
  static Ease e = Ease::OutQuad;
  return e;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The formulas count on this range: InCirc, for one, would take the root of a negative number
  // past 1.
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The in curve squeezed into the first half and its mirror into the second, hence the factor
    // 2^2 / 2 = 2 here and 4, 8 and 16 for the higher powers. At 0.25 this gives 0.125, at 0.75 it
    // gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3.f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - 8 * std::pow(1 - t, 4.f);
    case Ease::InQuint: return std::pow(t, 5.f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - 16 * std::pow(1 - t, 5.f);
    // The power alone would start at 2^-10, about 0.001, so 0 is returned outright; OutExpo does
    // the same at 1.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
    // Dips below 0 before rising: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
    // Callers must accept results outside 0..1.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.f) * ((s + 1) * 2 * t - s)) / 2
                      : (std::pow(2 * t - 2, 2.f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
    }
    case Ease::InElastic:
      if (t <= 0 || t >= 1) return t;
      return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      if (t <= 0 || t >= 1) return t;
      const float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash: return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::InFlash: return t * t;
    case Ease::OutFlash: return 1 - (1 - t) * (1 - t);
    case Ease::InOutFlash: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  // Reached only by a value that is no enumerator, such as one made by a cast.
  return t;
}

std::string_view EaseName(Ease ease) {
  for (auto& n : kNames)
    if (n.ease == ease) return n.name;
  return "Linear";
}

// Compares whole normalised names, so "ease-out-back" finds nothing, and neither does an empty
// name.
std::optional<Ease> EaseFromName(std::string_view name) {
  std::string key = Normalise(name);
  for (auto& n : kNames)
    if (Normalise(n.name) == key) return n.ease;
  return std::nullopt;
}

Ease DefaultEase() { return Default(); }
void SetDefaultEase(Ease ease) { Default() = ease; }

}  // namespace eng::tween
