/*
 * Builds value tweens over single properties of rect transforms, canvas groups and graphics. Each
 * function wraps the component in a handle, then gives tween::To a getter and a setter that
 * capture it, along with the end value, the duration and the component as the tween's target. Both
 * lambdas test the handle first, so once it is empty the getter yields zero or a default and the
 * setter does nothing.
 */
#include "engine/ui/ui_tweens.h"

namespace eng::ui::tweens {

namespace {
template <class T>
ObjectHandle Target(T* c) {
  // The upcast gives every component type here the same kind of target handle.
  return ObjectHandle(static_cast<Object*>(c));
}
}  // namespace

Vec2Tween AnchorPos(RectTransform* rt, Vec2 end, float duration) {
  Handle<RectTransform> h(rt);
  return tween::To<Vec2>([h] { return h ? h->anchoredPosition() : Vec2{}; },
                         [h](Vec2 v) { if (h) h->SetAnchoredPosition(v); }, end, duration, Target(rt));
}

FloatTween AnchorPosX(RectTransform* rt, float end, float duration) {
  Handle<RectTransform> h(rt);
  return tween::To<float>([h] { return h ? h->anchoredPosition().x : 0.f; },
                          [h](float v) {
                            // Reads y at each write, so an AnchorPosY tween can run on the same
                            // rect; a y captured at creation would undo its steps.
                            if (h) h->SetAnchoredPosition({v, h->anchoredPosition().y});
                          },
                          end, duration, Target(rt));
}

FloatTween AnchorPosY(RectTransform* rt, float end, float duration) {
  Handle<RectTransform> h(rt);
  return tween::To<float>([h] { return h ? h->anchoredPosition().y : 0.f; },
                          [h](float v) {
                            if (h) h->SetAnchoredPosition({h->anchoredPosition().x, v});
                          },
                          end, duration, Target(rt));
}

Vec3Tween AnchorPos3D(RectTransform* rt, Vec3 end, float duration) {
  Handle<RectTransform> h(rt);
  return tween::To<Vec3>([h] { return h ? h->anchoredPosition3D() : Vec3{}; },
                         [h](Vec3 v) { if (h) h->SetAnchoredPosition3D(v); }, end, duration, Target(rt));
}

Vec2Tween SizeDelta(RectTransform* rt, Vec2 end, float duration) {
  Handle<RectTransform> h(rt);
  return tween::To<Vec2>([h] { return h ? h->sizeDelta() : Vec2{}; },
                         [h](Vec2 v) { if (h) h->SetSizeDelta(v); }, end, duration, Target(rt));
}

FloatTween Fade(CanvasGroup* group, float end, float duration) {
  Handle<CanvasGroup> h(group);
  return tween::To<float>([h] { return h ? h->alpha : 0.f; },
                          [h](float v) { if (h) h->alpha = v; }, end, duration, Target(group));
}

FloatTween Fade(Graphic* graphic, float end, float duration) {
  Handle<Graphic> h(graphic);
  // Leaves the other channels alone, whereas ColorTo writes the whole colour, alpha included.
  return tween::To<float>([h] { return h ? h->color.a : 0.f; },
                          [h](float v) { if (h) h->color.a = v; }, end, duration, Target(graphic));
}

ColorTween ColorTo(Graphic* graphic, Color end, float duration) {
  Handle<Graphic> h(graphic);
  return tween::To<Color>([h] { return h ? h->color : Color{}; },
                          [h](Color v) { if (h) h->color = v; }, end, duration, Target(graphic));
}

}  // namespace eng::ui::tweens
