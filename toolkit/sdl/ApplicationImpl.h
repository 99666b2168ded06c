// The application's inner state on SDL, shared by its set-up and its main loop.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/base/Timer.h"
#include "toolkit/input/TouchContacts.h"
#include "toolkit/input/TouchMouseFilter.h"
#include "toolkit/platform/Application.h"
#include "toolkit/sdl/Presenter.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace pb {

struct Application::Impl {
  explicit Impl(Application& owner) : owner(owner) {}

  // Chooses how frames reach the window and learns the drawable's size.
  bool OpenPresenter();
  void ClosePresenter();
  // Places the window over display `index`, full screen there.
  void Cover(int index);
  // Waits until the window's drawable has display `index`'s pixels (true), or a second has
  // passed (false).
  bool AwaitDrawable(int index);
  // Shows a new Wayland window whose drawable is not yet display `index`'s (true when shown).
  bool ShowUnlessSettled(int index);
  // Makes the window over display `index`, hidden, with the icon.
  bool MakeWindow(int index);
  void ApplyIcon();
  // Runs fn, handing an escaping exception to the owner's OnException.
  void Guard(const std::function<void()>& fn);
  // Waits for the next event until the next timer is due; false when none came.
  bool WaitForInput(SDL_Event& ev);
  void Handle(const SDL_Event& ev);
  void HandleWindowEvent(const SDL_Event& ev);
  void HandlePointer(const SDL_Event& ev);
  void HandleKey(const SDL_Event& ev);
  void HandleFinger(const SDL_Event& ev);
  // Whether a mouse event goes on to the controls (see TouchMouseFilter).
  MouseVerdict JudgePointer(const SDL_Event& ev);
  std::int64_t EventTime(std::uint32_t sdlTimestamp) const;
  Point ToPixels(int x, int y) const;
  // What the forms show now, to tell whether a new frame is needed.
  std::vector<std::array<std::int64_t, 4>> Scene() const;
  void Frame();
  // The pointer's visibility, and a real pointer move: shown again, its rest counted anew.
  void ShowPointer(bool visible);
  void PointerMoved();
  // A frame-locked frame was presented at this time (MonotonicUs).
  void Presented(std::int64_t us);
  // Runs events and frames, not timers, until done() or the end of the program.
  void RunModal(Form& form, const std::function<bool()>& done,
                const std::function<void(const Rect&)>& onShown);

  Application& owner;
  bool ownsVideo = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Presenter> presenter;
  // The window's pixels, lent to the base form's full-screen picture by the surface presenter.
  std::shared_ptr<BackingStore> screen = std::make_shared<BackingStore>();
  bool fullFrame = true;         // redraw everything at the next frame
  std::string title;             // the window's, for error boxes too
  int width = 0, height = 0;     // drawable pixels
  int windowW = 1, windowH = 1;  // window coordinates (points on a scaled desktop)
  int display = 0;               // the display the window covers
  bool shown = false;
  bool terminated = false;
  bool needsFrame = true;
  bool frameLocked = false;  // a frame every refresh (see Application::SetFrameLocked)
  RefreshEstimator refresh;
  std::int64_t lastPresentUs = 0;
  int quickPresents = 0;                // frame-locked presents in a row that did not wait
  bool presentsWithoutWaiting = false;  // vertical sync was taken but is not kept
  std::int64_t clockOffset = 0;         // MonotonicMs minus SDL's ticks
  std::vector<Form*> forms;
  Form backdrop;  // black screen beneath a box shown before any form
  std::vector<std::array<std::int64_t, 4>> presentedScene;
  EventRouter router;
  TouchContacts touches;
  TouchMouseFilter twins;
  TimerQueue timers;
  Timer pointerIdle{timers};  // hides the pointer when it has rested this long
  bool pointerIdleOn = false;
  bool pointerShown = true;
  int interfaceScale = 1;  // the program's boxes are laid out at this whole scale
  Bitmap icon;             // the window's, kept for a window made anew
  TColor iconTransparent = 0;
};

}  // namespace pb
