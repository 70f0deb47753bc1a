#pragma once
// Easing curves, by enum and by name.
#include <functional>
#include <optional>
#include <string_view>

namespace eng::tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // The flash family: a single flash; Flash rises evenly with soft ends, InFlash starts slow,
  // OutFlash ends slow, InOutFlash does both.
  Flash, InFlash, OutFlash, InOutFlash,
};

// A custom curve (for example keyframes set in scene data): 0..1 in, eased value out.
using EaseCurve = std::function<float(float)>;

// The eased value at t in [0, 1] (t is clamped).
float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);                    // "OutBack"
std::optional<Ease> EaseFromName(std::string_view name);  // "OutBack", "out-back", "outback"

// The ease a tween gets when none is set (OutQuad unless changed).
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace eng::tween
