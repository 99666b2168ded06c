// The touch devices as Windows reports them in its system metrics: an integrated digitizer
// that is ready makes a touch screen, one with several inputs a multi-touch screen.
#include "toolkit/input/TouchDevices.h"

#include <windows.h>

#include "toolkit/base/System.h"

namespace pb {

TouchDeviceFacts QueryTouchDevices() {
  const int digitizer = GetSystemMetrics(SM_DIGITIZER);
  TouchDeviceFacts facts;
  facts.TouchScreen = (digitizer & NID_READY) && (digitizer & NID_INTEGRATED_TOUCH);
  facts.MultiTouchScreen =
      facts.TouchScreen && ((digitizer & NID_MULTI_INPUT) || TouchContactSlots("") > 1);
  return facts;
}

}  // namespace pb
