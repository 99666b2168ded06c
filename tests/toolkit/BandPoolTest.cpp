// The band pool runs every job once on any number of threads, and drawings split into bands
// give exactly the pixels of the same drawing on one thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "toolkit/base/BandPool.h"
#include "toolkit/raster/Canvas.h"

namespace pb {
namespace {

TEST(BandPool, RunsEveryJobOnceOnAnyNumberOfThreads) {
  for (int threads : {1, 2, 3, 8}) {
    BandPool pool(threads);
    EXPECT_EQ(pool.Threads(), threads);
    for (int count : {0, 1, 2, 7, 100}) {
      // One counter per job, atomic so that a job run twice at once on two threads would still
      // count as 2.
      std::vector<std::atomic<int>> runs(count);
      pool.Run(count, [&](int i) { ++runs[i]; });
      for (int i = 0; i < count; ++i)
        EXPECT_EQ(runs[i], 1) << threads << " threads, job " << i << " of " << count;
    }
  }
}

// Only job 13 throws, and the exception has to reach the thread that called Run. The second Run
// then shows that the failure left no state behind that loses jobs: 0 + 1 + ... + 19 = 190.
TEST(BandPool, RethrowsAJobsExceptionAndStaysUsable) {
  BandPool pool(3);
  auto failing = [](int i) {
    if (i == 13) throw std::runtime_error("job 13");
  };
  EXPECT_THROW(pool.Run(20, failing), std::runtime_error);
  std::atomic<int> total{0};
  pool.Run(20, [&](int i) { total += i; });
  EXPECT_EQ(total, 190);
}

// The inner Run uses the same two-thread pool whose threads may all be busy with outer jobs, so
// waiting for a free one could hang. Four outer jobs of three inner ones make 12.
TEST(BandPool, RunFromInsideAJobRunsThere) {
  BandPool pool(2);
  std::atomic<int> inner{0};
  pool.Run(4, [&](int) { pool.Run(3, [&](int) { ++inner; }); });
  EXPECT_EQ(inner, 12);
}

TEST(ForEachBand, CoversEveryRowOnceInContiguousBands) {
  for (int threads : {1, 2, 5}) {
    SetSharedBandThreads(threads);
    // The ranges are a tall one, a single row shorter than minRows, one starting at a negative
    // row, and an empty one.
    for (auto [top, bottom, minRows] : {std::tuple{0, 2160, 64}, std::tuple{5, 6, 64},
                                        std::tuple{-3, 997, 1}, std::tuple{10, 10, 8}}) {
      // Guards bands, since the callback may run on several threads at once.
      std::mutex lock;
      std::vector<std::pair<int, int>> bands;
      ForEachBand(top, bottom, minRows, [&](int t, int b) {
        std::lock_guard<std::mutex> hold(lock);
        bands.push_back({t, b});
      });
      // Bands can finish in any order, so they are sorted by top row before the check for gaps and
      // overlaps.
      std::sort(bands.begin(), bands.end());
      int next = top;
      for (auto [t, b] : bands) {
        // Each band must start where the one before ended; a gap makes t larger than next, an
        // overlap makes it smaller.
        EXPECT_EQ(t, next);
        EXPECT_LT(t, b);
        next = b;
      }
      // For the empty range 10..10 no band may come, since t < b would fail, and next stays at 10.
      EXPECT_EQ(next, top < bottom ? bottom : top) << threads << " threads";
      if (threads == 1) {
        EXPECT_LE(bands.size(), 1u);
      }
    }
  }
  // The thread count is shared by the whole process, so the last value tried must not carry over
  // into other tests.
  SetSharedBandThreads(0);
}

// A picture of varied pixels, the same on every run.
Bitmap Noise(int w, int h) {
  Bitmap b(w, h);
  std::uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Unsigned arithmetic wraps at 32 bits, which keeps the sequence the same everywhere. The
      // shift drops the low byte, as the low bits of such a generator repeat soonest.
      seed = seed * 1664525u + 1013904223u;
      b.SetPixel(x, y, (seed >> 8) & 0xFFFFFF);
    }
  return b;
}

// Draws with the shared pool at the given thread count.
template <class Draw>
Bitmap DrawnWith(int threads, int w, int h, Draw draw) {
  // Must come before the drawing, and stays in force after the return, so callers reset it when
  // done.
  SetSharedBandThreads(threads);
  Bitmap screen(w, h, 0x00123456);
  Canvas canvas(screen);
  draw(canvas);
  return screen;
}

TEST(BandedCanvas, StretchesAndTurnsGiveTheUnbandedPixels) {
  const Bitmap photo = Noise(480, 270);
  // The draw functions capture photo by reference, so it has to outlive the cases.
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
  };
  // clang-format off
  const Case cases[] = {
      {"smooth enlargement", [&](Canvas& c) { c.StretchDraw({0, 0, 1920, 1080}, photo, ScaleFilter::Good); }},
      {"smooth odd enlargement",
       [&](Canvas& c) { c.StretchDraw({37, -11, 1801, 1067}, photo, ScaleFilter::Good); }},
      {"smooth reduction", [&](Canvas& c) { c.StretchDraw({5, 3, 305, 172}, photo, ScaleFilter::Good); }},
      {"nearest enlargement", [&](Canvas& c) { c.StretchDraw({-7, 1, 1500, 1079}, photo); }},
      {"turned copy", [&](Canvas& c) {
         // Top-left, top-right and bottom-left corners. The fourth falls at (1700 + 300 - 900, 700
         // + 900 - 40) = (1100, 1560), below the 1080 rows, so this case also covers clipping.
         const Point corners[3] = {{900, 40}, {1700, 700}, {300, 900}};
         c.PlgBlt(corners, photo, {10, 20, 470, 250});
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The one-thread picture is the yardstick, and the comparison is exact, so even a rounding
    // difference at a band's edge fails.
    const Bitmap one = DrawnWith(1, 1920, 1080, c.draw);
    for (int threads : {2, 3, 7})
      EXPECT_TRUE(DrawnWith(threads, 1920, 1080, c.draw) == one)
          << c.what << ", " << threads << " threads";
  }
  SetSharedBandThreads(0);
}

}  // namespace
}  // namespace pb
