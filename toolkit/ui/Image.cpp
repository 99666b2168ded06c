// Picture control: unscaled or stretched, optionally colour-keyed.
#include "toolkit/ui/Image.h"

#include "toolkit/raster/Blit.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

Bitmap& Image::EditPicture() {
  Invalidate();
  // A hidden picture does not draw over what the window shows: it leaves the window's memory,
  // with its pixels, until it is edited while visible again.
  picture_.ShareScreen(Visible() ? lease_ : nullptr);
  picture_.Uncover();
  return picture_;
}

void Image::ShareScreen(std::shared_ptr<ScreenLease> lease) {
  lease_ = std::move(lease);
  picture_.ShareScreen(Visible() ? lease_ : nullptr);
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
  return picture_.Row(picture_.Height() - 1)[0];
}

const Bitmap& Image::Shown() const {
  picture_.Uncover();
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
  return stretch_ || (picture_.Width() >= Width() && picture_.Height() >= Height());
}

}  // namespace pb
