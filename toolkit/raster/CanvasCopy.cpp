// Canvas picture copies: unscaled, and stretched with the nearest pixel or a smoothing filter.
#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "toolkit/base/WideArithmetic.h"
#include "toolkit/raster/Canvas.h"
#include "toolkit/raster/CanvasPixman.h"
#include "toolkit/raster/CanvasRaster.h"
#include "toolkit/raster/SmoothEnlarge.h"

namespace pb {

namespace {

using std::int64_t;

void CopyUnscaled(Bitmap& dest, int64_t destX, int64_t destY, const Bitmap& src,
                  const Rect& srcRect) {
  // Clip in source coordinates: the source rect, the source bitmap and the canvas shifted back.
  const Rect s =
      raster::Clip(src, {std::max<int64_t>(srcRect.Left, srcRect.Left - destX),
                         std::max<int64_t>(srcRect.Top, srcRect.Top - destY),
                         std::min<int64_t>(srcRect.Right, srcRect.Left - destX + dest.Width()),
                         std::min<int64_t>(srcRect.Bottom, srcRect.Top - destY + dest.Height())});
  if (s.Empty()) return;
  const int x = int(destX + s.Left - srcRect.Left), y = int(destY + s.Top - srcRect.Top);
  auto* from = const_cast<std::uint32_t*>(src.Data());
  if (pixman_blt(from, dest.Data(), src.Width(), dest.Width(), 32, 32, s.Left, s.Top, x, y,
                 s.Width(), s.Height()))
    return;
  for (int row = 0; row < s.Height(); ++row)
    std::memmove(dest.Row(y + row) + x, src.Row(s.Top + row) + s.Left, std::size_t(s.Width()) * 4);
}

// Nearest-neighbour mapping of one axis: destination pixel destLo + i samples source pixel
// srcLo + floor(((2i + 1) srcLen - 1) / (2 destLen)), the pixel under the destination pixel's
// centre (a centre on a boundary takes the lower pixel), so k-fold enlargements repeat every
// pixel exactly k times. Only destinations inside [0, limit) whose source lies in [0, srcSize)
// are kept; they form one run because the mapping never decreases.
struct AxisMap {
  int First = 0;
  std::vector<int> Source;
};

AxisMap MapAxis(int64_t destLo, int64_t destLen, int64_t srcLo, int64_t srcLen, int limit,
                int srcSize) {
  AxisMap map;
  const int64_t lo = std::max<int64_t>(destLo, 0), hi = std::min<int64_t>(destLo + destLen, limit);
  for (int64_t d = lo; d < hi; ++d) {
    const int64_t i = d - destLo;  // both lengths are positive, so the quotient is a floor
    const int64_t s = srcLo + FloorDivide(2 * i + 1, srcLen, -1, 2 * destLen).Quotient;
    if (s < 0) continue;
    if (s >= srcSize) break;
    if (map.Source.empty()) map.First = int(d);
    map.Source.push_back(int(s));
  }
  return map;
}

Rect RegionOf(const AxisMap& xs, const AxisMap& ys) {
  return {xs.First, ys.First, xs.First + int(xs.Source.size()), ys.First + int(ys.Source.size())};
}

void StretchNearest(Bitmap& dest, const AxisMap& xs, const AxisMap& ys, const Bitmap& src) {
  for (std::size_t j = 0; j < ys.Source.size(); ++j) {
    std::uint32_t* out = dest.Row(ys.First + int(j)) + xs.First;
    if (j > 0 && ys.Source[j] == ys.Source[j - 1]) {
      std::memcpy(out, dest.Row(ys.First + int(j) - 1) + xs.First, xs.Source.size() * 4);
      continue;
    }
    const std::uint32_t* in = src.Row(ys.Source[j]);
    for (std::size_t i = 0; i < xs.Source.size(); ++i) out[i] = in[xs.Source[i]];
  }
}

// Enlarging a picture that lies inside its source 2, 4 or 8 times (the photographs on a screen
// two or four times their size) has exact weights and a single pass of its own. Every
// destination pixel then has its source inside the picture, so the region is the clipped
// destination and needs no mapping of the axes.
bool EnlargeExactly(Bitmap& target, const Rect& d, const Bitmap& src, const Rect& s) {
  if (s.Intersect(src.Bounds()) != s) return false;
  const int64_t dw = int64_t(d.Right) - d.Left, dh = int64_t(d.Bottom) - d.Top;
  const int64_t factor = dw / s.Width();
  if (!SmoothEnlargeFactor(factor) || dw != factor * s.Width() || dh != factor * s.Height())
    return false;
  SmoothEnlarge(target, d.Intersect(target.Bounds()), d, src, s, int(factor));
  return true;
}

bool StretchGood(Bitmap& dest, const Rect& region, const Rect& d, const Bitmap& src,
                 const Rect& s) {
  const Rect part = s.Intersect(src.Bounds());
  const double kx = double(int64_t(s.Right) - s.Left) / double(int64_t(d.Right) - d.Left);
  const double ky = double(int64_t(s.Bottom) - s.Top) / double(int64_t(d.Bottom) - d.Top);
  // Pixel centre i + 0.5 of the region maps to s.Left + (region.Left - d.Left + i + 0.5) * kx.
  pixman_f_transform t;
  pixman_f_transform_init_scale(&t, kx, ky);
  pixman_f_transform_translate(
      &t, nullptr, double(s.Left - part.Left) + double(int64_t(region.Left) - d.Left) * kx,
      double(s.Top - part.Top) + double(int64_t(region.Top) - d.Top) * ky);
  return pixmanview::CompositeTransformed(dest, region, src, part, t, {true, kx, ky});
}

}  // namespace

void Canvas::Draw(int x, int y, const Bitmap& src) {
  if (&src == target_) {  // the source would change under the copy
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): src is the target drawn into
    const Bitmap copy = src;
    return CopyUnscaled(*target_, x, y, copy, copy.Bounds());
  }
  CopyUnscaled(*target_, x, y, src, src.Bounds());
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& src, ScaleFilter filter) {
  CopyRect(dest, src, src.Bounds(), filter);
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& src, const Rect& srcRect,
                      ScaleFilter filter) {
  if (dest.Empty() || srcRect.Empty()) return;
  if (&src == target_) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): src is the target drawn into
    const Bitmap copy = src;
    return CopyRect(dest, copy, srcRect, filter);
  }
  const int64_t dw = int64_t(dest.Right) - dest.Left, dh = int64_t(dest.Bottom) - dest.Top;
  const int64_t sw = int64_t(srcRect.Right) - srcRect.Left,
                sh = int64_t(srcRect.Bottom) - srcRect.Top;
  if (dw == sw && dh == sh) return CopyUnscaled(*target_, dest.Left, dest.Top, src, srcRect);
  if (filter == ScaleFilter::Good && EnlargeExactly(*target_, dest, src, srcRect)) return;
  const AxisMap xs = MapAxis(dest.Left, dw, srcRect.Left, sw, Width(), src.Width());
  const AxisMap ys = MapAxis(dest.Top, dh, srcRect.Top, sh, Height(), src.Height());
  if (xs.Source.empty() || ys.Source.empty()) return;
  if (filter == ScaleFilter::Good && StretchGood(*target_, RegionOf(xs, ys), dest, src, srcRect))
    return;
  StretchNearest(*target_, xs, ys, src);
}

}  // namespace pb
