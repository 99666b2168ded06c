// Text push button drawn with the canvas: a face, a one-pixel border, a two-pixel focus frame
// inside it, the caption centred.
#include "toolkit/ui/PushButton.h"

#include "toolkit/raster/Blit.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

// The setters store a value and ask for a repaint, the caption and focus ones only when it
// differs. Paint rebuilds the whole look from those fields and the inherited hover and press
// state, in a bitmap of the control's size, which Blit then places at origin within clip.
void PushButton::SetCaption(const std::string& utf8) {
  if (utf8 == caption_) return;
  caption_ = utf8;
  Invalidate();
}

void PushButton::SetFont(const TFont& font) {
  font_ = font;
  Invalidate();
}

void PushButton::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Invalidate();
}

void PushButton::Paint(Bitmap& target, Point origin, const Rect& clip) const {
  int w = Width(), h = Height();
  if (w <= 0 || h <= 0) return;
  Bitmap cell(w, h);
  Canvas canvas(cell);
  canvas.Brush.Color = Pressed() ? kPressedFace : Hover() ? kHoverFace : kFace;
  canvas.Pen.Color = kBorder;
  canvas.Rectangle(0, 0, w, h);
  if (focused_) {
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Pen.Color = kFrame;
    canvas.Rectangle(1, 1, w - 1, h - 1);
    canvas.Rectangle(2, 2, w - 2, h - 2);
  }
  canvas.Font = font_;
  canvas.Brush.Style = BrushStyle::Clear;
  int shift = Pressed() ? 1 : 0;
  // A 40-pixel caption in a 100-pixel-wide button starts at 30, or at 31 while pressed.
  canvas.TextOut((w - canvas.TextWidth(caption_)) / 2 + shift,
                 (h - canvas.TextHeight(caption_)) / 2 + shift, caption_);
  Blit(cell, origin, target, clip);
}

}  // namespace pb
