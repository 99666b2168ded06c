// Gallery thumbnails: each a miniature of its own test, 110 x 110 whether built or not.
#include "presentation/Thumbnails.h"

#include <gtest/gtest.h>

#include "patterns/Patterns.h"

namespace pb {
namespace {

TEST(Thumbnails, EachKindIsAMiniatureOfItsTest) {
  EXPECT_EQ(ThumbnailKindOf({3, 0}), ThumbnailKind::Tile);
  EXPECT_EQ(ThumbnailKindOf({4, 1}), ThumbnailKind::Direct);
  EXPECT_EQ(ThumbnailKindOf({4, 4}), ThumbnailKind::Tile);
  EXPECT_EQ(ThumbnailKindOf({9, 0}), ThumbnailKind::Scaled);
  // A direct thumbnail is the test drawn on a 110 x 110 screen.
  EXPECT_TRUE(MakeThumbnail({21, 3}, "") == RenderTest({21, 3}, 110, 110));
  // A solid colour stays that colour when scaled down.
  Bitmap red = MakeThumbnail({2, 4}, "");
  EXPECT_EQ(red.GetPixel(0, 0), 0x0000FFu);
  EXPECT_EQ(red.GetPixel(109, 109), 0x0000FFu);
  // Every thumbnail is 110 x 110, built or not.
  for (int f : {10, 24, 25}) {
    Bitmap b = MakeThumbnail({f, 6}, "Speaker test");
    EXPECT_EQ(b.Width(), 110);
    EXPECT_EQ(b.Height(), 110);
  }
}

}  // namespace
}  // namespace pb
