/*
 * Turns shapes described in an object's local space into Box2D fixtures on one body. The public
 * calls map their points through toBody_ first; the body-space pieces then pass the size checks
 * and reach add, which appends each new fixture to out_. A capsule becomes a rectangle and two
 * circles, and an outline that cannot be one convex polygon is cut into triangles, so a single
 * call may append no fixture, one or several.
 */
#include "engine/physics/shape_placer.h"

#include <array>
#include <cmath>

#include "engine/physics/box2d_convert.h"

namespace ek {

namespace {

// Below these a piece has no usable extent for Box2D (it welds closer points together).
constexpr float kMinLength = 2.0f * b2_linearSlop;
constexpr float kMinArea = kMinLength * kMinLength;

// Positive when b lies counter-clockwise of a; the winding, convexity and inside tests below all
// rest on this sign.
float cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones, so callers
// that only want the size take the absolute value.
float signedArea(std::span<const b2Vec2> p) {
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) area += cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

bool isConvex(std::span<const b2Vec2> p) {
  int sign = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    float turn = cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]);
    // Points along a straight side turn by nothing and must not decide the sign.
    if (std::fabs(turn) < 1e-9f) continue;
    int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so an ear touching
// another vertex is not cut.
bool insideTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

// Each cut removes one vertex, so a simple outline of n points gives n - 2 triangles: a square
// loses one ear and its last three points form the second.
std::vector<std::array<b2Vec2, 3>> triangulate(std::vector<b2Vec2> points) {
  std::vector<std::array<b2Vec2, 3>> triangles;
  if (points.size() < 3 || std::fabs(signedArea(points)) < kMinArea) return triangles;
  if (signedArea(points) < 0) std::reverse(points.begin(), points.end());  // counter-clockwise from here
  // Ear clipping: cut off a convex corner with no other vertex inside, until a triangle is left.
  while (points.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < points.size() && !clipped; ++i) {
      std::size_t prev = (i + points.size() - 1) % points.size(), next = (i + 1) % points.size();
      b2Vec2 a = points[prev], b = points[i], c = points[next];
      if (cross(b - a, c - b) <= 0) continue;  // reflex corner
      bool empty = true;
      for (std::size_t k = 0; k < points.size() && empty; ++k)
        if (k != prev && k != i && k != next) empty = !insideTriangle(points[k], a, b, c);
      if (!empty) continue;
      triangles.push_back({a, b, c});
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // self-intersecting outline: keep what could be cut
  }
  if (points.size() == 3) triangles.push_back({points[0], points[1], points[2]});
  return triangles;
}

// CreateFixture clones the shape, so callers may pass one from their own stack; def_.shape is set
// anew for each piece.
void ShapePlacer::add(const b2Shape& shape) {
  def_.shape = &shape;
  out_.push_back(body_.CreateFixture(&def_));
}

// Either winding will do, since the area is compared by size and Set builds its own hull; a
// mirrored toBody_ therefore needs no reordering.
void ShapePlacer::convex(std::span<const b2Vec2> points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices || std::fabs(signedArea(points)) < kMinArea) return;
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int32>(points.size()));
  add(polygon);
}

void ShapePlacer::circleInBody(b2Vec2 center, float radius) {
  if (radius < kMinLength * 0.5f) return;
  b2CircleShape circle;
  circle.m_p = center;
  circle.m_radius = radius;
  add(circle);
}

void ShapePlacer::box(Vec2 center, Vec2 size) {
  Vec2 h = size * 0.5f;
  std::array<b2Vec2, 4> corners{toB2(toBody_.apply(center + Vec2{-h.x, -h.y})), toB2(toBody_.apply(center + Vec2{h.x, -h.y})),
                                toB2(toBody_.apply(center + Vec2{h.x, h.y})), toB2(toBody_.apply(center + Vec2{-h.x, h.y}))};
  convex(corners);
}

void ShapePlacer::circle(Vec2 center, float radius) {
  // A Box2D circle cannot be an ellipse, so the longer axis wins: radius 0.5 under axes of length
  // 2 and 1 becomes 1.
  float scale = std::fmax(toBody_.ax.length(), toBody_.ay.length());
  circleInBody(toB2(toBody_.apply(center)), std::fabs(radius) * scale);
}

void ShapePlacer::capsule(Vec2 center, Vec2 size) {
  // Measured in body space, so that a scaled capsule keeps round ends.
  float width = std::fabs(size.x) * toBody_.ax.length(), height = std::fabs(size.y) * toBody_.ay.length();
  // The spine runs between the centres of the round ends. Width 1 and height 3 give radius 0.5 and
  // half spine 1, so the ends reach 1.5 from the centre.
  float radius = width * 0.5f, halfSpine = height * 0.5f - radius;
  b2Vec2 c = toB2(toBody_.apply(center));
  if (halfSpine < kMinLength) {  // no taller than wide: a circle
    circleInBody(c, std::fmax(radius, height * 0.5f));
    return;
  }
  b2Vec2 up = toB2(toBody_.ay.normalized() * halfSpine), right = toB2(toBody_.ax.normalized() * radius);
  std::array<b2Vec2, 4> spine{c - up - right, c - up + right, c + up + right, c + up - right};
  convex(spine);
  circleInBody(c - up, radius);
  circleInBody(c + up, radius);
}

void ShapePlacer::polygon(std::span<const Vec2> points) {
  std::vector<b2Vec2> placed;
  placed.reserve(points.size());
  for (Vec2 p : points) placed.push_back(toB2(toBody_.apply(p)));
  // An outline with too many points is triangulated even when it is convex.
  if (placed.size() <= b2_maxPolygonVertices && isConvex(placed)) {
    convex(placed);
    return;
  }
  for (const auto& triangle : triangulate(std::move(placed))) convex(triangle);
}

void ShapePlacer::edge(Vec2 a, Vec2 b) {
  b2Vec2 pa = toB2(toBody_.apply(a)), pb = toB2(toBody_.apply(b));
  if ((pb - pa).Length() < kMinLength) return;
  b2EdgeShape shape;
  // Two-sided, so bodies collide with the edge from either side and the order of a and b does not
  // matter.
  shape.SetTwoSided(pa, pb);
  add(shape);
}

}  // namespace ek
