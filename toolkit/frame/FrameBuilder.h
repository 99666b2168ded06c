// The screen as a list of pictures placed on it: the base form's colour and layers, then
// each showing overlay already blended over what lies beneath it. The reference composition
// draws this list; the window's presenters upload it or redraw the parts that changed.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/raster/Blit.h"
#include "toolkit/ui/Compositor.h"

namespace pb {

struct Frame {
  bool BaseShown = false;
  Rect BaseArea;  // the base form's rectangle on the screen
  TColor BaseColour = clBlack;
  std::vector<Layer> Layers;  // bottom first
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

// Overlay forms are flattened whole and blended over the screen with their opacity:
// out = (form * a + screen * (255 - a) + 127) / 255 per channel.
// Blends overlay (opacity alpha) onto target with overlay's top-left at at.
void BlendOver(const Bitmap& overlay, int alpha, Point at, Bitmap& target);
// One pixel of that blend: (over * alpha + under * (255 - alpha) + 127) / 255 per channel,
// alpha 0 to 255, the unused byte zero.
std::uint32_t BlendPixel(std::uint32_t over, std::uint32_t under, unsigned alpha);

// What a width x height screen shows: black, the first form as the base, the later showing
// forms as overlays above it in order.
Bitmap ComposeScreen(const std::vector<const Form*>& forms, int width, int height);

}  // namespace pb
