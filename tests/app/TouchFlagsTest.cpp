// The touch-screen flags: the devices decide unless PIXBROOK_TOUCH names the flags.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pb
