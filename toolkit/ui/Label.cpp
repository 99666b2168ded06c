// Text control: one line of text drawn with the canvas's text rules.
#include "toolkit/ui/Label.h"

#include "toolkit/raster/Blit.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

Label::Label(Control* parent) : Control(parent) { FitToText(); }

void Label::SetCaption(const std::string& utf8) {
  if (utf8 == caption_) return;
  caption_ = utf8;
  Invalidate();
  FitToText();
}

void Label::SetFont(const TFont& font) {
  font_ = font;
  Invalidate();
  FitToText();
}

void Label::SetColor(TColor colour) {
  if (colour == colour_) return;
  colour_ = colour;
  Invalidate();
}

void Label::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

void Label::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToText();
}

void Label::FitToText() {
  if (!autoSize_) return;
  Bitmap scratch(1, 1);
  Canvas canvas(scratch);
  canvas.Font = font_;
  // An empty caption keeps the height of a line, as a label does.
  SetSize(canvas.TextWidth(caption_), canvas.TextHeight(caption_.empty() ? " " : caption_));
}

void Label::Paint(Bitmap& target, Point origin, const Rect& clip) const {
  if (Width() <= 0 || Height() <= 0) return;
  // The text is drawn on a bitmap of the label's size so that it is cut at the label's edges.
  Bitmap cell(Width(), Height(), colour_);
  if (transparent_) Blit(target, {-origin.X, -origin.Y}, cell, cell.Bounds());
  Canvas canvas(cell);
  canvas.Font = font_;
  canvas.Brush.Color = colour_;
  canvas.Brush.Style = transparent_ ? BrushStyle::Clear : BrushStyle::Solid;
  int x = 0;
  if (alignment_ != TAlignment::LeftJustify) {
    int spare = Width() - canvas.TextWidth(caption_);
    x = alignment_ == TAlignment::RightJustify ? spare : spare / 2;
  }
  canvas.TextOut(x, 0, caption_);
  Blit(cell, origin, target, clip);
}

}  // namespace pb
