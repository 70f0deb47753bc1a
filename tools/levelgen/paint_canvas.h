#pragma once
// The small drawing kit behind the landmark pictures. Units: the picture is 1 wide and
// `aspect` high (1.78 for 9:16), y grows down. Shapes are gathered as coverage in a Mask
// (anti-aliased polygons and ellipses, with cut-outs) and then filled into the Canvas with a
// Paint (a colour, or a gradient between two points, or around one). The Scene is what a
// landmark is drawn into: canvas, light and palette, and the colour rules of the art direction.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wf::levelgen::paint {

struct Col {
  float r = 0, g = 0, b = 0;
};
Col Mix(Col a, Col b, float t);
constexpr Col Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
          static_cast<float>(rgb & 0xFF)};
}
Col Scale(Col c, float k);  // brightness times k
float Luma(Col c);

// Small deterministic generator (splitmix64), the same numbers on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t Next();
  float Uniform();  // [0, 1)
  float Range(float a, float b) { return a + (b - a) * Uniform(); }
  int Int(int n) { return static_cast<int>(Uniform() * static_cast<float>(n)); }  // [0, n)

 private:
  std::uint64_t s_;
};
std::uint64_t HashName(const std::string& s);

struct P {
  float x, y;
};
using Pts = std::vector<P>;

// Coverage of one shape, 0 to 1 a pixel, over the whole picture; only the part touched since
// the last Clear is kept track of, so filling and clearing cost what the shape covers.
class Mask {
 public:
  Mask(int w, int h) : w_(w), h_(h), a_(static_cast<size_t>(w) * h, 0.f) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  float At(int x, int y) const { return a_[static_cast<size_t>(y) * w_ + x]; }
  bool Empty() const { return x1_ < x0_; }
  // The touched rows and columns (inclusive); empty when x1 < x0.
  int X0() const { return x0_; }
  int X1() const { return x1_; }
  int Y0() const { return y0_; }
  int Y1() const { return y1_; }
  void Clear();

  void Poly(const Pts& pts, bool cut = false);
  void Rect(float x0, float y0, float x1, float y1, bool cut = false);
  void Tri(P a, P b, P c, bool cut = false) { Poly({a, b, c}, cut); }
  // feather: width of the soft edge in picture units (0: one pixel).
  void Ellipse(float cx, float cy, float rx, float ry, bool cut = false, float feather = 0);
  void Circle(float cx, float cy, float r, bool cut = false) { Ellipse(cx, cy, r, r, cut); }
  void Line(P a, P b, float width, bool cut = false);
  void Polyline(const Pts& pts, float width, bool cut = false);
  // Keeps only what lies inside `other` (an intersection).
  void Within(const Mask& other);
  // Multiplies the coverage below and above a y by a soft ramp: 1 above y0, 0 below y1.
  void FadeDown(float y0, float y1);

 private:
  void Apply(int x, int y, float c, bool cut);
  void Touch(int x0, int y0, int x1, int y1);
  int w_, h_;
  std::vector<float> a_;
  int x0_ = 1, y0_ = 1, x1_ = 0, y1_ = 0;
};

// Points along an ellipse from angle a0 to a1 (radians, counter-clockwise, y grows down).
Pts Arc(float cx, float cy, float rx, float ry, float a0, float a1, int n);
Pts Rotate(Pts pts, P pivot, float radians);
// A smooth curve through the points (Catmull-Rom), `per` points between two of them.
Pts Smooth(const Pts& pts, int per = 6);
// A line from a to b made rough: midpoints pushed sideways by up to `rough` times the length,
// halving each level (the outline of rock, coast and crowns). Ends stay where they are.
Pts Jagged(P a, P b, float rough, int levels, Rng& rng);
// The same along a polyline.
Pts JaggedPath(const Pts& pts, float rough, int levels, Rng& rng);

// What a filled shape is painted with.
struct Paint {
  enum class Kind { Flat, Linear, Radial } kind = Kind::Flat;
  Col a, b;
  P p0{0, 0}, p1{0, 0};  // Linear: from p0 (colour a) to p1 (b); Radial: centre p0, radius p1.x
  static Paint Flat(Col c) { return {Kind::Flat, c, c, {}, {}}; }
  static Paint Linear(P from, Col a, P to, Col b) { return {Kind::Linear, a, b, from, to}; }
  static Paint Vertical(float y0, Col top, float y1, Col bottom) {
    return {Kind::Linear, top, bottom, {0, y0}, {0, y1}};
  }
  static Paint Horizontal(float x0, Col left, float x1, Col right) {
    return {Kind::Linear, left, right, {x0, 0}, {x1, 0}};
  }
  static Paint Radial(P centre, float radius, Col inner, Col outer) {
    return {Kind::Radial, inner, outer, centre, {radius, 0}};
  }
};

// The picture being painted: one colour a pixel, in floats.
class Canvas {
 public:
  Canvas(int w, int h);
  int Width() const { return w_; }
  int Height() const { return h_; }
  float Aspect() const { return static_cast<float>(h_) / static_cast<float>(w_); }
  Col& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Col& At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  // Covers the mask's pixels with the paint, `opacity` of the way.
  void Fill(const Mask& m, const Paint& p, float opacity = 1);
  // Lightens the mask's pixels towards the colour (light and glow: screen blend).
  void Glow(const Mask& m, Col c, float amount);
  // Every pixel: the paint over the whole picture.
  void Wash(const Paint& p, float opacity = 1);

 private:
  int w_, h_;
  std::vector<Col> px_;
};

}  // namespace wf::levelgen::paint
