// Gallery page layout, lazy thumbnails and the hover frame.
#include "app/GalleryPage.h"

#include "app/InterfacePictures.h"
#include "presentation/Thumbnails.h"

namespace pb {

// Builds a hidden page whose thumbnails have no pictures yet. MakeNextThumbnail fills them one per
// call, with made_ as the shared cursor, so pages can be filled at once or in small steps.
GalleryPage::GalleryPage(Control* parent, int page) : Panel(parent), page_(page) {
  SetColor(kPageColour);
  SetSize(kPageWidth, kPageHeight);
  Hide();
  Frame.SetPicture(FramePicture());
  Frame.SetSize(116, 116);
  Frame.Hide();
  for (int row = 0; row < TestId::kRowsPerPage; ++row) {
    for (int variant = 0; variant < TestId::kVariants; ++variant) {
      auto thumb = std::make_unique<Image>(this);
      thumb->SetBounds(20 + 130 * variant, 20 + 130 * row, kThumbnailSize, kThumbnailSize);
      TestId test(TestId::FamilyOnPage(page, row), variant);
      // The handler is looked up at the click, so OnThumbnailClick may be set after construction.
      thumb->OnClick = [this, test] {
        if (OnThumbnailClick) OnThumbnailClick(test);
      };
      thumb->OnMouseMove = [this, test](const MouseEvent&) {
        if (OnThumbnailMove) OnThumbnailMove(test);
      };
      thumbs_.push_back(std::move(thumb));
    }
  }
}

void GalleryPage::MakeThumbnails(const TestTitles& titles) {
  while (MakeNextThumbnail(titles)) {}
}

bool GalleryPage::MakeNextThumbnail(const TestTitles& titles) {
  if (HasThumbnails()) return false;
  // The count doubles as the position: with 7 variants, made_ = 9 gives row 1, variant 2.
  TestId test(TestId::FamilyOnPage(page_, made_ / TestId::kVariants), made_ % TestId::kVariants);
  thumbs_[made_]->SetPicture(MakeThumbnail(test, titles(test)));
  ++made_;
  return true;
}

void GalleryPage::HoverOver(int row, int variant) {
  const Image& t = Thumbnail(row, variant);
  const int border = (Frame.Width() - t.Width()) / 2;  // the frame surrounds the thumbnail
  // This return skips Show as well, so a frame hidden in place would stay hidden; ResetFrame
  // therefore also changes its top.
  if (Frame.Top() + border == t.Top() && Frame.Left() + border == t.Left()) return;
  Frame.SetPosition(t.Left() - border, t.Top() - border);
  Frame.Show();
}

void GalleryPage::ResetFrame() {
  Frame.Hide();
  Frame.SetTop(0);
}

}  // namespace pb
