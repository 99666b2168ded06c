// Shared helpers for pixel tests of pattern drawings: screen sizes and whole-picture checks.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "toolkit/raster/Bitmap.h"

namespace pb::test {

struct ScreenSize {
  int W, H;
};

// Common and awkward screen sizes: odd widths and heights, and sizes that are not multiples of
// any tile pitch or grid step.
inline constexpr ScreenSize kScreenSizes[] = {
    {1366, 768}, {1281, 1023}, {900, 600}, {1920, 1080}, {3840, 2160}};

inline std::string Hex(TColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%06X", unsigned(c));
  return buf;
}

// Passes when every pixel of picture equals expected(x, y); otherwise names the first pixel
// (row by row) that does not.
template <class Expected>
::testing::AssertionResult EveryPixelIs(const Bitmap& picture, Expected expected) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      TColor want = expected(x, y), got = picture.GetPixel(x, y);
      if (want != got)
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << Hex(got) << ", expected " << Hex(want);
    }
  return ::testing::AssertionSuccess();
}

}  // namespace pb::test
