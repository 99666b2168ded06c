// Transformed copies through pixman: nearest for parallelograms, box or bilinear for stretches.
#include "toolkit/raster/CanvasPixman.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "toolkit/base/BandPool.h"

namespace pb::pixmanview {

namespace {

struct ImageDeleter {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

// A pixman view of part of a bitmap's words (no copy). pixman only reads a source image.
Image Wrap(const Bitmap& bitmap, const Rect& part) {
  auto* bits = const_cast<std::uint32_t*>(bitmap.Row(part.Top)) + part.Left;
  return Image(pixman_image_create_bits(PIXMAN_x8r8g8b8, part.Width(), part.Height(), bits,
                                        bitmap.StrideBytes()));
}

// Rows per band given to a thread, and per composite call inside it.
constexpr int kBandRows = 64, kSliceRows = 16;

// pixman writes 0xFF into the unused top byte; bitmaps keep it zero so that equal pictures
// compare equal word for word.
void ClearTopBytes(Bitmap& bitmap, const Rect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (std::uint32_t *p = bitmap.Row(y) + r.Left, *end = bitmap.Row(y) + r.Right; p < end; ++p)
      *p &= 0xFFFFFF;
}

// Box-filtered reduction where the picture shrinks, bilinear where it only grows.
void SetSmoothFilter(pixman_image_t* image, double scaleX, double scaleY) {
  pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
  if (scaleX <= 1 && scaleY <= 1) {
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return;
  }
  int count = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &count, pixman_double_to_fixed(std::max(scaleX, 1.0)),
      pixman_double_to_fixed(std::max(scaleY, 1.0)), PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX,
      PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4);
  pixman_image_set_filter(image, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
  std::free(params);
}

}  // namespace

bool CompositeTransformed(Bitmap& dest, const Rect& region, const Bitmap& src, const Rect& part,
                          const pixman_f_transform& destToSrc, const Sampling& sampling) {
  pixman_transform_t fixed;
  if (region.Empty() || part.Empty() ||
      !pixman_transform_from_pixman_f_transform(&fixed, &destToSrc))
    return false;
  // Over an opaque source is a plain copy where the source is sampled and leaves the
  // destination alone where it is not (outside the source, with no repeat).
  const pixman_op_t op = sampling.Smooth ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
  // pixman finds each row's source position from the row alone, so bands of rows drawn apart
  // give the pixels of one whole composite. Each band has its own images: pixman changes an
  // image's state while it composites.
  ForEachBand(0, region.Height(), kBandRows, [&](int top, int bottom) {
    Image from = Wrap(src, part), to = Wrap(dest, region);
    pixman_image_set_transform(from.get(), &fixed);
    if (sampling.Smooth)
      SetSmoothFilter(from.get(), sampling.ScaleX, sampling.ScaleY);
    else
      pixman_image_set_filter(from.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    // A few rows at a time, so that their top bytes are cleared while still in the cache.
    for (int y = top; y < bottom; y += kSliceRows) {
      const int h = std::min(kSliceRows, bottom - y);
      pixman_image_composite32(op, from.get(), nullptr, to.get(), 0, y, 0, 0, 0, y, region.Width(),
                               h);
      ClearTopBytes(dest, {region.Left, region.Top + y, region.Right, region.Top + y + h});
    }
  });
  return true;
}

}  // namespace pb::pixmanview
