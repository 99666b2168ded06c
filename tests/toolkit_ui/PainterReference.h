// The screen by the plain painter's algorithm, written apart from the frame builder so that it
// can check it: paint the base form's tree from the bottom up, then blend each overlay form.
// Controls draw their own content (text, button glyphs); placing, clipping, keying, stacking
// and blending are done here, pixel by pixel.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolkit/raster/Bitmap.h"
#include "toolkit/ui/Form.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Panel.h"

namespace pb::reference {

inline Rect Clip(const Rect& a, const Rect& b) {
  Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
         std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

inline void Fill(Bitmap& target, const Rect& area, TColor colour) {
  const std::uint32_t word = Bitmap(1, 1, colour).Row(0)[0];
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) target.Row(y)[x] = word;
}

// An image shows its picture from its top-left, cut to the control; key pixels are left out.
inline void PaintImage(const Image& image, Bitmap& target, Point origin, const Rect& area) {
  const Bitmap& picture = image.Shown();
  const auto key = image.KeyPixel();
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      const int sx = x - origin.X, sy = y - origin.Y;
      if (sx >= picture.Width() || sy >= picture.Height()) continue;
      const std::uint32_t word = picture.Row(sy)[sx];
      if (!key || word != *key) target.Row(y)[x] = word;
    }
}

// The control and its showing descendants, each clipped to its parent, children over parents
// in z-order.
inline void PaintControl(const Control& c, Bitmap& target, Point origin, const Rect& clip) {
  const Rect area = Clip(Clip(clip, target.Bounds()),
                         {origin.X, origin.Y, origin.X + c.Width(), origin.Y + c.Height()});
  if (area.Empty()) return;
  if (auto* image = dynamic_cast<const Image*>(&c))
    PaintImage(*image, target, origin, area);
  else if (auto* panel = dynamic_cast<const Panel*>(&c))
    Fill(target, area, panel->Color());
  else if (auto* form = dynamic_cast<const Form*>(&c))
    Fill(target, area, form->Color());
  else
    c.Paint(target, origin, area);
  for (const Control* child : c.Children())
    if (child->Visible())
      PaintControl(*child, target, {origin.X + child->Left(), origin.Y + child->Top()}, area);
}

// A form at its own size: its colour, then each showing child. A child that is no image
// stands on the form's colour, whatever lies beneath it.
inline Bitmap PaintForm(const Form& form) {
  Bitmap out(form.Width(), form.Height(), form.Color());
  for (const Control* child : form.Children()) {
    if (!child->Visible()) continue;
    const Point at{child->Left(), child->Top()};
    if (!dynamic_cast<const Image*>(child))
      Fill(out, Clip(out.Bounds(), child->BoundsRect()), form.Color());
    PaintControl(*child, out, at, out.Bounds());
  }
  return out;
}

inline std::uint32_t Mix(std::uint32_t over, std::uint32_t under, int alpha) {
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const int a = int((over >> shift) & 0xFF), b = int((under >> shift) & 0xFF);
    out |= std::uint32_t((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

// Black, the first form if it shows, then every later showing form blended with its opacity.
inline Bitmap PaintScreen(const std::vector<const Form*>& forms, int width, int height) {
  Bitmap screen(width, height, clBlack);
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const Form& form = *forms[i];
    if (!form.Visible()) continue;
    const Bitmap own = PaintForm(form);
    const int alpha = i == 0 ? 255 : std::clamp(form.AlphaBlendValue(), 0, 255);
    const Rect area = Clip(screen.Bounds(), form.BoundsRect());
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) {
        std::uint32_t& pixel = screen.Row(y)[x];
        pixel = Mix(own.Row(y - form.Top())[x - form.Left()], pixel, alpha);
      }
  }
  return screen;
}

}  // namespace pb::reference
