// Software composition of a form: its layers and flattened controls.
#include "toolkit/ui/Compositor.h"

#include <algorithm>

#include "toolkit/raster/Blit.h"
#include "toolkit/ui/Image.h"

namespace pb {

// Turns a form's visible children into a bottom-to-top list of pictures and blits them over the
// form's colour. Image layers point straight at the picture the image shows; other controls go
// through Flatten, which runs the recursive PaintTree on a fresh bitmap. ComposeForm uses a local
// LayerBuilder, so flattened pictures carry over between calls just for callers that keep a
// builder of their own.
void PaintTree(const Control& control, Bitmap& target, Point origin, const Rect& clip) {
  Rect own{origin.X, origin.Y, origin.X + control.Width(), origin.Y + control.Height()};
  Rect area = clip.Intersect(target.Bounds()).Intersect(own);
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
  // Entries still unmarked after the loop are erased at the end, so hidden or removed controls
  // don't keep their bitmaps.
  for (auto& [control, flat] : flats_) flat.Used = false;
  std::vector<Layer> layers;
  for (const Control* c : form.Children()) {
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    Layer layer;
    layer.Source = c;
    if (auto* image = dynamic_cast<const Image*>(c)) {
      const Bitmap& shown = image->Shown();
      // The smaller extent wins: a 60-pixel-wide picture in a 100-pixel-wide control gives a layer
      // 60 wide.
      layer.Dest = {c->Left(), c->Top(), c->Left() + std::min(c->Width(), shown.Width()),
                    c->Top() + std::min(c->Height(), shown.Height())};
      if (layer.Dest.Empty()) continue;
      layer.Pixels = &shown;
      layer.Key = image->KeyPixel();
      layer.Revision = c->Revision();
    } else {
      Flat& flat = flats_[c];
      // Stamps start at 1, so revision 0 marks an entry just created by the lookup.
      if (flat.Revision == 0 || flat.Source != c->Revision() || flat.Background != form.Color()) {
        flat.Pixels = Flatten(*c, form.Color());
        flat.Source = c->Revision();
        flat.Background = form.Color();
        // A new background changes the pixels but not the control's revision, hence a separate
        // stamp.
        flat.Revision = NewRevisionStamp();
      }
      flat.Used = true;
      layer.Dest = c->BoundsRect();
      // Map elements keep their address when later insertions rehash, so this pointer survives the
      // loop.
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

Bitmap ComposeForm(const Form& form) {
  Bitmap out;
  ComposeForm(form, out);
  return out;
}

void ComposeForm(const Form& form, Bitmap& out) {
  out.Resize(form.Width(), form.Height(), form.Color());
  LayerBuilder builder;
  for (const Layer& layer : builder.Build(form)) DrawLayer(layer, out);
}

}  // namespace pb
