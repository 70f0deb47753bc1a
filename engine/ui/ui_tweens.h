#pragma once
// Tweens of interface properties, on top of the generic value tweens. Each stops by itself
// when its target component is destroyed.
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace eng::ui::tweens {

using Vec2Tween = std::shared_ptr<tween::ValueTween<Vec2>>;
using Vec3Tween = std::shared_ptr<tween::ValueTween<Vec3>>;
using FloatTween = std::shared_ptr<tween::ValueTween<float>>;
using ColorTween = std::shared_ptr<tween::ValueTween<Color>>;

Vec2Tween AnchorPos(RectTransform* rt, Vec2 end, float duration);
FloatTween AnchorPosX(RectTransform* rt, float end, float duration);
FloatTween AnchorPosY(RectTransform* rt, float end, float duration);
Vec3Tween AnchorPos3D(RectTransform* rt, Vec3 end, float duration);
Vec2Tween SizeDelta(RectTransform* rt, Vec2 end, float duration);
FloatTween Fade(CanvasGroup* group, float end, float duration);
FloatTween Fade(Graphic* graphic, float end, float duration);
ColorTween ColorTo(Graphic* graphic, Color end, float duration);

}  // namespace eng::ui::tweens
