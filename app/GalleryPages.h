// The six gallery pages as one: which one shows, turning, hiding them all and the hover frame.
#pragma once
#include <array>

#include "app/GalleryPage.h"
#include "presentation/ProgramState.h"

namespace pb {

class GalleryPages {
 public:
  GalleryPages(std::array<GalleryPage*, TestId::kPages> pages, ProgramState& state)
      : pages_(pages), s_(state) {}

  GalleryPage& operator[](int page) { return *pages_[page]; }
  // The page CurrentPage, with its thumbnails made, shown on top.
  void ShowCurrent();
  void HideAll();
  // One page on or back, if there is one: the frame resets and the page shows in place.
  void TurnNext();
  void TurnPrevious();
  // The hover frame marks the test's thumbnail on its page.
  void HoverOver(TestId test) { (*this)[test.Page()].HoverOver(test.Row(), test.Variant()); }

 private:
  void TurnTo(int page);

  std::array<GalleryPage*, TestId::kPages> pages_;
  ProgramState& s_;
};

}  // namespace pb
