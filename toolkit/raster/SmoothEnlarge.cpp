// At a scale of k (2, 4 or 8), destination pixel j of the k that share a source pixel on one
// axis (j = 0 .. k - 1) has its centre (2j + 1 - k) / 2k of a source pixel from that pixel's
// centre: towards the previous source pixel while 2j + 1 < k, towards the next one after. The
// bilinear weights of the two are (2k - |2j + 1 - k|) / 2k and |2j + 1 - k| / 2k, whole numbers
// in the filter's 7-bit weights (k = 2: 96 and 32; k = 4: 80 and 48, 112 and 16), so each
// channel is the sum of the four weighted pixels over (2k)^2, rounded down: the filter's sum of
// weights times pixels over 128 * 128.
#include "toolkit/raster/SmoothEnlarge.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "toolkit/base/BandPool.h"

// The vector code uses the compiler's generic vectors: 16 bytes for SSE2, and 32 bytes in a
// function compiled for AVX2, chosen when the processor has it. Not on Windows, where the
// compiler may spill 32-byte values to a stack aligned to only 16 bytes with aligned moves, and
// not in unoptimised builds: there the helpers that pass 32-byte values are real calls, made
// with the calling convention of code without AVX, which garbles them.
#if defined(__SSE2__) && defined(__GNUC__)
#include <emmintrin.h>
#define PB_ENLARGE_VECTORS 1
#if defined(__x86_64__) && !defined(__clang__) && !defined(_WIN32) && defined(__OPTIMIZE__)
#define PB_ENLARGE_WIDE 1
#endif
#endif

namespace pb {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FF, kLowByte = 0xFF;
constexpr int kBandRows = 64;
constexpr std::int64_t kStreamPixels = 4 << 20;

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

#if defined(PB_ENLARGE_VECTORS)
// The 32-byte helpers are always inlined into the function compiled for AVX2, so their calling
// convention without it never arises (the compiler warns of it at the end of the file).
#pragma GCC diagnostic ignored "-Wpsabi"

// N pixels as 32-bit words, or as 16-bit fields.
template <int N>
struct Lanes {
  using Words [[gnu::vector_size(4 * N)]] = std::uint32_t;
  using Fields [[gnu::vector_size(4 * N)]] = std::uint16_t;
};

template <class V>
[[gnu::always_inline]] inline V Load(const std::uint32_t* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Interleaves within every 16 bytes, as the unpack instructions do: 32-bit words, low or high
// halves, and 64-bit pairs.
template <class V>
[[gnu::always_inline]] inline V Zip32(V a, V b, bool high) {
  if constexpr (sizeof(V) == 16)
    return high ? __builtin_shufflevector(a, b, 2, 6, 3, 7)
                : __builtin_shufflevector(a, b, 0, 4, 1, 5);
  else
    return high ? __builtin_shufflevector(a, b, 2, 10, 3, 11, 6, 14, 7, 15)
                : __builtin_shufflevector(a, b, 0, 8, 1, 9, 4, 12, 5, 13);
}

template <class V>
[[gnu::always_inline]] inline V Zip64(V a, V b, bool high) {
  if constexpr (sizeof(V) == 16)
    return high ? __builtin_shufflevector(a, b, 2, 3, 6, 7)
                : __builtin_shufflevector(a, b, 0, 1, 4, 5);
  else
    return high ? __builtin_shufflevector(a, b, 2, 3, 10, 11, 6, 7, 14, 15)
                : __builtin_shufflevector(a, b, 0, 1, 8, 9, 4, 5, 12, 13);
}

// Stores every 16 bytes of v, the next one step words further on; streamed (out aligned to 16
// bytes), they go to memory without reading the destination into the caches first.
template <bool Stream, class V>
[[gnu::always_inline]] inline void Put(std::uint32_t* out, V v, int step) {
  auto put = [](std::uint32_t* to, auto piece) {
    if constexpr (Stream)
      _mm_stream_si128(reinterpret_cast<__m128i*>(to), std::bit_cast<__m128i>(piece));
    else
      std::memcpy(to, &piece, 16);
  };
  if constexpr (sizeof(V) == 16) {
    put(out, v);
  } else {
    put(out, __builtin_shufflevector(v, v, 0, 1, 2, 3));
    put(out + step, __builtin_shufflevector(v, v, 4, 5, 6, 7));
  }
}

// Copy J of N source pixels from their sums (mid) and those one entry before and after, each
// channel in a 16-bit field. near * mid + far * side is computed as 2k * mid + far * (side -
// mid): exact modulo 2^16, and the true value fits in 16 bits.
template <int Shift, int J, class F>
[[gnu::always_inline]] inline F Copy(F before, F mid, F after) {
  using W = Weights<Shift>;
  const F side = (W::Before(J) ? before : after) - mid;
  return F((mid << (Shift + 1)) + side * std::uint16_t(W::Far(J))) >> W::Drop;
}

// The k * N destination pixels of the N source pixels whose sums start at redBlue and green.
template <int Shift, int N, bool Stream, int... J>
[[gnu::always_inline]] inline void Block(const std::uint32_t* redBlue, const std::uint32_t* green,
                                         std::uint32_t* out, std::integer_sequence<int, J...>) {
  using Words = typename Lanes<N>::Words;
  using Fields = typename Lanes<N>::Fields;
  constexpr int K = 1 << Shift;
  const Fields rb[] = {Load<Fields>(redBlue - 1), Load<Fields>(redBlue), Load<Fields>(redBlue + 1)};
  const Fields g[] = {Load<Fields>(green - 1), Load<Fields>(green), Load<Fields>(green + 1)};
  const Words copies[K] = {(std::bit_cast<Words>(Copy<Shift, J>(rb[0], rb[1], rb[2])) |
                            std::bit_cast<Words>(Copy<Shift, J>(g[0], g[1], g[2])) << 8)...};
  // copies[j] holds copy j of the source pixels; out takes them pixel by pixel. The interleaves
  // stay within 16 bytes (source pixels 4L .. 4L + 3 for the L-th), so the L-th 16 bytes of a
  // result belong 4k words after the (L - 1)-th.
  if constexpr (K == 2) {
    Put<Stream>(out, Zip32(copies[0], copies[1], false), 8);
    Put<Stream>(out + 4, Zip32(copies[0], copies[1], true), 8);
  } else {
    for (int j = 0; j < K; j += 4) {
      const Words lo01 = Zip32(copies[j], copies[j + 1], false),
                  lo23 = Zip32(copies[j + 2], copies[j + 3], false),
                  hi01 = Zip32(copies[j], copies[j + 1], true),
                  hi23 = Zip32(copies[j + 2], copies[j + 3], true);
      Put<Stream>(out + j, Zip64(lo01, lo23, false), 4 * K);
      Put<Stream>(out + K + j, Zip64(lo01, lo23, true), 4 * K);
      Put<Stream>(out + 2 * K + j, Zip64(hi01, hi23, false), 4 * K);
      Put<Stream>(out + 3 * K + j, Zip64(hi01, hi23, true), 4 * K);
    }
  }
}

// count runs of N column sums, from columns of the near and far rows.
template <int N>
[[gnu::always_inline]] inline void Sums(const std::uint32_t* nearRow, const std::uint32_t* farRow,
                                        int near, int far, std::uint32_t* redBlue,
                                        std::uint32_t* green, int count) {
  using Words = typename Lanes<N>::Words;
  using Fields = typename Lanes<N>::Fields;
  const auto wn = std::uint16_t(near), wf = std::uint16_t(far);
  auto put = [&](std::uint32_t* to, Words n, Words f) {
    const Fields sum = std::bit_cast<Fields>(n) * wn + std::bit_cast<Fields>(f) * wf;
    std::memcpy(to, &sum, sizeof sum);
  };
  for (int i = 0; i < count; ++i, nearRow += N, farRow += N, redBlue += N, green += N) {
    const auto n = Load<Words>(nearRow), f = Load<Words>(farRow);
    put(redBlue, n & kRedBlue, f & kRedBlue);
    put(green, n >> 8 & kLowByte, f >> 8 & kLowByte);
  }
}

// count blocks of N source pixels, the sums of the first at redBlue and green.
template <int Shift, int N, bool Stream>
[[gnu::always_inline]] inline void Blocks(const std::uint32_t* redBlue, const std::uint32_t* green,
                                          std::uint32_t* out, int count) {
  constexpr auto copies = std::make_integer_sequence<int, 1 << Shift>();
  for (int b = 0; b < count; ++b, redBlue += N, green += N, out += N << Shift)
    Block<Shift, N, Stream>(redBlue, green, out, copies);
}

#if defined(PB_ENLARGE_WIDE)
// The 32-byte passes, compiled for AVX2 and called only when the processor has it.
#pragma GCC push_options
#pragma GCC target("avx2")
void WideSums(const std::uint32_t* nearRow, const std::uint32_t* farRow, int near, int far,
              std::uint32_t* redBlue, std::uint32_t* green, int count) {
  Sums<8>(nearRow, farRow, near, far, redBlue, green, count);
}

void WideBlocks(int shift, bool stream, const std::uint32_t* redBlue, const std::uint32_t* green,
                std::uint32_t* out, int count) {
  if (shift == 1 && stream) Blocks<1, 8, true>(redBlue, green, out, count);
  if (shift == 1 && !stream) Blocks<1, 8, false>(redBlue, green, out, count);
  if (shift == 2 && stream) Blocks<2, 8, true>(redBlue, green, out, count);
  if (shift == 2 && !stream) Blocks<2, 8, false>(redBlue, green, out, count);
  if (shift == 3 && stream) Blocks<3, 8, true>(redBlue, green, out, count);
  if (shift == 3 && !stream) Blocks<3, 8, false>(redBlue, green, out, count);
}
#pragma GCC pop_options

const bool kHasWide = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
std::atomic<bool> wideAllowed{true};

bool Wide() { return kHasWide && wideAllowed.load(std::memory_order_relaxed); }
#endif
#endif

// Column sums of near * near row + far * far row for one destination row, in 16-bit fields: red
// and blue in one word, green in the low field of another. A sum stays below 255 * 2k and a
// weighted sum of two sums below 255 * (2k)^2 <= 65280, so no field carries into the next.
// Entry i holds source column first + i - 1, clamped to the row.
template <int Shift>
struct ColumnSums {
  using W = Weights<Shift>;
  std::vector<std::uint32_t> RedBlue, Green;

  void Make(const std::uint32_t* nearRow, const std::uint32_t* farRow, int near, int far, int first,
            int count, int width, [[maybe_unused]] bool wide) {
    RedBlue.resize(std::size_t(count));
    Green.resize(std::size_t(count));
    // Entries lo .. hi-1 need no clamping.
    const int lo = std::clamp(1 - first, 0, count), hi = std::clamp(width + 1 - first, lo, count);
    for (int i = 0; i < lo; ++i) Set(i, nearRow, farRow, near, far, 0);
    int i = lo;
#if defined(PB_ENLARGE_VECTORS)
    // Runs of N entries, whole ones only; the rest one entry at a time.
    auto inRuns = [&](int n, auto run) {
      const int runs = (hi - i) / n, c = first + i - 1;
      run(nearRow + c, farRow + c, near, far, RedBlue.data() + i, Green.data() + i, runs);
      i += runs * n;
    };
#if defined(PB_ENLARGE_WIDE)
    if (wide) inRuns(8, WideSums);
#endif
    inRuns(4, Sums<4>);
#endif
    for (; i < hi; ++i) Set(i, nearRow, farRow, near, far, first + i - 1);
    for (; i < count; ++i) Set(i, nearRow, farRow, near, far, width - 1);
  }

  void Set(int i, const std::uint32_t* nearRow, const std::uint32_t* farRow, int near, int far,
           int c) {
    const std::uint32_t n = nearRow[c], f = farRow[c], wn = std::uint32_t(near),
                        wf = std::uint32_t(far);
    RedBlue[std::size_t(i)] = wn * (n & kRedBlue) + wf * (f & kRedBlue);
    Green[std::size_t(i)] = wn * (n >> 8 & kLowByte) + wf * (f >> 8 & kLowByte);
  }

  // Copy j of the source pixel at entry n.
  std::uint32_t Pixel(std::size_t n, int j) const {
    const std::size_t f = W::Before(j) ? n - 1 : n + 1;
    const auto near = std::uint32_t(W::Near(j)), far = std::uint32_t(W::Far(j));
    return ((near * RedBlue[n] + far * RedBlue[f]) >> W::Drop & kRedBlue) |
           ((near * Green[n] + far * Green[f]) >> W::Drop << 8);
  }
};

template <int Shift>
void EnlargeRows(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
                 const Rect& srcRect, int top, int bottom, bool streamed) {
  using W = Weights<Shift>;
  constexpr int K = W::K;
  const int width = srcRect.Width(), height = srcRect.Height();
  const int u0 = region.Left - dest.Left, u1 = region.Right - dest.Left;
  // Destination column u copies source column u >> Shift, sums entry (u >> Shift) - first + 1,
  // with the entry before or after it.
  const int first = u0 >> Shift, count = ((u1 - 1) >> Shift) - first + 3;
  thread_local ColumnSums<Shift> sums;
#if defined(PB_ENLARGE_WIDE)
  const bool wide = Wide();
#else
  const bool wide = false;
#endif
  for (int y = top; y < bottom; ++y) {
    const int v = y - dest.Top, row = v >> Shift, j = v & (K - 1);
    const int far = W::Before(j) ? std::max(row - 1, 0) : std::min(row + 1, height - 1);
    sums.Make(src.Row(srcRect.Top + row) + srcRect.Left, src.Row(srcRect.Top + far) + srcRect.Left,
              W::Near(j), W::Far(j), first, count, width, wide);
    std::uint32_t* out = target.Row(y) + region.Left;
    auto entry = [first](int u) { return std::size_t(u >> Shift) - std::size_t(first) + 1; };
    int u = u0;
#if defined(PB_ENLARGE_VECTORS)
    for (; u < u1 && (u & (K - 1)) != 0; ++u) *out++ = sums.Pixel(entry(u), u & (K - 1));
    // Blocks of N source pixels, whole ones only; the rest one pixel at a time.
    auto blocks = [&](int n, auto run) {
      const int runs = (u1 - u) / (n * K);
      run(sums.RedBlue.data() + entry(u), sums.Green.data() + entry(u), out, runs);
      u += runs * n * K;
      out += runs * n * K;
    };
    const bool stream = streamed && (reinterpret_cast<std::uintptr_t>(out) & 15) == 0;
#if defined(PB_ENLARGE_WIDE)
    if (wide) blocks(8, [stream](auto... a) { WideBlocks(Shift, stream, a...); });
#endif
    if (stream)
      blocks(4, [](auto... a) { Blocks<Shift, 4, true>(a...); });
    else
      blocks(4, [](auto... a) { Blocks<Shift, 4, false>(a...); });
#endif
    for (; u < u1; ++u) *out++ = sums.Pixel(entry(u), u & (K - 1));
  }
#if defined(PB_ENLARGE_VECTORS)
  if (streamed) _mm_sfence();  // the streamed stores reach memory before the band is done
#endif
}

}  // namespace

void SetSmoothEnlargeWide(bool wide) {
#if defined(PB_ENLARGE_WIDE)
  wideAllowed = wide;
#else
  (void)wide;
#endif
}

bool SmoothEnlargeFactor(long long factor) { return factor == 2 || factor == 4 || factor == 8; }

void SmoothEnlarge(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
                   const Rect& srcRect, int factor) {
  if (region.Empty() || srcRect.Empty()) return;
  const int shift = std::countr_zero(unsigned(factor));
  // A destination larger than the caches is streamed to memory; a smaller one stays cached for
  // whatever reads it next.
  const bool streamed = std::int64_t(region.Width()) * region.Height() >= kStreamPixels;
  ForEachBand(region.Top, region.Bottom, kBandRows, [&](int top, int bottom) {
    if (shift == 1) EnlargeRows<1>(target, region, dest, src, srcRect, top, bottom, streamed);
    if (shift == 2) EnlargeRows<2>(target, region, dest, src, srcRect, top, bottom, streamed);
    if (shift == 3) EnlargeRows<3>(target, region, dest, src, srcRect, top, bottom, streamed);
  });
}

}  // namespace pb
