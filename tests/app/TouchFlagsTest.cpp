// The touch-screen flags: the devices decide unless PIXBROOK_TOUCH names the flags.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/TouchFlags.h"

namespace pb {
namespace {

TEST(TouchFlags, DevicesOrTheEnvironmentDecide) {
  struct Case {
    TouchDeviceFacts devices;
    const char* forced;
    bool tablet, multi;
  } cases[] = {
      {{false, false}, nullptr, false, false}, {{true, false}, nullptr, true, false},
      {{true, true}, nullptr, true, true},     {{false, true}, nullptr, false, false},
      {{false, false}, "multi", true, true},   {{false, false}, "single", true, false},
      {{true, true}, "none", false, false},    {{true, false}, "sometimes", true, false},
      {{true, true}, "", true, true},
  };
  for (const Case& c : cases) {
    DeviceFlags f = TouchFlags(c.devices, c.forced);
    EXPECT_EQ(f.TabletPresent, c.tablet) << (c.forced ? c.forced : "unset");
    EXPECT_EQ(f.MultiTouchPresent, c.multi) << (c.forced ? c.forced : "unset");
  }
}

// The warning about a value it cannot use echoes that value without its control characters.
TEST(TouchFlags, TheWarningShowsTheValueMadePrintable) {
  ::testing::internal::CaptureStderr();
  TouchFlags({true, false}, "multi\x1B[2J\n\u009B");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("Pixbrook: PIXBROOK_TOUCH is 'multi\uFFFD[2J\uFFFD\uFFFD';", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace pb
