// The program's window and main loop: one borderless full-screen window on the primary
// display at native pixels, forms presented on vertical sync where a GPU renders them,
// input turned into control events, timers run between events, all on one thread.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/base/Colour.h"
#include "toolkit/base/TimerQueue.h"
#include "toolkit/display/DisplayFacts.h"
#include "toolkit/frame/FrameTiming.h"
#include "toolkit/frame/RefreshEstimator.h"
#include "toolkit/input/TouchFrame.h"
#include "toolkit/raster/BackingStore.h"
#include "toolkit/raster/Bitmap.h"
#include "toolkit/ui/EventRouter.h"
#include "toolkit/ui/Events.h"
#include "toolkit/ui/Form.h"
#include "toolkit/ui/MessageDialog.h"

namespace pb {

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Starts the video subsystem: native Wayland in a Wayland session, else X11. False, with the
  // reason, when no display can be opened.
  bool Start(std::string& error);
  // The window's display as it is now (the primary before the window opens). Once the window
  // is open, a desktop scale that SDL applies to it shows in LogicalDpi.
  DisplayFacts Facts() const;
  int DisplayCount() const;

  // Opens the window over exactly one display (0 is the primary), hidden until Run or
  // PresentNow shows the first frame. Its drawable pixels are the display's; ScreenWidth and
  // ScreenHeight report them.
  bool OpenWindow(const std::string& title, std::string& error, int display = 0);
  // The window's icon for the desktop's task switcher; pixels of the transparent colour are
  // left out.
  void SetIcon(const Bitmap& picture, TColor transparent);
  // Moves the open window to cover another display and measures it again.
  bool MoveToDisplay(int display, std::string& error);
  int DisplayIndex() const;
  int ScreenWidth() const;
  int ScreenHeight() const;
  // The window's own pixels, which a full-screen picture of the first form may live in (see
  // Image::ShareScreen and BackingStore); only the window's pixels without a GPU are lent.
  std::shared_ptr<BackingStore> ScreenMemory() const;
  // How frames reach the screen: "texture" (GPU renderer) or "surface" (window pixels).
  std::string PresenterName() const;

  // The first form added is the window's base (sized to the screen); later ones are
  // overlays above it. Forms must outlive the application's use of them.
  void AddForm(Form& form);

  TimerQueue& Timers();
  EventRouter& Router();

  // Over screens that show what the pointer would cover: ms > 0 hides the pointer after it has
  // rested that long and shows it at its next move; 0 shows it and keeps it.
  void HidePointerWhenIdle(int ms);

  // Runs until Terminate or a close request (after the first form's OnClose).
  void Run();
  // Ends the loop at its next turn; OnClose is not called.
  void Terminate();
  bool Terminated() const;
  // The termination signal (SIGINT, SIGTERM) that ended the loop, or 0 when none did.
  int EndingSignal() const;
  // Puts the pointer on pixel (x, y) of the window; the move arrives as a pointer event.
  void WarpPointer(int x, int y);
  // The window pixel under the pointer; false when the pointer is not over the window.
  bool PointerPixel(int& x, int& y) const;
  // Composes and presents a frame now, from inside a handler.
  void PresentNow();

  // The presentation clock. Whether presenting waits for the display's refresh (a GPU
  // renderer with vertical sync; on Wayland the compositor's frame callbacks): only then do
  // frames presented back to back step with the display.
  bool PresentsInStep() const;
  // While locked (and in step), a frame is presented at every refresh, OnRefresh runs before
  // each, and each frame's presentation time feeds the refresh estimate, which starts afresh
  // whenever locking starts. Asking while not in step changes nothing.
  void SetFrameLocked(bool locked);
  bool FrameLocked() const;
  const RefreshEstimator& Refresh() const;

  // A modal message box in the window, centred, answered before this returns; the text also
  // goes to standard error. Timers wait while it is open; a close request or a termination
  // signal ends it with None (and ends the program as ever). Before the window opens, the
  // system's box shows it. shown, when given, hears where the box lies once it is on screen.
  DialogResult ShowMessage(const std::string& text, DialogButtons buttons,
                           const std::function<void(const Rect&)>& shown = {});

  // The whole desktop scale that the application's own message boxes are laid out at.
  void SetInterfaceScale(int scale);

  // Called after each presented frame.
  std::function<void(const FrameTiming&)> OnFrame;
  // Touch input, one frame per change of a contact. Returns whether the program consumed
  // it: the mouse events the system makes out of a consumed frame are then dropped.
  std::function<bool(const TouchFrame&)> OnTouch;
  // An exception escaped a handler. The default shows its text in an error box; the loop
  // goes on either way.
  std::function<void(const std::exception&)> OnException;
  // The pointer was hidden (false) or shown again (true); for trace logs.
  std::function<void(bool shown)> OnPointerShown;
  // Raw input arrived (before it is routed), with its time; for trace logs.
  std::function<void(std::int64_t timeMs)> OnInput;
  // Before each frame while frame-locked: the moment to step what moves once per refresh.
  std::function<void()> OnRefresh;
  // The refresh estimate converged or moved by more than 0.1%.
  std::function<void(const RefreshEstimator&)> OnRefreshMeasured;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pb
