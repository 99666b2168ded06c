// Shape tests and coverage-based painting.
#include "app/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pb::shapes {

// Describes shapes as functions that tell whether a point lies inside, and paints them by how much
// of each pixel they cover. Regions capture their measures by value, so they can be combined and
// outlive the call that made them. Paint and PaintVertical blend through Coverage and Mix, while
// FillOutside changes only pixels with no coverage.
Region Disc(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Region Stroke(double x1, double y1, double x2, double y2, double width) {
  // The floor on the squared length avoids dividing by zero when both ends coincide; the stroke is
  // then a dot.
  double dx = x2 - x1, dy = y2 - y1, len2 = std::max(dx * dx + dy * dy, 1e-9), h = width / 2;
  return [=](double x, double y) {
    // Clamping t to the segment measures points beyond an end from that end, which rounds the
    // caps.
    double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0);
    double px = x1 + t * dx - x, py = y1 + t * dy - y;
    return px * px + py * py <= h * h;
  };
}

Region Box(double l, double t, double r, double b) {
  return [=](double x, double y) { return x >= l && x < r && y >= t && y < b; };
}

Region RoundedBox(double l, double t, double r, double b, double radius) {
  return [=](double x, double y) {
    if (x < l || x >= r || y < t || y >= b) return false;
    // The nearest point of the inner rectangle is the centre for the corner test. The radius may
    // not exceed half of either side, or clamp's limits would cross.
    double cx = std::clamp(x, l + radius, r - radius), cy = std::clamp(y, t + radius, b - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

Region Triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  return [=](double x, double y) {
    double d1 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2);
    double d2 = (x - x3) * (y2 - y3) - (x2 - x3) * (y - y3);
    double d3 = (x - x1) * (y3 - y1) - (x3 - x1) * (y - y1);
    // A point is inside when no two edge tests have opposite signs, so the corners may be given in
    // either direction, as mirrored arrows require.
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
  };
}

Region Arc(double cx, double cy, double radius, double width, double fromDeg, double toDeg) {
  return [=](double x, double y) {
    double d = std::hypot(x - cx, y - cy);
    if (std::abs(d - radius) > width / 2) return false;
    double a = std::atan2(y - cy, x - cx) * 180 / std::numbers::pi;
    // The angle from atan2 lies between -180 and 180. With fromDeg 180, straight up gives -90 and
    // becomes 270, so an arc can run past 360.
    if (a < fromDeg) a += 360;
    return a >= fromDeg && a <= toDeg;
  };
}

Region Union(std::vector<Region> parts) {
  return [parts = std::move(parts)](double x, double y) {
    return std::any_of(parts.begin(), parts.end(), [&](const Region& p) { return p(x, y); });
  };
}

Region Minus(Region a, Region b) {
  return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

double Coverage(const Region& region, int x, int y) {
  // Every shape here is wider than a pixel, so a pixel whose corners and centre agree lies
  // wholly inside or outside; only edge pixels need the 16 samples.
  int agree = region(x, y) + region(x + 1, y) + region(x, y + 1) + region(x + 1, y + 1) +
              region(x + 0.5, y + 0.5);
  if (agree == 0) return 0;
  if (agree == 5) return 1;
  int inside = 0;
  // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125 to 0.875; 8 hits give 0.5.
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) inside += region(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
  return inside / 16.0;
}

TColor Mix(TColor a, TColor b, double t) {
  auto channel = [&](int ca, int cb) { return int(std::lround(ca + (cb - ca) * t)); };
  return Rgb(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)),
             channel(BlueOf(a), BlueOf(b)));
}

void PaintVertical(Bitmap& target, const Region& region, TColor topColour, TColor bottomColour,
                   int top, int bottom) {
  for (int y = 0; y < target.Height(); ++y) {
    // The bottom is exclusive: with 11 and 29, row 11 has the top colour and row 28 the bottom
    // one. A range of one row uses 0, which avoids a zero divisor.
    double t = bottom - 1 > top ? std::clamp(double(y - top) / (bottom - 1 - top), 0.0, 1.0) : 0.0;
    TColor colour = Mix(topColour, bottomColour, t);
    for (int x = 0; x < target.Width(); ++x) {
      double c = Coverage(region, x, y);
      if (c > 0) target.SetPixel(x, y, Mix(target.GetPixel(x, y), colour, c));
    }
  }
}

void Paint(Bitmap& target, const Region& region, TColor colour) {
  // Equal colours make the gradient flat, so the range 0 to 1 has no effect on the result.
  PaintVertical(target, region, colour, colour, 0, 1);
}

void FillOutside(Bitmap& target, const Region& region, TColor colour) {
  // Partly covered pixels are kept, so the anti-aliased edge survives.
  for (int y = 0; y < target.Height(); ++y)
    for (int x = 0; x < target.Width(); ++x)
      if (Coverage(region, x, y) == 0) target.SetPixel(x, y, colour);
}

}  // namespace pb::shapes
