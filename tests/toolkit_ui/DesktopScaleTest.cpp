// Reading the desktop's logical DPI from X resource text.
#include <gtest/gtest.h>

#include "toolkit/sdl/DesktopScale.h"

namespace pb {
namespace {

TEST(DesktopScale, XftDpiIsReadFromTheResourceText) {
  struct Case {
    const char* text;
    int dpi;
  };
  // clang-format off
  const Case cases[] = {
      {"Xft.dpi:\t96\n", 96},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi: 120.4", 120},
      {"Xft.dpi:\t143.6\n", 144},
      {"  Xft.dpi :\t192\n", 192},
      {"Xft*dpi:\t120\n", 120},
      {"Xft.dpiScale:\t2\n", 0},
      {"Xcursor.size:\t24\n", 0},
      {"Xft.dpi:\tlarge\n", 0},
      {"Xft.dpi:\t-96\n", 0},
      {"", 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(XftDpiFromResources(c.text), c.dpi) << c.text;
}

// A Wayland output of 2880 pixels across shown as 1920 points has a scale of 1.5: the
// compositor resamples whatever is drawn on it.
TEST(DesktopScale, WaylandOutputsAtFractionalScalesAreResampled) {
  struct Case {
    int pixels, points, factor, dpi;
    bool resampled;
  };
  const Case cases[] = {
      {1920, 1920, 1, 96, false},  {3840, 1920, 2, 192, false}, {2880, 1920, 2, 144, true},
      {2400, 1920, 2, 120, true},  {1920, 0, 1, 96, false},     {0, 960, 2, 192, false},
      {3840, 1280, 3, 288, false}, {3840, 1536, 3, 240, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pixels << " px over " << c.points << " points");
    DesktopScale s = WaylandOutputScale(c.pixels, c.points, c.factor);
    EXPECT_EQ(s.Dpi, c.dpi);
    EXPECT_EQ(s.Resampled, c.resampled);
  }
}

}  // namespace
}  // namespace pb
