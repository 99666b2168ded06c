// Software composition of a form and its controls: the layers it shows (each a picture
// placed on it) and the picture of the form alone.
//
// A form shows its colour, then each showing child in z-order as one layer:
// - an image is its picture (scaled when stretched), its transparent colour left out;
// - any other control is flattened with its descendants onto the form's colour.
// Inside a layer every control is clipped to its parent and drawn over what lies beneath.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/raster/Bitmap.h"
#include "toolkit/ui/Form.h"

namespace pb {

// Draws control (whatever its own visibility) and its visible descendants with the
// control's top-left at origin on target, inside clip (clipped further to target and to
// each parent).
void PaintTree(const Control& control, Bitmap& target, Point origin, const Rect& clip);

// The control and its showing descendants on a bitmap of the control's size over background.
Bitmap Flatten(const Control& control, TColor background);

// A picture placed on a form or on the screen.
struct Layer {
  const Control* Source = nullptr;   // the control (or overlay form) it shows
  Rect Dest;                         // where it lies, in form or screen coordinates
  const Bitmap* Pixels = nullptr;    // shown from its top-left, Dest's size or larger
  std::optional<std::uint32_t> Key;  // pixel word (0x00RRGGBB) left out, if any
  std::uint64_t Revision = 0;        // changes whenever *Pixels changes
  friend bool operator==(const Layer& a, const Layer& b) {
    return a.Source == b.Source && a.Dest == b.Dest && a.Key == b.Key && a.Revision == b.Revision;
  }
};

// Builds a form's layers, keeping flattened pictures between calls so an unchanged control
// is not redrawn.
class LayerBuilder {
 public:
  // Bottom first. The pointers stay valid until the next call or until the source changes.
  std::vector<Layer> Build(const Form& form);

 private:
  struct Flat {
    Bitmap Pixels;
    std::uint64_t Source = 0;    // the control's revision the pixels were made from
    std::uint64_t Revision = 0;  // stamp of these pixels
    TColor Background = 0;
    bool Used = false;
  };
  std::unordered_map<const Control*, Flat> flats_;
};

// Draws one layer onto target, shifted by shift (the form's top-left in target coordinates).
void DrawLayer(const Layer& layer, Bitmap& target, Point shift = {});

// A form alone: its colour and its controls, at its own size.
Bitmap ComposeForm(const Form& form);
// The same into out, whose memory is reused where it is large enough.
void ComposeForm(const Form& form, Bitmap& out);

}  // namespace pb
