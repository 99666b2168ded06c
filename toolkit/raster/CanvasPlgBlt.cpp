// Canvas parallelogram blit: an affine copy of a source rectangle onto three given corners.
#include <algorithm>
#include <cmath>

#include "toolkit/raster/Canvas.h"
#include "toolkit/raster/CanvasPixman.h"

namespace pb {

namespace {

// The canvas pixels that the parallelogram's bounding box touches.
Rect BoundingRegion(const Point pts[3], const Bitmap& canvas) {
  const double xs[4] = {double(pts[0].X), double(pts[1].X), double(pts[2].X),
                        double(pts[1].X) + pts[2].X - pts[0].X};
  const double ys[4] = {double(pts[0].Y), double(pts[1].Y), double(pts[2].Y),
                        double(pts[1].Y) + pts[2].Y - pts[0].Y};
  auto clampTo = [](double v, int limit) { return int(std::clamp(v, 0.0, double(limit))); };
  return Rect{clampTo(std::floor(*std::min_element(xs, xs + 4)), canvas.Width()),
              clampTo(std::floor(*std::min_element(ys, ys + 4)), canvas.Height()),
              clampTo(std::ceil(*std::max_element(xs, xs + 4)), canvas.Width()),
              clampTo(std::ceil(*std::max_element(ys, ys + 4)), canvas.Height())};
}

// Plain per-pixel form of the same mapping, for transforms beyond pixman's fixed-point range.
void NearestLoop(Bitmap& dest, const Rect& region, const Bitmap& src, const Rect& part,
                 const pixman_f_transform& t) {
  for (int y = region.Top; y < region.Bottom; ++y)
    for (int x = region.Left; x < region.Right; ++x) {
      pixman_f_vector p{{x - region.Left + 0.5, y - region.Top + 0.5, 1}};
      if (!pixman_f_transform_point(&t, &p)) continue;
      const double u = std::floor(p.v[0]), v = std::floor(p.v[1]);
      if (u >= 0 && v >= 0 && u < part.Width() && v < part.Height())
        dest.Row(y)[x] = src.Row(part.Top + int(v))[part.Left + int(u)];
    }
}

}  // namespace

void Canvas::PlgBlt(const Point pts[3], const Bitmap& src, const Rect& srcRect) {
  if (&src == target_) {  // the source would change under the copy
    const Bitmap copy = src;
    return PlgBlt(pts, copy, srcRect);
  }
  const Rect part = srcRect.Intersect(src.Bounds()), region = BoundingRegion(pts, *target_);
  if (srcRect.Empty() || part.Empty() || region.Empty()) return;
  const double sw = double(srcRect.Right) - srcRect.Left, sh = double(srcRect.Bottom) - srcRect.Top;
  // Source offset (u, v) from srcRect's corner lands at pts[0] + u/sw (pts[1] - pts[0]) + v/sh
  // (pts[2] - pts[0]).
  const pixman_f_transform forward{
      {{(double(pts[1].X) - pts[0].X) / sw, (double(pts[2].X) - pts[0].X) / sh, double(pts[0].X)},
       {(double(pts[1].Y) - pts[0].Y) / sw, (double(pts[2].Y) - pts[0].Y) / sh, double(pts[0].Y)},
       {0, 0, 1}}};
  pixman_f_transform inverse, fromRegion, toPart, regionToSrc, t;
  if (!pixman_f_transform_invert(&inverse, &forward)) return;  // the corners are collinear
  pixman_f_transform_init_translate(&fromRegion, region.Left, region.Top);
  pixman_f_transform_init_translate(&toPart, double(srcRect.Left) - part.Left,
                                    double(srcRect.Top) - part.Top);
  pixman_f_transform_multiply(&regionToSrc, &inverse, &fromRegion);
  pixman_f_transform_multiply(&t, &toPart, &regionToSrc);
  if (!pixmanview::CompositeTransformed(*target_, region, src, part, t, {}))
    NearestLoop(*target_, region, src, part, t);
}

}  // namespace pb
