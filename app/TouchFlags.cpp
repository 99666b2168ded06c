// Touch-screen flags from the devices or from the environment.
#include "app/TouchFlags.h"

#include <iostream>
#include <string>

#include "toolkit/base/Diagnostics.h"

namespace pb {

// Settles the two touch flags, letting a recognised forced value win over the devices; unset and
// empty count alike.
DeviceFlags TouchFlags(const TouchDeviceFacts& devices, const char* forced) {
  const std::string value = forced ? forced : "";
  if (value == "none") return {false, false};
  if (value == "single") return {true, false};
  if (value == "multi") return {true, true};
  if (!value.empty())
    std::cerr << "Pixbrook: PIXBROOK_TOUCH is '" << PrintableText(value)
              << "'; it can be none, single or multi. The touch devices found decide.\n";
  // Multi-touch without a touch screen is not passed on: false and true give {false, false}.
  return {devices.TouchScreen, devices.TouchScreen && devices.MultiTouchScreen};
}

}  // namespace pb
