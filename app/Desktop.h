// What the program asks of the desktop around it: message boxes, opening an address, process
// priority and ending the program. Tests substitute a recording one.
#pragma once
#include <cstdint>
#include <string>

#include "presentation/RefreshReading.h"
#include "toolkit/display/DisplayFacts.h"

namespace pb {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Modal, centred; the error box has OK, the question Yes and No (true for Yes).
  virtual void ErrorBox(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& text) = 0;
  // A note with OK and "Don't ask again"; true for the latter.
  virtual bool NoteDontAskAgain(const std::string& text) = 0;
  // The whole scale the desktop's boxes are laid out at.
  virtual void SetInterfaceScale(int) {}
  // Opens an address with the desktop's handler; false, with why, when nothing could open it.
  virtual bool OpenUrl(const std::string& url, std::string& why) = 0;
  // Puts the pointer on pixel (x, y) of the screen.
  virtual void MovePointer(int /*x*/, int /*y*/) {}
  // The screen pixel under the pointer; false when the pointer is elsewhere or unknown.
  virtual bool PointerAt(int& /*x*/, int& /*y*/) const { return false; }
  // Shows the screen as it is now, from inside a handler.
  virtual void PresentNow() {}
  virtual void SetProcessPriority(std::uint8_t code) = 0;
  // Over a test screen the pointer hides after resting 2 s and shows at its next move.
  virtual void HidePointerWhenIdle(bool) {}
  // The presentation clock: whether frames can step with the display's refresh, locking them
  // to it, and what was measured while locked.
  virtual bool PresentsInStep() const { return false; }
  virtual void SetFrameLocked(bool) {}
  virtual RefreshReading Refresh() const { return {}; }
  // Ends the main loop at its next turn.
  virtual void Terminate() = 0;

  // The monitors: how many, which one the window covers, and moving the window to cover
  // another (false when it cannot), with that monitor's facts and drawable size.
  virtual int MonitorCount() const { return 1; }
  virtual int CurrentMonitor() const { return 0; }
  virtual bool MoveToMonitor(int, DisplayFacts&, int&, int&) { return false; }
};

}  // namespace pb
