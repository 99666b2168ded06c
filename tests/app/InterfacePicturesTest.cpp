// The program's own pictures: sizes, transparent corners where the toolkit expects them, and
// the help address.
#include <gtest/gtest.h>

#include "app/HomePage.h"
#include "app/InterfacePictures.h"

namespace pb {
namespace {

// Each strip is 160 by 40 pixels: four 40-pixel squares side by side, so state s starts at x = 40
// * s and state 2 covers columns 80 to 119. Normal is state 0 and hover is state 1.
TEST(Pictures, GlyphStripsHaveFourRoundStatesWithKeyedCorners) {
  for (Glyph g : {Glyph::BlueSquare, Glyph::ChevronLeft, Glyph::ChevronRight, Glyph::LetterI,
                  Glyph::EqualsSign, Glyph::QuestionMark, Glyph::Cross}) {
    Bitmap strip = GlyphStrip(g);
    ASSERT_EQ(strip.Width(), 160);
    ASSERT_EQ(strip.Height(), 40);
    for (int s = 0; s < 4; ++s) {
      int x0 = 40 * s;
      // Corner positions are relative to one state, so every square is checked for its own cut-out
      // corners, not just the strip's outer ones.
      for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}})
        EXPECT_EQ(strip.GetPixel(x0 + x, y), kKeyColour) << "corner of state " << s;
      EXPECT_NE(strip.GetPixel(x0 + 20, 2), kKeyColour) << "the disc reaches the edge";
      EXPECT_NE(strip.GetPixel(x0 + 20, 20), kKeyColour);
    }
    // Compares state 0 with state 1 at the centre (x 20 and 60) and near the left edge (x 5 and
    // 45). It fails only when both pairs match, so a change in either place is enough.
    EXPECT_FALSE(strip.GetPixel(20, 20) == strip.GetPixel(60, 20) &&
                 strip.GetPixel(5, 20) == strip.GetPixel(45, 20))
        << "hover looks different from normal";
  }
}

TEST(Pictures, ArrowsPointOutwardOnAKeyedBackground) {
  struct Case {
    Arrow arrow;
    int w, h;
    Point tip, base;  // a point near the tip and one near the base, both inside
  } cases[] = {
      {Arrow::Left, 64, 100, {12, 50}, {50, 50}},
      {Arrow::Right, 64, 100, {52, 50}, {14, 50}},
      {Arrow::Up, 100, 64, {50, 12}, {50, 50}},
      {Arrow::Down, 100, 64, {50, 52}, {50, 14}},
  };
  for (const Case& c : cases) {
    Bitmap b = ArrowPicture(c.arrow);
    EXPECT_EQ(b.Width(), c.w);
    EXPECT_EQ(b.Height(), c.h);
    EXPECT_EQ(b.GetPixel(0, c.h - 1), kKeyColour) << "bottom-left is the key";
    EXPECT_NE(b.GetPixel(c.tip.X, c.tip.Y), kKeyColour);
    EXPECT_NE(b.GetPixel(c.base.X, c.base.Y), kKeyColour);
  }
  // The tip is narrow: beside it lies the background.
  Bitmap left = ArrowPicture(Arrow::Left);
  // Both pixels lie on row 30, 20 rows above the arrow's middle. At x = 12 that is already outside
  // the shape and at x = 50 still inside, which proves that the left arrow widens to the right.
  EXPECT_EQ(left.GetPixel(12, 30), kKeyColour);
  EXPECT_NE(left.GetPixel(50, 30), kKeyColour);
}

TEST(Pictures, FrameRimAndToggles) {
  Bitmap frame = FramePicture();
  ASSERT_EQ(frame.Width(), 116);
  EXPECT_EQ(frame.GetPixel(1, 58), kAccentColour) << "the 3-pixel rim is accent";
  EXPECT_EQ(frame.GetPixel(0, 0), kPageColour) << "rounded corner on the page colour";
  Bitmap on = TogglePicture(true), off = TogglePicture(false);
  EXPECT_EQ(on.Width(), 22);
  EXPECT_EQ(off.Height(), 22);
  EXPECT_FALSE(on == off);
}

TEST(HomePage, SettingWinsElseTheGuideAsAFileAddress) {
  EXPECT_EQ(HomePageAddress("https://example.org/pixbrook", "/x/guide.html"),
            "https://example.org/pixbrook");
  // An empty setting selects the guide. The space becomes %20 while the slashes stay as
  // separators.
  EXPECT_EQ(HomePageAddress("", "/opt/pix brook/docs/guide.html"),
            "file:///opt/pix%20brook/docs/guide.html");
  // These characters would otherwise end the path, start a query or be read as an escape. The
  // percent sign is encoded too, so a literal % in a folder name survives decoding.
  EXPECT_EQ(FileUrl("/a/b#c?d%e;f&g\"h"), "file:///a/b%23c%3Fd%25e%3Bf%26g%22h");
  // Non-ASCII text is encoded byte by byte: the two UTF-8 bytes C3 A9 become %C3%A9.
  EXPECT_EQ(FileUrl("/caf\xC3\xA9"), "file:///caf%C3%A9");
}

}  // namespace
}  // namespace pb
