// Rescaling the interface's controls between whole scales.
#include "app/InterfaceScale.h"

#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {

// Moves a control tree from one whole scale to another by multiplying each measure by to and
// dividing by from. RescaleControls handles a control before its children, and button glyphs pass
// through Rescaled, which needs from to be at least 1.
Bitmap Rescaled(const Bitmap& picture, int from, int to) {
  Bitmap out(picture.Width() * to / from, picture.Height() * to / from);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x)
      out.SetPixel(x, y, picture.GetPixel(x * from / to, y * from / to));
  return out;
}

namespace {

void RescaleOne(Control& c, int from, int to) {
  const Rect r = c.BoundsRect();
  // Multiplying first keeps precision: 45 from scale 3 to 2 gives 30, while a remainder is cut
  // off.
  auto by = [&](int v) { return v * to / from; };
  if (auto* label = dynamic_cast<Label*>(&c)) {
    TFont font = label->Font();
    font.Size = by(font.Size);
    label->SetFont(font);
    // An auto-sized label gets only a position, as its size follows from the font.
    if (label->AutoSize()) return label->SetPosition(by(r.Left), by(r.Top));
  }
  if (auto* image = dynamic_cast<Image*>(&c)) {
    image->SetAutoSize(false);
    image->SetStretch(true);
  }
  if (auto* button = dynamic_cast<RoundButton*>(&c))
    button->SetGlyphs(Rescaled(button->Glyphs(), from, to));
  c.SetBounds(by(r.Left), by(r.Top), by(r.Width()), by(r.Height()));
}

}  // namespace

void RescaleControls(Control& root, int from, int to) {
  // This also ends the recursion's risk of dividing by zero.
  if (from == to || from < 1 || to < 1) return;
  RescaleOne(root, from, to);
  for (Control* child : root.Children()) RescaleControls(*child, from, to);
}

}  // namespace pb
