// The touch-screen flags of the catalogue: from the devices found at start-up, unless the
// environment variable PIXBROOK_TOUCH names them (none, single or multi).
#pragma once
#include "patterns/Catalogue.h"
#include "toolkit/input/TouchDevices.h"

namespace pb {

// forced is the variable's value (nullptr when unset). An unknown value is reported on
// standard error and the devices decide.
DeviceFlags TouchFlags(const TouchDeviceFacts& devices, const char* forced);

}  // namespace pb
