// The pictures of the touch and speaker tests.
#include "touchsound/TestPictures.h"

#include <gtest/gtest.h>

namespace pb {
namespace {

TEST(FlowerPicture, Is711By601) {
  EXPECT_EQ(FlowerPicture().Width(), 711);
  EXPECT_EQ(FlowerPicture().Height(), 601);
}

bool IsGrey(TColor c) { return RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c); }

// Grey on black: two cabinets at the sides, a round woofer in the middle, black around them.
TEST(SpeakerPicture, GreySpeakersOnBlack) {
  const Bitmap& spk = SpeakerPicture();
  ASSERT_EQ(spk.Width(), 570);
  ASSERT_EQ(spk.Height(), 130);
  for (int y = 0; y < 130; ++y)
    for (int x = 0; x < 570; ++x) ASSERT_TRUE(IsGrey(spk.GetPixel(x, y))) << x << ", " << y;
  // Black margins above and below, and black gaps between the three speakers.
  for (int x = 0; x < 570; ++x)
    for (int y : {0, 4, 125, 129}) ASSERT_EQ(spk.GetPixel(x, y), clBlack) << x << ", " << y;
  for (int x : {0, 19, 160, 410, 550, 569})
    for (int y = 0; y < 130; ++y) ASSERT_EQ(spk.GetPixel(x, y), clBlack) << x << ", " << y;
  // Lit at the middle of each speaker: the left and right cabinets and the centre woofer.
  for (int x : {65, 285, 505})
    for (int y : {40, 65, 90}) EXPECT_NE(spk.GetPixel(x, y), clBlack) << x << ", " << y;
  // The round woofer: lit at its middle edges, black in the corners of its square.
  EXPECT_NE(spk.GetPixel(226, 65), clBlack);
  EXPECT_NE(spk.GetPixel(285, 6), clBlack);
  EXPECT_EQ(spk.GetPixel(228, 8), clBlack);
  EXPECT_EQ(spk.GetPixel(342, 122), clBlack);
}

}  // namespace
}  // namespace pb
