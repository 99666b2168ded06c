// The window and the main loop on SDL: input to control events, timers, frames on change.
#include "toolkit/platform/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "toolkit/base/Clock.h"
#include "toolkit/display/Monitors.h"
#include "toolkit/sdl/ApplicationImpl.h"
#include "toolkit/sdl/QuitSignal.h"
#include "toolkit/sdl/VideoStart.h"
#include "toolkit/sdl/WindowManager.h"
#include "toolkit/ui/MessageBox.h"

namespace pb {

Application::Application() : impl_(std::make_unique<Impl>(*this)) {
  OnException = [this](const std::exception& e) { ShowMessage(e.what(), DialogButtons::Ok); };
}

Application::~Application() {
  impl_->presenter.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // With no subsystem left, SDL's remaining global state (its D-Bus link) goes too.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool Application::Start(std::string& error) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (!StartVideo(error)) return false;
    impl_->ownsVideo = true;
    WatchQuitSignals();
  }
  impl_->clockOffset = MonotonicMs() - std::int64_t(SDL_GetTicks64());
  return true;
}

DisplayFacts Application::Facts() const {
  DisplayFacts facts = QueryDisplayFacts(impl_->display);
  // Where SDL scales the window's drawable (a scaled Wayland output), that scale is the DPI's;
  // at a fractional scale the compositor resamples that drawable, and the output's own scale
  // stands.
  if (impl_->window && impl_->width > impl_->windowW && impl_->windowW > 0 && !facts.Resampled)
    facts.LogicalDpi = 96 * impl_->width / impl_->windowW;
  return facts;
}

int Application::DisplayCount() const { return SDL_GetNumVideoDisplays(); }
int Application::DisplayIndex() const { return impl_->display; }

namespace {

void DrawableSize(SDL_Window* window, int& w, int& h) {
#if SDL_VERSION_ATLEAST(2, 26, 0)
  SDL_GetWindowSizeInPixels(window, &w, &h);
#else
  SDL_GL_GetDrawableSize(window, &w, &h);
#endif
}

// Without a GPU render node a GL renderer is a CPU rasterizer behind an extra copy, slower
// to start and to present than SDL's own software renderer.
bool HasRenderNode() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// On a scaled Wayland output the window's own pixels are in points, half (or less) the
// drawable's pixels; only a renderer draws at the drawable's size.
bool DrawableIsScaled(SDL_Window* window) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  DrawableSize(window, pw, ph);
  return pw > w || ph > h;
}

bool OnWayland() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "wayland") == 0;
}

// Display `index`'s size in pixels (SDL's own sizes are points on a scaled Wayland output); 0 x 0
// when unknown.
void DisplayPixels(int index, int& w, int& h) {
  std::vector<MonitorFacts> monitors = ListMonitors();
  w = h = 0;
  if (std::size_t(index) < monitors.size()) w = monitors[index].Width, h = monitors[index].Height;
}

// Whether the window's drawable pixels per point differ from those of display `index`, on
// Wayland, where each output has a scale of its own.
bool WaylandScaleDiffers(SDL_Window* window, int index) {
  SDL_Rect b{0, 0, 0, 0};
  int displayW = 0, displayH = 0;
  if (!OnWayland() || SDL_GetDisplayBounds(index, &b) != 0 || b.w <= 0) return false;
  DisplayPixels(index, displayW, displayH);
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  DrawableSize(window, pw, ph);
  return displayW > 0 && std::int64_t(pw) * b.w != std::int64_t(displayW) * w;
}

SDL_Renderer* MakeRenderer(SDL_Window* window, Uint32 kind) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_PRESENTVSYNC);
  return r ? r : SDL_CreateRenderer(window, -1, kind);
}

// A GPU renderer with vertical sync where there is a GPU (or one is asked for by name, or the
// drawable is scaled); otherwise the window's own pixels; SDL's software renderer as the last
// resort.
}  // namespace

bool Application::Impl::OpenPresenter() {
  Impl& m = *this;
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || HasRenderNode() || DrawableIsScaled(m.window)) {
    // The renderer draws textures and rectangles without depth testing; a depth or stencil
    // buffer would be a window-sized block (33 MB at 3840x2160) never used.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    m.renderer = MakeRenderer(m.window, SDL_RENDERER_ACCELERATED);
    if (m.renderer) m.presenter = MakeTexturePresenter(m.renderer);
  }
  if (!m.presenter) {
    m.presenter = MakeSurfacePresenter(m.window, m.screen);
    if (SDL_Surface* s = m.presenter ? SDL_GetWindowSurface(m.window) : nullptr)
      m.width = s->w, m.height = s->h;
  }
  if (!m.presenter) {
    m.renderer = MakeRenderer(m.window, SDL_RENDERER_SOFTWARE);
    if (m.renderer) m.presenter = MakeTexturePresenter(m.renderer);
  }
  if (m.renderer) SDL_GetRendererOutputSize(m.renderer, &m.width, &m.height);
  return m.presenter != nullptr;
}

void Application::Impl::ClosePresenter() {
  presenter.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
}

void Application::Impl::Cover(int index) {
  display = index;
  SDL_Rect b{0, 0, 0, 0};
  SDL_GetDisplayBounds(index, &b);
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowPosition(window, b.x, b.y);
  SDL_SetWindowSize(window, b.w, b.h);
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Lets the window system place and size the window before the drawable is measured. On a
// scaled Wayland output the window learns the output's scale only after it has entered it: until
// its pixels are the display's, the events that tell it are let in (for a second at most).
bool Application::Impl::AwaitDrawable(int index) {
  int wantW = 0, wantH = 0;
  DisplayPixels(index, wantW, wantH);
  const std::int64_t end = MonotonicMs() + 1000;
  for (;;) {
    SDL_PumpEvents();
    int w = 0, h = 0;
    DrawableSize(window, w, h);
    if ((w == wantW && h == wantH) || wantW <= 0) return true;
    if (MonotonicMs() >= end) return false;
    SDL_Delay(10);
  }
}

// A Wayland window made hidden takes the largest scale of all outputs, not its own output's:
// beside an output of another scale its drawable is the wrong size, and a frame of that size
// breaks the compositor's full-screen rule (which ends the connection). Shown, it is placed on
// its output full screen and takes that output's scale; nothing appears on Wayland before the
// first frame's pixels, so it is shown before the drawable is measured. True when shown.
bool Application::Impl::ShowUnlessSettled(int index) {
  if (!OnWayland()) return false;
  SDL_PumpEvents();
  int w = 0, h = 0, displayW = 0, displayH = 0;
  DrawableSize(window, w, h);
  DisplayPixels(index, displayW, displayH);
  if (displayW <= 0 || (w == displayW && h == displayH)) return false;
  SDL_ShowWindow(window);
  return true;
}

bool Application::OpenWindow(const std::string& title, std::string& error, int display) {
  impl_->title = title;
  if (display < 0 || display >= SDL_GetNumVideoDisplays()) {
    error = "there is no monitor " + std::to_string(MonitorNumber(display));
    return false;
  }
  impl_->display = display;
  // Pictures are placed 1:1; nearest sampling keeps any rounding from blending pixels.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a GPU the window's pixels on X11 are an X image of its own, not a GL texture.
  // Wayland has no such path: there SDL needs a renderer behind the window's pixels.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (!impl_->MakeWindow(display)) {
    error = SDL_GetError();
    return false;
  }
  if (impl_->ShowUnlessSettled(display)) impl_->AwaitDrawable(display);
  if (!impl_->OpenPresenter()) {
    error = SDL_GetError();
    return false;
  }
  SDL_GetWindowSize(impl_->window, &impl_->windowW, &impl_->windowH);
  // Keys are what the program reads; no input method needs to compose text.
  SDL_StopTextInput();
  return true;
}

// Placed on the chosen display, full screen there and nowhere else; hidden until the first
// frame.
bool Application::Impl::MakeWindow(int index) {
  SDL_Rect b{0, 0, 0, 0};
  SDL_GetDisplayBounds(index, &b);
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP |
                 SDL_WINDOW_ALLOW_HIGHDPI;
  // SDL waits up to 100 ms for a window manager to grant full screen; where none runs, nothing
  // answers, and a borderless window over the whole display is the same thing at once.
  if (!WindowManagerRunning()) flags &= ~Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP);
  window = SDL_CreateWindow(title.c_str(), b.x, b.y, b.w, b.h, flags);
  shown = false;
  display = index;
  if (window) ApplyIcon();
  return window != nullptr;
}

void Application::Impl::ApplyIcon() {
  if (!window || icon.Width() == 0) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.Row(0)),
                                                      icon.Width(), icon.Height(), 32,
                                                      icon.Width() * 4, SDL_PIXELFORMAT_XRGB8888);
  if (!s) return;
  Uint32 key = SDL_MapRGB(s->format, Uint8(RedOf(iconTransparent)), Uint8(GreenOf(iconTransparent)),
                          Uint8(BlueOf(iconTransparent)));
  SDL_SetColorKey(s, SDL_TRUE, key);
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

void Application::SetIcon(const Bitmap& picture, TColor transparent) {
  impl_->icon = picture;
  impl_->iconTransparent = transparent;
  impl_->ApplyIcon();
}

bool Application::MoveToDisplay(int display, std::string& error) {
  if (display < 0 || display >= SDL_GetNumVideoDisplays()) {
    error = "there is no monitor " + std::to_string(MonitorNumber(display));
    return false;
  }
  impl_->ClosePresenter();
  // A Wayland window that moves onto an output of another scale keeps its old scale (and
  // waiting for it to change is waiting in vain); one made and shown there takes the output's
  // own, so the window is made anew on it.
  bool anew = WaylandScaleDiffers(impl_->window, display);
  if (!anew) {
    impl_->Cover(display);
    anew = !impl_->AwaitDrawable(display);
  }
  if (anew) {
    SDL_DestroyWindow(impl_->window);
    if (!impl_->MakeWindow(display)) {
      error = SDL_GetError();
      return false;
    }
    impl_->ShowUnlessSettled(display);
    impl_->AwaitDrawable(display);
  }
  if (!impl_->OpenPresenter()) {
    error = SDL_GetError();
    return false;
  }
  SDL_GetWindowSize(impl_->window, &impl_->windowW, &impl_->windowH);
  impl_->needsFrame = impl_->fullFrame = true;
  // Another monitor refreshes at its own rate, perhaps not in step at all.
  impl_->refresh.Reset();
  impl_->frameLocked = impl_->frameLocked && impl_->presenter->InStep();
  return true;
}

std::shared_ptr<BackingStore> Application::ScreenMemory() const { return impl_->screen; }

int Application::ScreenWidth() const { return impl_->width; }
int Application::ScreenHeight() const { return impl_->height; }
std::string Application::PresenterName() const {
  return impl_->presenter ? impl_->presenter->Name() : "";
}

void Application::AddForm(Form& form) {
  impl_->forms.push_back(&form);
  impl_->router.AddForm(form);
  impl_->needsFrame = true;
}

TimerQueue& Application::Timers() { return impl_->timers; }
void Application::SetInterfaceScale(int scale) { impl_->interfaceScale = std::max(scale, 1); }
EventRouter& Application::Router() { return impl_->router; }

void Application::Terminate() { impl_->terminated = true; }
bool Application::Terminated() const { return impl_->terminated; }
int Application::EndingSignal() const { return QuitSignal(); }

}  // namespace pb
