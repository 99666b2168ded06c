// A control that shows a picture: unscaled from its top-left or stretched over the control,
// optionally with one colour left transparent.
#pragma once
#include <memory>
#include <optional>

#include "toolkit/raster/BackingStore.h"
#include "toolkit/ui/Control.h"

namespace pb {

class Image : public Control {
 public:
  explicit Image(Control* parent = nullptr) : Control(parent) {}
  ~Image() override;

  // The picture as shown; an empty picture shows nothing.
  const Bitmap& Picture() const { return picture_; }
  // The picture for drawing on it; counts as a change of the picture.
  Bitmap& EditPicture();
  // A new picture of width x height for drawing on it, every pixel fill, or left unset without
  // one (for a drawing that paints every pixel); counts as a change of the picture. While the
  // image is visible and shares the screen, a picture of the window's size is made in the
  // window's own memory, so that drawing it is drawing the screen (see BackingStore); else in
  // the picture's own memory, reused.
  Bitmap& NewPicture(int width, int height, std::optional<TColor> fill);
  // The window's memory this image's pictures may be drawn in; for a full-screen image.
  // Hidden, or edited while hidden, the picture keeps to memory of its own.
  void ShareScreen(std::shared_ptr<BackingStore> store);
  void SetPicture(Bitmap picture);
  // Empties the picture. Its memory is kept for the next picture, since fresh memory for a
  // full-screen picture is slow to touch for the first time.
  void ClearPicture();

  // Stretched: the picture is scaled (nearest pixel) to the control's size.
  // Not stretched: shown unscaled from the top-left, cut off at the control's edges.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  // Auto-sized: the control takes the picture's size whenever the picture is set.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // Transparent: pixels of the transparent colour are not drawn. The colour is the
  // picture's bottom-left pixel unless one is set.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  void SetTransparentColor(TColor colour);
  // The colour key in effect, as a 0x00RRGGBB pixel word; empty when nothing is transparent.
  std::optional<std::uint32_t> KeyPixel() const;

  // What the control shows from its top-left: the picture, or its copy scaled to the
  // control's size when stretched (kept until the picture or the size changes).
  const Bitmap& Shown() const;

  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;
  bool Opaque() const override;

 private:
  // Whether the picture lives in the window's memory.
  bool InWindow() const { return store_ && store_->Tenant() == &picture_; }

  Bitmap picture_;
  std::shared_ptr<BackingStore> store_;
  bool stretch_ = false;
  bool autoSize_ = false;
  bool transparent_ = false;
  std::optional<TColor> transparentColour_;
  mutable Bitmap scaled_;
  mutable std::uint64_t scaledRevision_ = 0;
};

}  // namespace pb
