// The screen as a list of pictures placed on it: the base form's colour and layers, then
// each showing overlay already blended over what lies beneath it. The reference composition
// draws this list; the window's presenters upload it or redraw the parts that changed.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/Blit.h"
#include "toolkit/Compositor.h"

namespace pb {

struct ScreenLayer {
  const void* Owner = nullptr;       // the control or overlay form it shows
  Rect Dest;                         // screen pixels
  const Bitmap* Pixels = nullptr;    // shown from its top-left (at least Dest's size)
  std::optional<std::uint32_t> Key;  // pixel word left out, if any
  std::uint64_t Revision = 0;        // changes whenever *Pixels changes
  friend bool operator==(const ScreenLayer& a, const ScreenLayer& b) {
    return a.Owner == b.Owner && a.Dest == b.Dest && a.Key == b.Key && a.Revision == b.Revision;
  }
};

struct Frame {
  bool BaseShown = false;
  Rect BaseArea;  // the base form's rectangle on the screen
  TColor BaseColour = clBlack;
  std::vector<ScreenLayer> Layers;  // bottom first
};

class FrameBuilder {
 public:
  // The first form is the base; later showing forms are overlays. The frame and its
  // pictures stay valid until the next call.
  const Frame& Build(const std::vector<const Form*>& forms);

 private:
  struct Overlay {
    Bitmap Own;  // the overlay form alone
    std::uint64_t OwnRevision = 0;
    Bitmap Blended;                   // blended over what lies beneath it
    std::vector<std::uint64_t> From;  // what Blended was made from
    std::uint64_t Revision = 0;
    bool Used = false;
  };
  void AddBase(const Form& base);
  void AddOverlay(const Form& form);
  std::vector<std::uint64_t> Beneath(const Form& form, const Rect& area) const;

  LayerBuilder base_;
  Frame frame_;
  std::unordered_map<const Form*, Overlay> overlays_;
};

// Draws area of the frame onto target, whose top-left lies at origin on the screen.
void DrawFrame(const Frame& frame, PixelView target, const Rect& area, Point origin = {});

// Screen areas whose pixels may differ between two frames; empty when nothing changed.
std::vector<Rect> ChangedAreas(const Frame& before, const Frame& after);

}  // namespace pb
