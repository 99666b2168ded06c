// The main loop: SDL events turned into control events, timers between them, and a new frame
// whenever what the forms show has changed.
#include <SDL.h>

#include <algorithm>
#include <climits>

#include "toolkit/base/Clock.h"
#include "toolkit/sdl/ApplicationImpl.h"
#include "toolkit/sdl/KeyMap.h"

namespace pb {

void Application::Impl::Guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    try {
      if (owner.OnException) owner.OnException(e);
    } catch (...) {}
  } catch (...) {
    Guard([] { throw std::runtime_error("An unknown error occurred."); });
  }
}

bool Application::Impl::WaitForInput(SDL_Event& ev) {
  std::int64_t wait = timers.MsUntilNext();
  if (wait == 0) return SDL_PollEvent(&ev) == 1;
  if (wait < 0) return SDL_WaitEvent(&ev) == 1;
  return SDL_WaitEventTimeout(&ev, int(std::min<std::int64_t>(wait, INT_MAX))) == 1;
}

std::int64_t Application::Impl::EventTime(std::uint32_t sdlTimestamp) const {
  return clockOffset + sdlTimestamp;
}

Point Application::Impl::ToPixels(int x, int y) const {
  return {int(std::int64_t(x) * width / std::max(windowW, 1)),
          int(std::int64_t(y) * height / std::max(windowH, 1))};
}

namespace {

ShiftState Modifiers() {
  SDL_Keymod m = SDL_GetModState();
  return {(m & KMOD_SHIFT) != 0, (m & KMOD_CTRL) != 0, (m & KMOD_ALT) != 0};
}

bool ButtonOf(Uint8 sdlButton, MouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    default: return false;
  }
}

}  // namespace

void Application::Impl::HandlePointer(const SDL_Event& ev) {
  MouseEvent e;
  e.Modifiers = Modifiers();
  if (ev.type == SDL_MOUSEMOTION) {
    e.TimeMs = EventTime(ev.motion.timestamp);
    e.FromTouch = ev.motion.which == SDL_TOUCH_MOUSEID;
    Point p = ToPixels(ev.motion.x, ev.motion.y);
    if (owner.OnInput) owner.OnInput(e.TimeMs);
    return router.MouseMove(p.X, p.Y, e);
  }
  if (!ButtonOf(ev.button.button, e.Button)) return;
  e.TimeMs = EventTime(ev.button.timestamp);
  e.FromTouch = ev.button.which == SDL_TOUCH_MOUSEID;
  Point p = ToPixels(ev.button.x, ev.button.y);
  if (owner.OnInput) owner.OnInput(e.TimeMs);
  if (ev.type == SDL_MOUSEBUTTONDOWN)
    router.MouseDown(p.X, p.Y, e);
  else
    router.MouseUp(p.X, p.Y, e);
}

void Application::Impl::HandleKey(const SDL_Event& ev) {
  KeyEvent e;
  e.Code = KeyFromSdl(ev.key.keysym.scancode, ev.key.keysym.sym);
  e.Modifiers = Modifiers();
  e.Repeat = ev.key.repeat != 0;
  e.TimeMs = EventTime(ev.key.timestamp);
  if (owner.OnInput) owner.OnInput(e.TimeMs);
  if (ev.type == SDL_KEYDOWN)
    router.KeyDown(e);
  else
    router.KeyUp(e);
}

namespace {

bool TouchDeviceKnown(SDL_TouchID id) {
  for (int i = 0, n = SDL_GetNumTouchDevices(); i < n; ++i)
    if (SDL_GetTouchDevice(i) == id) return true;
  return false;
}

}  // namespace

namespace {

// Finger positions come normalised to the window, which covers the screen.
TouchContact ContactOf(const SDL_TouchFingerEvent& f, Uint32 type, int width, int height) {
  TouchContact c;
  c.Device = std::int64_t(f.touchId);
  c.Finger = std::int64_t(f.fingerId);
  c.State = type == SDL_FINGERDOWN ? ContactState::Down
            : type == SDL_FINGERUP ? ContactState::Up
                                   : ContactState::Move;
  c.X = ToHundredths(f.x, width);
  c.Y = ToHundredths(f.y, height);
  return c;
}

bool SameFinger(const TouchContact& a, const TouchContact& b) {
  return a.Device == b.Device && a.Finger == b.Finger;
}

// Whether the system still holds the contact, or its lift waits in the queue. A contact it no
// longer knows of without a lift on the way was lost: its device was reset.
bool StillHeld(const TouchContact& c) {
  const SDL_TouchID device = SDL_TouchID(c.Device);
  for (int i = 0, n = SDL_GetNumTouchFingers(device); i < n; ++i)
    if (const SDL_Finger* f = SDL_GetTouchFinger(device, i); f && f->id == SDL_FingerID(c.Finger))
      return true;
  SDL_Event pending[64];
  const int n = SDL_PeepEvents(pending, 64, SDL_PEEKEVENT, SDL_FINGERUP, SDL_FINGERUP);
  if (n < 0 || n == 64) return true;  // cannot tell: kept
  for (int i = 0; i < n; ++i)
    if (pending[i].tfinger.touchId == device && pending[i].tfinger.fingerId == c.Finger)
      return true;
  return false;
}

// Tells the filter of a handled frame when it goes out of scope, even when the handler threw.
struct FrameReport {
  TouchMouseFilter& twins;
  bool fromMouse;
  bool consumed = false;
  ~FrameReport() { twins.FrameHandled(fromMouse, consumed); }
};

}  // namespace

void Application::Impl::HandleFinger(const SDL_Event& ev) {
  if (owner.OnInput) owner.OnInput(EventTime(ev.tfinger.timestamp));
  // Contacts of a device that went away never lift; they leave without a frame.
  touches.Prune([](const TouchContact& c) { return TouchDeviceKnown(SDL_TouchID(c.Device)); });
  const TouchContact change = ContactOf(ev.tfinger, ev.type, width, height);
  const std::int64_t now = std::int64_t(ev.tfinger.timestamp);
  TouchFrame dropped;
  if (touches.DropLost(
          now, [&](const TouchContact& c) { return SameFinger(c, change) || StillHeld(c); },
          dropped) &&
      owner.OnTouch)
    owner.OnTouch(dropped);
  TouchFrame frame;
  frame.FromMouse = ev.tfinger.touchId == SDL_MOUSE_TOUCHID;
  if (!touches.Change(change, frame, now)) return;
  FrameReport report{twins, frame.FromMouse};
  if (owner.OnTouch) report.consumed = owner.OnTouch(frame);
}

MouseVerdict Application::Impl::JudgePointer(const SDL_Event& ev) {
  if (ev.type == SDL_MOUSEMOTION)
    return twins.Judge(ev.motion.which == SDL_TOUCH_MOUSEID, MouseAction::Move,
                       (ev.motion.state & SDL_BUTTON_LMASK) != 0);
  MouseAction action = ev.button.button != SDL_BUTTON_LEFT ? MouseAction::Other
                       : ev.type == SDL_MOUSEBUTTONDOWN    ? MouseAction::LeftDown
                                                           : MouseAction::LeftUp;
  return twins.Judge(ev.button.which == SDL_TOUCH_MOUSEID, action);
}

void Application::Impl::HandleWindowEvent(const SDL_Event& ev) {
  switch (ev.window.event) {
    case SDL_WINDOWEVENT_LEAVE: router.MouseLeaveWindow(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The lifts of the contacts held now go elsewhere: they are dropped.
      Guard([this] {
        TouchFrame dropped;
        if (touches.DropAll(dropped) && owner.OnTouch) owner.OnTouch(dropped);
      });
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (presenter) presenter->WindowResized();
      SDL_GetWindowSize(window, &windowW, &windowH);
      needsFrame = fullFrame = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: needsFrame = fullFrame = true; break;
    default: break;
  }
}

void Application::Impl::Handle(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      Guard([this] { router.CloseRequest(); });
      terminated = true;
      break;
    case SDL_WINDOWEVENT: HandleWindowEvent(ev); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Guard([&] { HandleKey(ev); }); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.type == SDL_MOUSEMOTION && ev.motion.which != SDL_TOUCH_MOUSEID) PointerMoved();
      switch (JudgePointer(ev)) {
        case MouseVerdict::Pass: Guard([&] { HandlePointer(ev); }); break;
        case MouseVerdict::EndPress: Guard([&] { router.EndPress(); }); break;
        case MouseVerdict::Drop: break;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: Guard([&] { HandleFinger(ev); }); break;
    default: break;
  }
}

std::vector<std::array<std::int64_t, 4>> Application::Impl::Scene() const {
  std::vector<std::array<std::int64_t, 4>> scene;
  for (const Form* f : forms)
    scene.push_back({std::int64_t(f->Revision()), f->Visible(), f->Left(), f->Top()});
  return scene;
}

void Application::Impl::Frame() {
  if (!presenter) return;
  if (!shown) {
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    shown = true;
  }
  std::vector<const Form*> shown(forms.begin(), forms.end());
  FrameTiming timing = presenter->Present(shown, fullFrame);
  presentedScene = Scene();
  needsFrame = fullFrame = false;
  if (frameLocked) Presented(MonotonicUs());
  if (owner.OnFrame) Guard([&] { owner.OnFrame(timing); });
}

// A driver may take vertical sync and still not wait: frames then come back to back far faster
// than any display refreshes, and the program would spin. After a run of them the presenter
// counts as not in step.
void Application::Impl::Presented(std::int64_t us) {
  constexpr std::int64_t kFasterThanAnyDisplayUs = 1000;
  constexpr int kRun = 60;
  quickPresents = us - lastPresentUs < kFasterThanAnyDisplayUs ? quickPresents + 1 : 0;
  lastPresentUs = us;
  if (quickPresents >= kRun) {
    presentsWithoutWaiting = true;
    frameLocked = false;
    return;
  }
  if (refresh.Presented(us) && owner.OnRefreshMeasured)
    Guard([&] { owner.OnRefreshMeasured(refresh); });
}

void Application::Run() {
  Impl& m = *impl_;
  m.Frame();
  while (!m.terminated) {
    SDL_Event ev;
    // Frame-locked, presenting is what waits (for the next refresh), never the input.
    if (m.frameLocked ? SDL_PollEvent(&ev) == 1 : m.WaitForInput(ev)) {
      m.Handle(ev);
      while (!m.terminated && SDL_PollEvent(&ev)) m.Handle(ev);
    }
    if (m.terminated) break;
    m.Guard([&m] { m.timers.RunDue(); });
    m.router.Refresh();
    if (m.frameLocked) {
      if (m.owner.OnRefresh) m.Guard([&m] { m.owner.OnRefresh(); });
      m.needsFrame = true;
    }
    if (m.needsFrame || m.Scene() != m.presentedScene) m.Frame();
  }
}

void Application::PresentNow() { impl_->Frame(); }

bool Application::PresentsInStep() const {
  return impl_->presenter && impl_->presenter->InStep() && !impl_->presentsWithoutWaiting;
}

void Application::SetFrameLocked(bool locked) {
  locked = locked && PresentsInStep();
  if (locked && !impl_->frameLocked) {
    impl_->refresh.Reset();
    impl_->quickPresents = 0;
  }
  impl_->frameLocked = locked;
}

bool Application::FrameLocked() const { return impl_->frameLocked; }
const RefreshEstimator& Application::Refresh() const { return impl_->refresh; }

// The pixel's top-left in window coordinates, which on a scaled desktop may lie between points.
void Application::WarpPointer(int x, int y) {
  if (!impl_->window) return;
  int wx = int(std::int64_t(x) * impl_->windowW / std::max(impl_->width, 1));
  int wy = int(std::int64_t(y) * impl_->windowH / std::max(impl_->height, 1));
  SDL_WarpMouseInWindow(impl_->window, wx, wy);
}

// Asked, not waited for: a pointer that has rested since the window opened sent no move.
bool Application::PointerPixel(int& x, int& y) const {
  if (!impl_->window || SDL_GetMouseFocus() != impl_->window) return false;
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  x = int(std::int64_t(wx) * impl_->width / std::max(impl_->windowW, 1));
  y = int(std::int64_t(wy) * impl_->height / std::max(impl_->windowH, 1));
  return x >= 0 && y >= 0 && x < impl_->width && y < impl_->height;
}

}  // namespace pb
