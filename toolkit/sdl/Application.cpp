// The window and the main loop on SDL: input to control events, timers, frames on change.
#include "toolkit/Application.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "toolkit/Clock.h"
#include "toolkit/MessageBox.h"
#include "toolkit/sdl/MessageBoxParent.h"
#include "toolkit/sdl/ApplicationImpl.h"
#include "toolkit/sdl/WindowManager.h"

namespace pb {


Application::Application() : impl_(std::make_unique<Impl>(*this)) {
  OnException = [this](const std::exception& e) { ShowErrorBox(impl_->title, e.what()); };
}

Application::~Application() {
  SetMessageBoxParent(nullptr);
  impl_->presenter.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // With no subsystem left, SDL's remaining global state (its D-Bus link) goes too.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool Application::Start(std::string& error) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return false;
    }
    impl_->ownsVideo = true;
  }
  impl_->clockOffset = MonotonicMs() - std::int64_t(SDL_GetTicks64());
  return true;
}

DisplayFacts Application::Facts() const { return QueryDisplayFacts(); }

namespace {

// Without a GPU render node a GL renderer is a CPU rasterizer behind an extra copy, slower
// to start and to present than SDL's own software renderer.
bool HasRenderNode() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

SDL_Renderer* MakeRenderer(SDL_Window* window, Uint32 kind) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_PRESENTVSYNC);
  return r ? r : SDL_CreateRenderer(window, -1, kind);
}

// A GPU renderer with vertical sync where there is a GPU (or one is asked for by name);
// otherwise the window's own pixels; SDL's software renderer as the last resort.
}  // namespace

bool Application::Impl::OpenPresenter() {
  Impl& m = *this;
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || HasRenderNode()) {
    m.renderer = MakeRenderer(m.window, SDL_RENDERER_ACCELERATED);
    if (m.renderer) m.presenter = MakeTexturePresenter(m.renderer);
  }
  if (!m.presenter) {
    m.presenter = MakeSurfacePresenter(m.window);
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

bool Application::OpenWindow(const std::string& title, std::string& error) {
  impl_->title = title;
  // Pictures are placed 1:1; nearest sampling keeps any rounding from blending pixels.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a GPU the window's pixels are an X image of its own, not a GL texture.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Rect b{0, 0, 0, 0};
  SDL_GetDisplayBounds(0, &b);
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP |
                 SDL_WINDOW_ALLOW_HIGHDPI;
  // SDL waits up to 100 ms for a window manager to grant full screen; where none runs, nothing
  // answers, and a borderless window over the whole display is the same thing at once.
  if (!WindowManagerRunning()) flags &= ~Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP);
  impl_->window = SDL_CreateWindow(title.c_str(), b.x, b.y, b.w, b.h, flags);
  if (!impl_->window) {
    error = SDL_GetError();
    return false;
  }
  if (!impl_->OpenPresenter()) {
    error = SDL_GetError();
    return false;
  }
  SDL_GetWindowSize(impl_->window, &impl_->windowW, &impl_->windowH);
  SetMessageBoxParent(impl_->window);
  // Keys are what the program reads; no input method needs to compose text.
  SDL_StopTextInput();
  return true;
}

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
EventRouter& Application::Router() { return impl_->router; }

void Application::Terminate() { impl_->terminated = true; }
bool Application::Terminated() const { return impl_->terminated; }

}  // namespace pb
