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

}  // namespace
}  // namespace pb
