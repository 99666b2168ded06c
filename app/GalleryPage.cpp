// Gallery page layout, lazy thumbnails and the hover frame.
#include "app/GalleryPage.h"

#include "app/InterfacePictures.h"
#include "app/Thumbnails.h"

namespace pb {

GalleryPage::GalleryPage(Control* parent, int page) : Panel(parent), page_(page) {
  SetColor(kPageColour);
  SetSize(kPageWidth, kPageHeight);
  Hide();
  Frame.SetPicture(FramePicture());
  Frame.SetSize(116, 116);
  Frame.Hide();
  for (int row = 0; row < 4; ++row) {
    for (int variant = 0; variant < 7; ++variant) {
      auto thumb = std::make_unique<Image>(this);
      thumb->SetBounds(20 + 130 * variant, 20 + 130 * row, kThumbnailSize, kThumbnailSize);
      int family = FamilyOfRow(row);
      thumb->OnClick = [this, family, variant] {
        if (OnThumbnailClick) OnThumbnailClick(family, variant);
      };
      thumb->OnMouseMove = [this, family, variant](const MouseEvent&) {
        if (OnThumbnailMove) OnThumbnailMove(family, variant);
      };
      thumbs_.push_back(std::move(thumb));
    }
  }
}

void GalleryPage::MakeThumbnails(const TestTitles& titles) {
  while (MakeNextThumbnail(titles)) {
  }
}

bool GalleryPage::MakeNextThumbnail(const TestTitles& titles) {
  if (HasThumbnails()) return false;
  int family = FamilyOfRow(made_ / 7), variant = made_ % 7;
  thumbs_[made_]->SetPicture(MakeThumbnail(family, variant, titles(family, variant)));
  ++made_;
  return true;
}

void GalleryPage::HoverOver(int row, int variant) {
  const Image& t = Thumbnail(row, variant);
  if (Frame.Top() + 3 == t.Top() && Frame.Left() + 3 == t.Left()) return;
  Frame.SetPosition(t.Left() - 3, t.Top() - 3);
  Frame.Show();
}

void GalleryPage::ResetFrame() {
  Frame.Hide();
  Frame.SetTop(0);
}

}  // namespace pb
