// Expected pictures of the labelled patterns: a background given by its pixel rule, then the
// text lines the pattern writes, each on its cell, in drawing order.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/patterns/PatternTestUtil.h"
#include "tests/text/TextCheck.h"
#include "toolkit/raster/Canvas.h"

namespace pb::test {

struct SizeAndVariant {
  ScreenSize Size;
  int Variant;
};

// Every variant at the smallest screen, two at each larger one.
// clang-format off
inline constexpr SizeAndVariant kTextCases[] = {
    {{1920, 1080}, 0}, {{1920, 1080}, 6}, {{1366, 768}, 1}, {{1366, 768}, 4},
    {{900, 600}, 0},   {{900, 600}, 1},   {{900, 600}, 2},  {{900, 600}, 3},
    {{900, 600}, 4},   {{900, 600}, 5},   {{900, 600}, 6}};
// clang-format on

// Level l in the channels that the variant's hue lights: 0 neutral, 1 magenta, 2 yellow, 3 cyan,
// 4 red, 5 green, 6 blue.
inline TColor Hue(int variant, int level) {
  constexpr TColor kChannels[7] = {0x010101, 0x010001, 0x000101, 0x010100,
                                   0x000001, 0x000100, 0x010000};
  return kChannels[variant] * TColor(level);
}

struct TextLine {
  int X, Y;
  std::string Text;
  TFont Font;
  TColor Cell;
};

template <class Background>
Bitmap ModelPicture(int W, int H, Background background, const std::vector<TextLine>& lines) {
  Bitmap model(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) model.SetPixel(x, y, background(x, y));
  Canvas c(model);
  for (const TextLine& line : lines) {
    c.Font = line.Font;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = line.Cell;
    c.TextOut(line.X, line.Y, line.Text);
  }
  return model;
}

inline ::testing::AssertionResult SamePicture(const Bitmap& got, const Bitmap& want) {
  if (got.Width() != want.Width() || got.Height() != want.Height())
    return ::testing::AssertionFailure() << "size differs";
  return EveryPixelIs(got, [&](int x, int y) { return want.GetPixel(x, y); });
}

// The ink of line in picture: a pixel of exactly its colour lies in its cell, and the ink's
// left, top and right edges are where drawing that text alone at that point, clipped the same
// way, puts them.
inline ::testing::AssertionResult LineInkAt(const Bitmap& picture, const TextLine& line) {
  Rect cell = TextCell(line.Font, line.X, line.Y, line.Text).Intersect(picture.Bounds());
  if (CountPixels(picture, cell, line.Font.Color) == 0)
    return ::testing::AssertionFailure() << "no pixel of " << Hex(line.Font.Color) << " in \""
                                         << line.Text << "\" at " << line.X << "," << line.Y;
  const int top = std::max(0, cell.Top - 64), bottom = std::min(picture.Height(), cell.Bottom + 64);
  Bitmap alone(picture.Width(), bottom - top, line.Cell);
  Canvas c(alone);
  c.Font = line.Font;
  c.Brush.Color = line.Cell;
  c.TextOut(line.X, line.Y - top, line.Text);
  Rect want = Shifted(InkBox(alone, Shifted(cell, 0, -top), line.Cell), 0, top);
  Rect got = InkBox(picture, cell, line.Cell);
  if (got.Left != want.Left || got.Top != want.Top || got.Right != want.Right)
    return ::testing::AssertionFailure()
           << "ink of \"" << line.Text << "\" spans columns " << got.Left << ".." << got.Right
           << " from row " << got.Top << ", expected " << want.Left << ".." << want.Right
           << " from row " << want.Top;
  return ::testing::AssertionSuccess();
}

}  // namespace pb::test
