// Presenting through an SDL renderer: a texture per picture, uploaded when it changes and
// placed 1:1; screen-size textures are kept for reuse since allocating them is slow.
#include <SDL.h>

#include <cstring>
#include <unordered_map>

#include "toolkit/base/Clock.h"
#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/sdl/Presenter.h"

namespace pb {

namespace {

struct Texture {
  SDL_Texture* Handle = nullptr;
  std::uint64_t Revision = 0;
  int Width = 0, Height = 0;
  bool Keyed = false;
  bool Used = false;
};

// The renderer's glFinish when it draws with OpenGL, else nullptr. A software OpenGL draws the
// frame only when it is presented, after the wait for the refresh, so presenting returns as
// late as the drawing took, and that varies from frame to frame by milliseconds. Drawn before
// presenting, the frame is handed over at once and presenting returns at the refresh: the
// times that measure the refresh rate keep only the hand-over's jitter. (Finishing costs no
// frame: the display takes the frame no sooner than it is drawn.)
using FinishDrawing = void (*)();
FinishDrawing GlFinish(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return nullptr;
  return reinterpret_cast<FinishDrawing>(SDL_GL_GetProcAddress("glFinish"));
}

class TexturePresenter : public Presenter {
 public:
  explicit TexturePresenter(SDL_Renderer* renderer)
      : renderer_(renderer), finish_(GlFinish(renderer)) {}
  ~TexturePresenter() override {
    for (auto& [owner, t] : textures_) SDL_DestroyTexture(t.Handle);
    for (Texture& t : spare_) SDL_DestroyTexture(t.Handle);
  }
  FrameTiming Present(const std::vector<const Form*>& forms, bool full) override;
  const char* Name() const override { return "texture"; }
  bool InStep() const override;

 private:
  SDL_Texture* Upload(const Layer& layer);
  bool Fit(Texture& t, int width, int height, bool keyed);
  void Place(SDL_Texture* texture, const Rect& dest);
  void KeepUsedOnly();

  SDL_Renderer* renderer_;
  FinishDrawing finish_;
  FrameBuilder builder_;
  std::unordered_map<const void*, Texture> textures_;
  std::vector<Texture> spare_;        // unused textures kept for reuse
  std::vector<std::uint32_t> keyed_;  // scratch for colour-keyed uploads
  std::int64_t uploads_ = 0;
};

bool TexturePresenter::Fit(Texture& t, int width, int height, bool keyed) {
  if (t.Handle && t.Width == width && t.Height == height && t.Keyed == keyed) return true;
  if (t.Handle) spare_.push_back(t);
  t = Texture();
  for (auto it = spare_.begin(); it != spare_.end(); ++it)
    if (it->Width == width && it->Height == height && it->Keyed == keyed) {
      t = *it;
      t.Revision = 0;
      spare_.erase(it);
      return true;
    }
  // XRGB8888 is the bitmaps' own layout, so opaque pictures upload without conversion.
  Uint32 format = keyed ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
  t.Handle = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t.Handle) return false;
  SDL_SetTextureBlendMode(t.Handle, keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  t.Width = width, t.Height = height, t.Keyed = keyed;
  return true;
}

SDL_Texture* TexturePresenter::Upload(const Layer& layer) {
  Texture& t = textures_[layer.Source];
  const Bitmap& pixels = *layer.Pixels;
  if (!Fit(t, pixels.Width(), pixels.Height(), layer.Key.has_value())) return nullptr;
  // Marked after Fit, which may replace t: an unmarked texture goes back to the spares after
  // the frame and is taken up anew in the next.
  t.Used = true;
  if (t.Revision == layer.Revision) return t.Handle;
  if (!layer.Key) {
    SDL_UpdateTexture(t.Handle, nullptr, pixels.Data(), pixels.StrideBytes());
  } else {
    // The colour key becomes alpha 0, every other pixel alpha 255.
    const std::uint32_t* p = pixels.Data();
    keyed_.resize(std::size_t(pixels.Width()) * pixels.Height());
    for (std::size_t i = 0; i < keyed_.size(); ++i)
      keyed_[i] = p[i] == *layer.Key ? 0u : (p[i] | 0xFF000000u);
    SDL_UpdateTexture(t.Handle, nullptr, keyed_.data(), pixels.StrideBytes());
  }
  t.Revision = layer.Revision;
  ++uploads_;
  return t.Handle;
}

// A GPU renderer that took vertical sync waits for the refresh (on Wayland for the
// compositor's frame callback); SDL's software renderer only copies to the window.
bool TexturePresenter::InStep() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return false;
  const Uint32 wanted = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  return (info.flags & wanted) == wanted && std::strcmp(info.name, "software") != 0;
}

void TexturePresenter::Place(SDL_Texture* texture, const Rect& dest) {
  if (!texture) return;
  SDL_Rect src{0, 0, dest.Width(), dest.Height()};
  SDL_Rect dst{dest.Left, dest.Top, dest.Width(), dest.Height()};
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void TexturePresenter::KeepUsedOnly() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.Used) {
      it->second.Used = false;
      ++it;
      continue;
    }
    spare_.push_back(it->second);
    it = textures_.erase(it);
  }
  // Two spares cover a hidden full-screen picture and one more; the rest are freed.
  while (spare_.size() > 2) {
    SDL_DestroyTexture(spare_.front().Handle);
    spare_.erase(spare_.begin());
  }
}

FrameTiming TexturePresenter::Present(const std::vector<const Form*>& forms, bool) {
  FrameTiming timing;
  timing.StartedMs = MonotonicMs();
  std::int64_t uploadsBefore = uploads_;
  const Frame& frame = builder_.Build(forms);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (frame.BaseShown) {
    TColor c = frame.BaseColour;
    SDL_SetRenderDrawColor(renderer_, Uint8(RedOf(c)), Uint8(GreenOf(c)), Uint8(BlueOf(c)), 255);
    SDL_Rect base{frame.BaseArea.Left, frame.BaseArea.Top, frame.BaseArea.Width(),
                  frame.BaseArea.Height()};
    SDL_RenderFillRect(renderer_, &base);
  }
  for (const Layer& layer : frame.Layers) Place(Upload(layer), layer.Dest);
  KeepUsedOnly();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  timing.PictureUploads = uploads_ - uploadsBefore;
  timing.RedrawnPixels = std::int64_t(w) * h;
  if (finish_) {
    SDL_RenderFlush(renderer_);
    finish_();
  }
  timing.ComposedMs = MonotonicMs();
  timing.HandedMs = MonotonicMs();
  SDL_RenderPresent(renderer_);
  timing.PresentedMs = MonotonicMs();
  return timing;
}

}  // namespace

std::unique_ptr<Presenter> MakeTexturePresenter(SDL_Renderer* renderer) {
  return std::make_unique<TexturePresenter>(renderer);
}

}  // namespace pb
