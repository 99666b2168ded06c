// One gallery page: a 930 x 540 panel holding the hover frame beneath 28 thumbnails, one
// family per row and one variant per column.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "patterns/Catalogue.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Panel.h"

namespace pb {

constexpr int kPageWidth = 930, kPageHeight = 540;

class GalleryPage : public Panel {
 public:
  GalleryPage(Control* parent, int page);

  Image Frame{this};  // ca, ca4, ca5, ca7, ca8, ca9: first, so beneath the thumbnails

  int Page() const { return page_; }
  Image& Thumbnail(int row, int variant) { return *thumbs_[row * 7 + variant]; }

  // A thumbnail's click and pointer-move handlers receive its test.
  std::function<void(TestId test)> OnThumbnailClick;
  std::function<void(TestId test)> OnThumbnailMove;

  // Gives every thumbnail that has none its picture.
  void MakeThumbnails(const TestTitles& titles);
  // Gives the next thumbnail without one its picture; false when all have theirs.
  bool MakeNextThumbnail(const TestTitles& titles);
  bool HasThumbnails() const { return made_ == int(thumbs_.size()); }

  // The hover frame moves to the thumbnail unless it already marks it, and shows.
  void HoverOver(int row, int variant);
  // Hidden and moved to top 0, so that the next hover shows it again wherever it goes.
  void ResetFrame();

 private:
  int page_;
  int made_ = 0;  // thumbnails with their picture, in row order
  std::vector<std::unique_ptr<Image>> thumbs_;
};

}  // namespace pb
