// At a scale of two every destination pixel centre lies a quarter of a source pixel from its
// nearest source pixel centre on each axis, so the bilinear weights are 3/4 and 1/4 (96 and 32
// in the filter's 7-bit weights) and each channel is (9 near + 3 beside + 3 above or below +
// 1 diagonal) / 16, rounded down: the filter's sum of weights times pixels over 128 * 128.
#include "toolkit/raster/Enlarge2x.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolkit/base/BandPool.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pb {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FF, kGreen = 0x0000FF00;
constexpr int kBandRows = 64;

// Column sums of 3 * near + far for one destination row, red and blue in one word (16 bits
// apart) and green in another; every later sum stays below 4096 per channel, so no channel
// carries into the next. Entry i holds source column first + i - 1, clamped to the row.
struct ColumnSums {
  std::vector<std::uint32_t> RedBlue, Green;

  void Make(const std::uint32_t* near, const std::uint32_t* far, int first, int count, int width) {
    RedBlue.resize(std::size_t(count));
    Green.resize(std::size_t(count));
    // Entries lo .. hi-1 need no clamping.
    const int lo = std::clamp(1 - first, 0, count), hi = std::clamp(width + 1 - first, lo, count);
    for (int i = 0; i < lo; ++i) Set(i, near, far, 0);
    int i = lo;
#if defined(__SSE2__)
    const __m128i rb = _mm_set1_epi32(int(kRedBlue)), g = _mm_set1_epi32(int(kGreen));
    for (; i + 4 <= hi; i += 4) {
      const int c = first + i - 1;
      const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + c));
      const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(far + c));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(&RedBlue[std::size_t(i)]),
                       Sum(_mm_and_si128(n, rb), _mm_and_si128(f, rb)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(&Green[std::size_t(i)]),
                       Sum(_mm_and_si128(n, g), _mm_and_si128(f, g)));
    }
#endif
    for (; i < hi; ++i) Set(i, near, far, first + i - 1);
    for (; i < count; ++i) Set(i, near, far, width - 1);
  }

  void Set(int i, const std::uint32_t* near, const std::uint32_t* far, int c) {
    RedBlue[std::size_t(i)] = 3 * (near[c] & kRedBlue) + (far[c] & kRedBlue);
    Green[std::size_t(i)] = 3 * (near[c] & kGreen) + (far[c] & kGreen);
  }

  // (3 * sums[n] + sums[f]) / 16 per channel.
  std::uint32_t Pixel(std::size_t n, std::size_t f) const {
    return (((3 * RedBlue[n] + RedBlue[f]) >> 4) & kRedBlue) |
           (((3 * Green[n] + Green[f]) >> 4) & kGreen);
  }

#if defined(__SSE2__)
  static __m128i Sum(__m128i near, __m128i far) {
    return _mm_add_epi32(_mm_add_epi32(near, _mm_add_epi32(near, near)), far);
  }

  // The eight pixels of destination columns 2n .. 2n + 7 (sums entries n .. n + 3 as near).
  void EightPixels(std::size_t n, std::uint32_t* out) const {
    const __m128i rbMask = _mm_set1_epi32(int(kRedBlue)), gMask = _mm_set1_epi32(int(kGreen));
    auto half = [&](const std::vector<std::uint32_t>& sums, __m128i mask, __m128i& even,
                    __m128i& odd) {
      const __m128i mid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&sums[n]));
      const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&sums[n - 1]));
      const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&sums[n + 1]));
      const __m128i three = _mm_add_epi32(mid, _mm_add_epi32(mid, mid));
      even = _mm_and_si128(_mm_srli_epi32(_mm_add_epi32(three, left), 4), mask);
      odd = _mm_and_si128(_mm_srli_epi32(_mm_add_epi32(three, right), 4), mask);
    };
    __m128i rbEven, rbOdd, gEven, gOdd;
    half(RedBlue, rbMask, rbEven, rbOdd);
    half(Green, gMask, gEven, gOdd);
    const __m128i even = _mm_or_si128(rbEven, gEven), odd = _mm_or_si128(rbOdd, gOdd);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(even, odd));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(even, odd));
  }
#endif
};

void EnlargeRows(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
                 const Rect& srcRect, int top, int bottom) {
  const int width = srcRect.Width(), height = srcRect.Height();
  const int u0 = region.Left - dest.Left, u1 = region.Right - dest.Left;
  // Destination column u takes source column u / 2 as its near one and the column one to the
  // left (u even) or right (u odd) as the far one: sums entries u / 2 + 1 and u / 2 or u / 2 + 2.
  const int first = u0 >> 1, count = ((u1 - 1) >> 1) - first + 3;
  thread_local ColumnSums sums;
  for (int y = top; y < bottom; ++y) {
    const int v = y - dest.Top, k = v >> 1;
    const int far = (v & 1) ? std::min(k + 1, height - 1) : std::max(k - 1, 0);
    sums.Make(src.Row(srcRect.Top + k) + srcRect.Left, src.Row(srcRect.Top + far) + srcRect.Left,
              first, count, width);
    std::uint32_t* out = target.Row(y) + region.Left;
    int u = u0;
    auto one = [&] {
      const std::size_t n = std::size_t((u >> 1) - first + 1);
      *out++ = sums.Pixel(n, (u & 1) ? n + 1 : n - 1);
      ++u;
    };
    if (u & 1) one();
#if defined(__SSE2__)
    for (; u + 8 <= u1; u += 8, out += 8) sums.EightPixels(std::size_t((u >> 1) - first + 1), out);
#endif
    while (u < u1) one();
  }
}

}  // namespace

void Enlarge2x(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
               const Rect& srcRect) {
  if (region.Empty() || srcRect.Empty()) return;
  ForEachBand(region.Top, region.Bottom, kBandRows, [&](int top, int bottom) {
    EnlargeRows(target, region, dest, src, srcRect, top, bottom);
  });
}

}  // namespace pb
