// Pixel-table checks for pattern tests: a list of (x, y, colour) cases checked in one go.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/patterns/PatternTestUtil.h"

namespace pb::test {

struct PixelCase {
  int X, Y;
  TColor Colour;
};

// Passes when every listed pixel has its colour; otherwise lists each one that does not.
inline ::testing::AssertionResult PixelsAre(const Bitmap& picture,
                                            const std::vector<PixelCase>& cases) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  bool ok = true;
  for (const PixelCase& c : cases) {
    TColor got = picture.GetPixel(c.X, c.Y);
    if (got == c.Colour) continue;
    if (ok) result = ::testing::AssertionFailure();
    ok = false;
    result << "\n  pixel (" << c.X << ", " << c.Y << ") is " << Hex(got) << ", expected "
           << Hex(c.Colour);
  }
  return result;
}

// A screen size and the variant drawn on it.
struct SizedVariant {
  ScreenSize Size;
  int Variant;
  std::string Text() const {
    return std::to_string(Size.W) + "x" + std::to_string(Size.H) + " variant " +
           std::to_string(Variant);
  }
};

// Every common screen size, each with another variant (starting at firstVariant), then every
// variant once at allVariantsSize.
inline std::vector<SizedVariant> SizesAndVariants(int firstVariant, ScreenSize allVariantsSize) {
  std::vector<SizedVariant> runs;
  int v = firstVariant;
  for (ScreenSize s : kScreenSizes) runs.push_back({s, v++ % 7});
  for (int variant = 0; variant < 7; ++variant) runs.push_back({allVariantsSize, variant});
  return runs;
}

// For each position 0 .. size-1, which of n parts with edges at (k * size) div n holds it.
inline std::vector<int> Parts(int n, int size) {
  std::vector<int> part(size);
  for (int k = 0; k < n; ++k)
    for (int p = k * size / n; p < (k + 1) * size / n; ++p) part[p] = k;
  return part;
}

// For each position 0 .. size-1, whether it is the first of its part (1) or not (0).
inline std::vector<char> PartStarts(int n, int size) {
  std::vector<char> start(size);
  for (int k = 0; k < n; ++k) start[k * size / n] = true;
  return start;
}

}  // namespace pb::test
