// Software composition of forms: layers, flattening and the overlay blend.
#include "toolkit/Compositor.h"

#include <algorithm>

#include "toolkit/Blit.h"
#include "toolkit/FrameBuilder.h"
#include "toolkit/Image.h"

namespace pb {

// Turns forms and their control trees into pictures in two stages. LayerBuilder reduces a form to
// a bottom-first list of layers, and DrawLayer copies each onto a target. An image's layer points
// at the image's own picture; other controls go through Flatten, which runs PaintTree down the
// tree, and the result is cached by revision. ComposeScreen leaves the listing of several forms to
// FrameBuilder. Layers borrow their pixels, so the builder must outlive their use.
void PaintTree(const Control& control, Bitmap& target, Point origin, const Rect& clip) {
  Rect own{origin.X, origin.Y, origin.X + control.Width(), origin.Y + control.Height()};
  Rect area = clip.Intersect(target.Bounds()).Intersect(own);
  // The area becomes the children's clip, so an empty one rules out the whole subtree.
  if (area.Empty()) return;
  control.Paint(target, origin, area);
  for (const Control* child : control.Children())
    if (child->Visible())
      PaintTree(*child, target, {origin.X + child->Left(), origin.Y + child->Top()}, area);
}

Bitmap Flatten(const Control& control, TColor background) {
  Bitmap out(control.Width(), control.Height(), background);
  PaintTree(control, out, {0, 0}, out.Bounds());
  return out;
}

std::vector<Layer> LayerBuilder::Build(const Form& form) {
  // Entries not claimed again during this pass are erased at its end, so the cache keeps no
  // picture of a removed or hidden control.
  for (auto& [control, flat] : flats_) flat.Used = false;
  std::vector<Layer> layers;
  for (const Control* c : form.Children()) {
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    Layer layer;
    layer.Source = c;
    if (auto* image = dynamic_cast<const Image*>(c)) {
      const Bitmap& shown = image->Shown();
      // The layer must not reach beyond its pixels: a control 100 wide showing a picture 60 wide
      // gives a layer 60 wide.
      layer.Dest = {c->Left(), c->Top(), c->Left() + std::min(c->Width(), shown.Width()),
                    c->Top() + std::min(c->Height(), shown.Height())};
      if (layer.Dest.Empty()) continue;
      layer.Pixels = &shown;
      layer.Key = image->KeyPixel();
      layer.Revision = c->Revision();
    } else {
      // Inserting into an unordered_map leaves its elements in place, so pointers to pictures of
      // earlier layers survive this.
      Flat& flat = flats_[c];
      // Revision 0 marks an entry that was just created. The form's colour counts too, because it
      // is baked into the flattened pixels.
      if (flat.Revision == 0 || flat.Source != c->Revision() || flat.Background != form.Color()) {
        flat.Pixels = Flatten(*c, form.Color());
        flat.Source = c->Revision();
        flat.Background = form.Color();
        flat.Revision = NewRevisionStamp();
      }
      flat.Used = true;
      layer.Dest = c->BoundsRect();
      layer.Pixels = &flat.Pixels;
      layer.Revision = flat.Revision;
    }
    layers.push_back(layer);
  }
  std::erase_if(flats_, [](const auto& entry) { return !entry.second.Used; });
  return layers;
}

void DrawLayer(const Layer& layer, Bitmap& target, Point shift) {
  Rect dest{layer.Dest.Left + shift.X, layer.Dest.Top + shift.Y, layer.Dest.Right + shift.X,
            layer.Dest.Bottom + shift.Y};
  Blit(*layer.Pixels, {dest.Left, dest.Top}, target, dest, layer.Key);
}

void BlendOver(const Bitmap& overlay, int alpha, Point at, Bitmap& target) {
  if (alpha <= 0) return;
  Rect area =
      Rect{at.X, at.Y, at.X + overlay.Width(), at.Y + overlay.Height()}.Intersect(target.Bounds());
  if (alpha >= 255) return Blit(overlay, at, target, area);
  for (int y = area.Top; y < area.Bottom; ++y) {
    // An overlay at X -10 has its area clipped to start at 0, so reading starts at its column 10.
    const std::uint32_t* from = overlay.Row(y - at.Y) + (area.Left - at.X);
    std::uint32_t* to = target.Row(y) + area.Left;
    for (int i = 0; i < area.Width(); ++i) to[i] = BlendPixel(from[i], to[i], unsigned(alpha));
  }
}

std::uint32_t BlendPixel(std::uint32_t over, std::uint32_t under, unsigned alpha) {
  // Each channel's sum v = o * alpha + u * (255 - alpha) + 127 is at most 65152, and for v below
  // 65535, v / 255 == (v + 1 + (v >> 8)) >> 8. Red and blue lie 16 bits apart, so they share
  // the multiplications and the division without carrying into each other.
  const unsigned rest = 255 - alpha;
  // Adds 127 to both channels for rounding. With over 200, under 100 and alpha 128 a channel's sum
  // is 38427, which the next step turns into 150.
  std::uint32_t rb = (over & 0xFF00FF) * alpha + (under & 0xFF00FF) * rest + 0x7F007F;
  std::uint32_t g = ((over >> 8) & 0xFF) * alpha + ((under >> 8) & 0xFF) * rest + 0x7F;
  // The masks drop the low byte of red's sum, which the shifts move into the gap above blue.
  rb = ((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + 1 + (g >> 8)) >> 8) & 0xFF;
  return rb | g << 8;
}

Bitmap ComposeForm(const Form& form) {
  Bitmap out(form.Width(), form.Height(), form.Color());
  LayerBuilder builder;
  for (const Layer& layer : builder.Build(form)) DrawLayer(layer, out);
  return out;
}

Bitmap ComposeScreen(const std::vector<const Form*>& forms, int width, int height) {
  Bitmap screen(width, height, clBlack);
  FrameBuilder builder;
  DrawFrame(builder.Build(forms), screen, screen.Bounds());
  return screen;
}

}  // namespace pb
