// At a scale of k (2, 4 or 8), destination pixel j of the k that share a source pixel on one
// axis (j = 0 .. k - 1) has its centre (2j + 1 - k) / 2k of a source pixel from that pixel's
// centre: towards the previous source pixel while 2j + 1 < k, towards the next one after. The
// bilinear weights of the two are (2k - |2j + 1 - k|) / 2k and |2j + 1 - k| / 2k, whole numbers
// in the filter's 7-bit weights (k = 2: 96 and 32; k = 4: 80 and 48, 112 and 16), so each
// channel is the sum of the four weighted pixels over (2k)^2, rounded down: the filter's sum of
// weights times pixels over 128 * 128.
#include "toolkit/raster/SmoothEnlarge.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/base/BandPool.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pb {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FF, kLowByte = 0xFF;
constexpr int kBandRows = 64;

// The two weights of copy j at a scale of 1 << Shift, in units of 1 / 2k.
template <int Shift>
struct Weights {
  static constexpr int K = 1 << Shift;
  static constexpr int Far(int j) { return 2 * j + 1 < K ? K - 1 - 2 * j : 2 * j + 1 - K; }
  static constexpr int Near(int j) { return 2 * K - Far(j); }
  // Whether the far pixel is the previous one (else the next).
  static constexpr bool Before(int j) { return 2 * j + 1 < K; }
  // Bits a sum of four weighted pixels drops: log2 of (2k)^2.
  static constexpr int Drop = 2 * (Shift + 1);
};

// Column sums of near * near row + far * far row for one destination row, in 16-bit fields: red
// and blue in one word, green in the low field of another. A sum stays below 255 * 2k and a
// weighted sum of two sums below 255 * (2k)^2 <= 65280, so no field carries into the next.
// Entry i holds source column first + i - 1, clamped to the row.
template <int Shift>
struct ColumnSums {
  using W = Weights<Shift>;
  static constexpr int K = W::K;
  std::vector<std::uint32_t> RedBlue, Green;

  void Make(const std::uint32_t* nearRow, const std::uint32_t* farRow, int near, int far, int first,
            int count, int width) {
    RedBlue.resize(std::size_t(count));
    Green.resize(std::size_t(count));
    // Entries lo .. hi-1 need no clamping.
    const int lo = std::clamp(1 - first, 0, count), hi = std::clamp(width + 1 - first, lo, count);
    for (int i = 0; i < lo; ++i) Set(i, nearRow, farRow, near, far, 0);
    int i = lo;
#if defined(__SSE2__)
    const __m128i rb = _mm_set1_epi32(int(kRedBlue)), low = _mm_set1_epi32(int(kLowByte));
    const __m128i wn = _mm_set1_epi16(short(near)), wf = _mm_set1_epi16(short(far));
    auto sum = [&](__m128i n, __m128i f) {
      return _mm_add_epi16(_mm_mullo_epi16(n, wn), _mm_mullo_epi16(f, wf));
    };
    for (; i + 4 <= hi; i += 4) {
      const int c = first + i - 1;
      const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nearRow + c));
      const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(farRow + c));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(&RedBlue[std::size_t(i)]),
                       sum(_mm_and_si128(n, rb), _mm_and_si128(f, rb)));
      _mm_storeu_si128(
          reinterpret_cast<__m128i*>(&Green[std::size_t(i)]),
          sum(_mm_and_si128(_mm_srli_epi32(n, 8), low), _mm_and_si128(_mm_srli_epi32(f, 8), low)));
    }
#endif
    for (; i < hi; ++i) Set(i, nearRow, farRow, near, far, first + i - 1);
    for (; i < count; ++i) Set(i, nearRow, farRow, near, far, width - 1);
  }

  void Set(int i, const std::uint32_t* nearRow, const std::uint32_t* farRow, int near, int far,
           int c) {
    const std::uint32_t n = nearRow[c], f = farRow[c];
    RedBlue[std::size_t(i)] =
        std::uint32_t(near) * (n & kRedBlue) + std::uint32_t(far) * (f & kRedBlue);
    Green[std::size_t(i)] =
        std::uint32_t(near) * (n >> 8 & kLowByte) + std::uint32_t(far) * (f >> 8 & kLowByte);
  }

  // Copy j of the source pixel at entry n.
  std::uint32_t Pixel(std::size_t n, int j) const {
    const std::size_t f = W::Before(j) ? n - 1 : n + 1;
    const auto near = std::uint32_t(W::Near(j)), far = std::uint32_t(W::Far(j));
    return ((near * RedBlue[n] + far * RedBlue[f]) >> W::Drop & kRedBlue) |
           ((near * Green[n] + far * Green[f]) >> W::Drop << 8);
  }

#if defined(__SSE2__)
  // Copy J of four source pixels, each channel in its own 16-bit lane, from their sums (mid) and
  // those one entry before and after. near * mid + far * side is computed as
  // 2k * mid + far * (side - mid): exact modulo 2^16, and the true value fits in 16 bits.
  template <int J>
  static __m128i Copy(__m128i before, __m128i mid, __m128i after) {
    const __m128i side = _mm_sub_epi16(W::Before(J) ? before : after, mid);
    const __m128i weighted = _mm_add_epi16(_mm_slli_epi16(mid, Shift + 1),
                                           _mm_mullo_epi16(side, _mm_set1_epi16(W::Far(J))));
    return _mm_srli_epi16(weighted, W::Drop);
  }

  static __m128i Load(const std::vector<std::uint32_t>& sums, std::size_t i) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums.data() + i));
  }

  // The 4k destination pixels of the source pixels at entries n .. n + 3. Streamed stores (out
  // aligned to 16 bytes) keep a frame much larger than the caches from being read back first.
  template <bool Stream, int... J>
  void Block(std::size_t n, std::uint32_t* out, std::integer_sequence<int, J...>) const {
    const __m128i rbBefore = Load(RedBlue, n - 1), rb = Load(RedBlue, n),
                  rbAfter = Load(RedBlue, n + 1);
    const __m128i gBefore = Load(Green, n - 1), g = Load(Green, n), gAfter = Load(Green, n + 1);
    const __m128i copies[K] = {_mm_or_si128(Copy<J>(rbBefore, rb, rbAfter),
                                            _mm_slli_epi32(Copy<J>(gBefore, g, gAfter), 8))...};
    auto put = [out](int at, __m128i v) {
      auto* p = reinterpret_cast<__m128i*>(out + at);
      if constexpr (Stream)
        _mm_stream_si128(p, v);
      else
        _mm_storeu_si128(p, v);
    };
    // copies[j] holds copy j of the four source pixels; out takes them pixel by pixel.
    if constexpr (K == 2) {
      put(0, _mm_unpacklo_epi32(copies[0], copies[1]));
      put(4, _mm_unpackhi_epi32(copies[0], copies[1]));
    } else {
      for (int j = 0; j < K; j += 4) {
        const __m128i lo01 = _mm_unpacklo_epi32(copies[j], copies[j + 1]),
                      lo23 = _mm_unpacklo_epi32(copies[j + 2], copies[j + 3]),
                      hi01 = _mm_unpackhi_epi32(copies[j], copies[j + 1]),
                      hi23 = _mm_unpackhi_epi32(copies[j + 2], copies[j + 3]);
        put(j, _mm_unpacklo_epi64(lo01, lo23));
        put(K + j, _mm_unpackhi_epi64(lo01, lo23));
        put(2 * K + j, _mm_unpacklo_epi64(hi01, hi23));
        put(3 * K + j, _mm_unpackhi_epi64(hi01, hi23));
      }
    }
  }
#endif
};

template <int Shift>
void EnlargeRows(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
                 const Rect& srcRect, int top, int bottom) {
  using W = Weights<Shift>;
  constexpr int K = W::K;
  const int width = srcRect.Width(), height = srcRect.Height();
  const int u0 = region.Left - dest.Left, u1 = region.Right - dest.Left;
  // Destination column u copies source column u >> Shift, sums entry (u >> Shift) - first + 1,
  // with the entry before or after it.
  const int first = u0 >> Shift, count = ((u1 - 1) >> Shift) - first + 3;
  thread_local ColumnSums<Shift> sums;
  for (int y = top; y < bottom; ++y) {
    const int v = y - dest.Top, row = v >> Shift, j = v & (K - 1);
    const int far = W::Before(j) ? std::max(row - 1, 0) : std::min(row + 1, height - 1);
    sums.Make(src.Row(srcRect.Top + row) + srcRect.Left, src.Row(srcRect.Top + far) + srcRect.Left,
              W::Near(j), W::Far(j), first, count, width);
    std::uint32_t* out = target.Row(y) + region.Left;
    int u = u0;
    auto one = [&] {
      *out++ = sums.Pixel(std::size_t((u >> Shift) - first + 1), u & (K - 1));
      ++u;
    };
#if defined(__SSE2__)
    while (u < u1 && (u & (K - 1)) != 0) one();
    const auto at = [&] { return std::size_t((u >> Shift) - first + 1); };
    constexpr auto copies = std::make_integer_sequence<int, K>();
    if ((reinterpret_cast<std::uintptr_t>(out) & 15) == 0)
      for (; u + 4 * K <= u1; u += 4 * K, out += 4 * K)
        sums.template Block<true>(at(), out, copies);
    else
      for (; u + 4 * K <= u1; u += 4 * K, out += 4 * K)
        sums.template Block<false>(at(), out, copies);
#endif
    while (u < u1) one();
  }
#if defined(__SSE2__)
  _mm_sfence();  // the streamed stores are seen by whoever waits for the band
#endif
}

}  // namespace

bool SmoothEnlargeFactor(long long factor) { return factor == 2 || factor == 4 || factor == 8; }

void SmoothEnlarge(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
                   const Rect& srcRect, int factor) {
  if (region.Empty() || srcRect.Empty()) return;
  const int shift = std::countr_zero(unsigned(factor));
  ForEachBand(region.Top, region.Bottom, kBandRows, [&](int top, int bottom) {
    if (shift == 1) EnlargeRows<1>(target, region, dest, src, srcRect, top, bottom);
    if (shift == 2) EnlargeRows<2>(target, region, dest, src, srcRect, top, bottom);
    if (shift == 3) EnlargeRows<3>(target, region, dest, src, srcRect, top, bottom);
  });
}

}  // namespace pb
