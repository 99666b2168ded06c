// Picture control: unscaled or stretched, optionally colour-keyed.
#include "toolkit/ui/Image.h"

#include "toolkit/raster/Blit.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

// Holds a picture that lives in its own memory or in the shared store's, and paints it directly or
// through a cached stretched copy. KeyPixel serves both Paint and Opaque, so a picture drawn with
// a colour key is also reported as not opaque. The store identifies its tenant by the address of
// picture_, which is why it has to forget the picture before the image is gone.
Image::~Image() {
  if (store_) store_->Forget(picture_);
}

// A hidden picture does not draw over what the window shows: it leaves the window's memory,
// with its pixels, before it is edited.
Bitmap& Image::EditPicture() {
  // The change is counted here, before the caller draws. Drawing later through a kept reference is
  // not noticed, so call this again for each round of edits.
  Invalidate();
  if (!Visible() && InWindow()) store_->Evict();
  return picture_;
}

Bitmap& Image::NewPicture(int width, int height, std::optional<TColor> fill) {
  Invalidate();
  // Lend can refuse, in which case the code below falls back to the picture's own memory.
  if (Visible() && store_ && store_->Lend(picture_, width, height)) {
    if (fill) picture_.Fill(*fill);
    return picture_;
  }
  if (InWindow()) {
    // The old pixels are not wanted: the picture leaves the window's memory without them.
    store_->Forget(picture_);
    picture_ = Bitmap();
  }
  if (fill) {
    picture_.Resize(width, height, *fill);
  } else {
    picture_.Allocate(width, height);
  }
  return picture_;
}

void Image::ShareScreen(std::shared_ptr<BackingStore> store) {
  // InWindow asks the store held now, so the picture must move out before the pointer is replaced.
  if (store_ != store && InWindow()) store_->Evict();
  store_ = std::move(store);
}

void Image::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  scaled_ = Bitmap();
  Invalidate();
  if (autoSize_) SetSize(picture_.Width(), picture_.Height());
}

void Image::ClearPicture() {
  picture_.Resize(0, 0);  // keeps the vector's capacity
  scaled_ = Bitmap();
  Invalidate();
  if (autoSize_) SetSize(0, 0);
}

void Image::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  Invalidate();
}

void Image::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_ && !picture_.Empty()) SetSize(picture_.Width(), picture_.Height());
}

void Image::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

void Image::SetTransparentColor(TColor colour) {
  transparentColour_ = colour;
  Invalidate();
}

std::optional<std::uint32_t> Image::KeyPixel() const {
  if (!transparent_ || picture_.Empty()) return std::nullopt;
  if (transparentColour_) return ToPixel(*transparentColour_);
  // Reading the first pixel of the last row needs at least one row, which the empty test above
  // ensures.
  return picture_.Row(picture_.Height() - 1)[0];
}

const Bitmap& Image::Shown() const {
  bool sameSize = picture_.Width() == Width() && picture_.Height() == Height();
  if (!stretch_ || sameSize || picture_.Empty()) return picture_;
  if (scaledRevision_ != Revision() || scaled_.Width() != Width() || scaled_.Height() != Height()) {
    scaled_.Resize(Width(), Height(), clBlack);
    if (!scaled_.Empty()) Canvas(scaled_).StretchDraw(scaled_.Bounds(), picture_);
    scaledRevision_ = Revision();
  }
  return scaled_;
}

void Image::Paint(Bitmap& target, Point origin, const Rect& clip) const {
  Blit(Shown(), origin, target, clip, KeyPixel());
}

bool Image::Opaque() const {
  if (KeyPixel() || picture_.Empty()) return false;
  // Unscaled, a picture 100 wide in a control 120 wide leaves 20 columns uncovered, so the control
  // is not opaque.
  return stretch_ || (picture_.Width() >= Width() && picture_.Height() >= Height());
}

}  // namespace pb
