// Layer textures and frame presentation through an SDL renderer.
#include "toolkit/sdl/Presenter.h"

#include <SDL.h>

#include "toolkit/Blit.h"
#include "toolkit/Clock.h"

namespace pb {

// Draws a frame from back to front. The first form's colour and layers go to the renderer
// directly, while each later visible form is blended in memory into an opaque picture of its area
// and uploaded as one texture. Textures are kept by owner and refilled when size, kind or revision
// changes; those a frame did not use are dropped at its end. DrawBase must run before the
// overlays, which read the layers it leaves behind, and each overlay needs those below it
// finished.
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
  // The null handle makes the next call try again, and Place skips the layer meanwhile.
  if (!t.Handle) return false;
  SDL_SetTextureBlendMode(t.Handle, keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  t.Width = pixels.Width(), t.Height = pixels.Height(), t.Keyed = keyed;
  // A new texture's pixels are undefined. Revision 0 makes Upload fill it, so real revisions must
  // not be 0.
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
    // Rows are read as unpadded. The key must match all 32 bits: with key 0x00FF00FF that pixel
    // becomes 0, while 0x00123456 becomes 0xFF123456.
    for (std::size_t i = 0; i < keyed_.size(); ++i)
      keyed_[i] = p[i] == *key ? 0u : (p[i] | 0xFF000000u);
    SDL_UpdateTexture(t.Handle, nullptr, keyed_.data(), pixels.StrideBytes());
  }
  t.Revision = revision;
  ++uploads_;
  return t.Handle;
}

void Presenter::Place(SDL_Texture* texture, const Rect& dest) {
  if (!texture) return;
  SDL_Rect src{0, 0, dest.Width(), dest.Height()};
  SDL_Rect dst{dest.Left, dest.Top, dest.Width(), dest.Height()};
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void Presenter::DrawBase(const Form& form) {
  // Cleared even for a hidden form, or overlays would blend over the last frame's layers.
  baseLayers_.clear();
  if (!form.Visible()) return;
  TColor c = form.Color();
  SDL_SetRenderDrawColor(renderer_, Uint8(RedOf(c)), Uint8(GreenOf(c)), Uint8(BlueOf(c)), 255);
  SDL_Rect all{form.Left(), form.Top(), form.Width(), form.Height()};
  SDL_RenderFillRect(renderer_, &all);
  baseLayers_ = builder_.Build(form);
  for (const Layer& layer : baseLayers_) {
    Rect dest = layer.Dest;
    dest = {dest.Left + form.Left(), dest.Top + form.Top(), dest.Right + form.Left(),
            dest.Bottom + form.Top()};
    Place(Upload(layer.Source, *layer.Pixels, layer.Revision, layer.Key), dest);
  }
}

// Lists everything the blended picture depends on; DrawOverlay compares it with the list of the
// last blend.
std::vector<std::uint64_t> Presenter::Beneath(const Form& base, const Form& form,
                                              const std::vector<const Overlay*>& below) const {
  Rect area = form.ScreenRect();
  std::vector<std::uint64_t> from{form.Revision(), std::uint64_t(form.AlphaBlendValue()),
                                  std::uint64_t(area.Left), std::uint64_t(area.Top),
                                  base.Visible(), base.Color(), std::uint64_t(base.Left()),
                                  std::uint64_t(base.Top())};
  // Only what lies beneath the overlay decides its blended pixels.
  for (const Layer& l : baseLayers_) {
    Rect on{l.Dest.Left + base.Left(), l.Dest.Top + base.Top(), l.Dest.Right + base.Left(),
            l.Dest.Bottom + base.Top()};
    if (on.Intersect(area).Empty()) continue;
    from.push_back(l.Revision);
    // Narrowing to 32 bits first keeps a negative Top out of the upper half: Left 3, Top -1 pack
    // to 0x00000003FFFFFFFF.
    from.push_back(std::uint64_t(std::uint32_t(on.Left)) << 32 | std::uint32_t(on.Top));
  }
  for (const Overlay* o : below) from.push_back(o->BlendedRevision);
  return from;
}

void Presenter::DrawOverlay(const Form& base, const Form& form,
                            std::vector<const Overlay*>& below) {
  Overlay& o = overlays_[&form];
  // The form's own picture depends on its revision alone, so a change beneath it repeats just the
  // blending.
  if (o.OwnRevision != form.Revision()) {
    o.Own = ComposeForm(form);
    o.OwnRevision = form.Revision();
  }
  o.Area = form.ScreenRect();
  auto from = Beneath(base, form, below);
  if (from != o.BlendedFrom) {
    o.Blended = BaseUnder(base, baseLayers_, o.Area);
    // Screen positions become relative to this overlay: one at Left 100 under one at Left 140
    // lands at -40.
    for (const Overlay* b : below)
      Blit(b->Blended, {b->Area.Left - o.Area.Left, b->Area.Top - o.Area.Top}, o.Blended,
           o.Blended.Bounds());
    BlendOver(o.Own, form.AlphaBlendValue(), {0, 0}, o.Blended);
    o.BlendedFrom = std::move(from);
    // The new stamp makes Upload send the picture and makes the overlays above blend again.
    o.BlendedRevision = NewRevisionStamp();
  }
  below.push_back(&o);
  if (!o.Blended.Empty()) Place(Upload(&form, o.Blended, o.BlendedRevision, std::nullopt), o.Area);
}

void Presenter::DropUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The mark is cleared for the next frame, where Upload must set it again for the texture to
    // survive.
    if (it->second.Used) {
      it->second.Used = false;
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.Handle);
    // The key is read from the texture's entry, so this comes before that entry is erased.
    overlays_.erase(it->first);
    it = textures_.erase(it);
  }
}

FrameTiming Presenter::Present(const std::vector<Form*>& forms) {
  FrameTiming timing;
  std::int64_t uploadsBefore = uploads_;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!forms.empty()) {
    DrawBase(*forms[0]);
    std::vector<const Overlay*> below;
    for (std::size_t i = 1; i < forms.size(); ++i)
      if (forms[i]->Visible()) DrawOverlay(*forms[0], *forms[i], below);
  }
  DropUnused();
  timing.ComposedMs = MonotonicMs();
  timing.PictureUploads = uploads_ - uploadsBefore;
  // Taken just before presenting, which may wait for vertical sync, so that wait falls between
  // HandedMs and PresentedMs.
  timing.HandedMs = MonotonicMs();
  SDL_RenderPresent(renderer_);
  timing.PresentedMs = MonotonicMs();
  return timing;
}

}  // namespace pb
