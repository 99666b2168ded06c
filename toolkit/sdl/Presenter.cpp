// Layer textures and frame presentation through an SDL renderer.
#include "toolkit/sdl/Presenter.h"

#include <SDL.h>

#include "toolkit/Clock.h"

namespace pb {

Presenter::~Presenter() {
  for (auto& [owner, t] : textures_) SDL_DestroyTexture(t.Handle);
}

bool Presenter::Recreate(Texture& t, const Bitmap& pixels, bool keyed) {
  if (t.Handle && t.Width == pixels.Width() && t.Height == pixels.Height() && t.Keyed == keyed)
    return true;
  if (t.Handle) SDL_DestroyTexture(t.Handle);
  // XRGB8888 is the bitmaps' own layout, so opaque pictures upload without conversion.
  Uint32 format = keyed ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
  t.Handle = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, pixels.Width(),
                               pixels.Height());
  if (!t.Handle) return false;
  SDL_SetTextureBlendMode(t.Handle, keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  t.Width = pixels.Width(), t.Height = pixels.Height(), t.Keyed = keyed;
  t.Revision = 0;
  return true;
}

SDL_Texture* Presenter::Upload(const void* owner, const Bitmap& pixels, std::uint64_t revision,
                               std::optional<std::uint32_t> key) {
  Texture& t = textures_[owner];
  t.Used = true;
  if (!Recreate(t, pixels, key.has_value())) return nullptr;
  if (t.Revision == revision) return t.Handle;
  if (!key) {
    SDL_UpdateTexture(t.Handle, nullptr, pixels.Data(), pixels.StrideBytes());
  } else {
    // The colour key becomes alpha 0, every other pixel alpha 255.
    const std::uint32_t* p = pixels.Data();
    keyed_.resize(std::size_t(pixels.Width()) * pixels.Height());
    for (std::size_t i = 0; i < keyed_.size(); ++i)
      keyed_[i] = p[i] == *key ? 0u : (p[i] | 0xFF000000u);
    SDL_UpdateTexture(t.Handle, nullptr, keyed_.data(), pixels.StrideBytes());
  }
  t.Revision = revision;
  ++uploads_;
  return t.Handle;
}

void Presenter::DrawBase(const Form& form) {
  for (const Layer& layer : builder_.Build(form)) {
    SDL_Texture* tex = Upload(layer.Source, *layer.Pixels, layer.Revision, layer.Key);
    if (!tex) continue;
    SDL_Rect src{0, 0, layer.Dest.Width(), layer.Dest.Height()};
    SDL_Rect dst{layer.Dest.Left + form.Left(), layer.Dest.Top + form.Top(), src.w, src.h};
    SDL_RenderCopy(renderer_, tex, &src, &dst);
  }
}

void Presenter::DrawOverlay(const Form& form) {
  Overlay& o = overlays_[&form];
  if (o.Revision != form.Revision()) {
    o.Pixels = ComposeForm(form);
    o.Revision = form.Revision();
  }
  if (o.Pixels.Empty()) return;
  SDL_Texture* tex = Upload(&form, o.Pixels, o.Revision, std::nullopt);
  if (!tex) return;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(tex, Uint8(form.AlphaBlendValue()));
  SDL_Rect dst{form.Left(), form.Top(), o.Pixels.Width(), o.Pixels.Height()};
  SDL_RenderCopy(renderer_, tex, nullptr, &dst);
}

void Presenter::DropUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.Used) {
      it->second.Used = false;
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.Handle);
    overlays_.erase(it->first);
    it = textures_.erase(it);
  }
}

FrameTiming Presenter::Present(const std::vector<Form*>& forms) {
  FrameTiming timing;
  std::int64_t uploadsBefore = uploads_;
  TColor back = forms.empty() ? clBlack : forms[0]->Color();
  SDL_SetRenderDrawColor(renderer_, Uint8(RedOf(back)), Uint8(GreenOf(back)), Uint8(BlueOf(back)), 255);
  SDL_RenderClear(renderer_);
  if (!forms.empty() && forms[0]->Visible()) DrawBase(*forms[0]);
  for (std::size_t i = 1; i < forms.size(); ++i)
    if (forms[i]->Visible()) DrawOverlay(*forms[i]);
  DropUnused();
  timing.ComposedMs = MonotonicMs();
  timing.PictureUploads = uploads_ - uploadsBefore;
  timing.HandedMs = MonotonicMs();
  SDL_RenderPresent(renderer_);
  timing.PresentedMs = MonotonicMs();
  return timing;
}

}  // namespace pb

