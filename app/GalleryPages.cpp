// Showing and turning the gallery pages.
#include "app/GalleryPages.h"

namespace pb {

// Shows one page at a time through the shared CurrentPage, filling missing thumbnails before the
// page appears.
void GalleryPages::ShowCurrent() {
  GalleryPage& page = (*this)[s_.CurrentPage];
  page.MakeThumbnails(s_.Titles);
  page.Show();
  page.BringToFront();
}

void GalleryPages::HideAll() {
  for (int p = TestId::kPages - 1; p >= 0; --p) (*this)[p].Hide();
}

void GalleryPages::TurnNext() {
  if (s_.CurrentPage < TestId::kPages - 1) TurnTo(s_.CurrentPage + 1);
}

void GalleryPages::TurnPrevious() {
  if (s_.CurrentPage > 0) TurnTo(s_.CurrentPage - 1);
}

void GalleryPages::TurnTo(int to) {
  (*this)[s_.CurrentPage].Hide();
  // Changed only after the old page is hidden, since CurrentPage is what identifies that page.
  s_.CurrentPage = to;
  GalleryPage& page = (*this)[to];
  page.ResetFrame();
  page.MakeThumbnails(s_.Titles);
  page.Show();
}

}  // namespace pb
