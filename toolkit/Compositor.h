// Software composition of forms and their controls: the reference picture of the screen,
// and the layers the window presents (each a picture placed on the screen).
//
// A form shows its colour, then each showing child in z-order as one layer:
// - an image is its picture (scaled when stretched), its transparent colour left out;
// - any other control is flattened with its descendants onto the form's colour.
// Inside a layer every control is clipped to its parent and drawn over what lies beneath.
// Overlay forms are flattened whole and blended over the screen with their opacity:
// out = (form * a + screen * (255 - a) + 127) / 255 per channel.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"

namespace pb {

// Draws control (whatever its own visibility) and its visible descendants with the
// control's top-left at origin on target, inside clip (clipped further to target and to
// each parent).
void PaintTree(const Control& control, Bitmap& target, Point origin, const Rect& clip);

// The control and its showing descendants on a bitmap of the control's size over background.
Bitmap Flatten(const Control& control, TColor background);

struct Layer {
  const Control* Source = nullptr;
  Rect Dest;                         // where it lies, in form coordinates
  const Bitmap* Pixels = nullptr;    // shown from its top-left, Dest's size or larger
  std::optional<std::uint32_t> Key;  // pixel word (0x00RRGGBB) left out, if any
  std::uint64_t Revision = 0;        // changes whenever *Pixels changes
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

// Blends overlay (opacity alpha) onto target with overlay's top-left at at.
void BlendOver(const Bitmap& overlay, int alpha, Point at, Bitmap& target);
// One pixel of that blend: (over * alpha + under * (255 - alpha) + 127) / 255 per channel,
// alpha 0 to 255, the unused byte zero.
std::uint32_t BlendPixel(std::uint32_t over, std::uint32_t under, unsigned alpha);

// A form alone: its colour and its controls, at its own size.
Bitmap ComposeForm(const Form& form);

// What a width x height screen shows: black, the first form as the base, the later showing
// forms as overlays above it in order.
Bitmap ComposeScreen(const std::vector<const Form*>& forms, int width, int height);

}  // namespace pb
