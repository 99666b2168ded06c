// Gathers single-contact changes (one finger down, moved or lifted) into whole frames: every
// contact currently on the screen, in the order it touched down.
#pragma once
#include <functional>

#include "toolkit/input/TouchFrame.h"

namespace pb {

// A position normalised to the window (0..1; systems report values slightly outside) in
// hundredths of a pixel of a side of the given size. Values far outside are held to one
// screen beyond either edge; a value that is not a number counts as 0.
int ToHundredths(float normalised, int pixels);

class TouchContacts {
 public:
  // Applies one contact's change and returns the frame it makes. A lifted contact appears
  // once with its Up state and leaves the list before the next frame. False (and no frame)
  // for the lift or move of a contact that is not known and for a state change that adds
  // nothing (a second touch-down of a known contact counts as a move).
  bool Change(const TouchContact& change, TouchFrame& frame);

  // Drops the contacts for which stillThere returns false (their device went away or the
  // system forgot them), without an Up frame.
  void Prune(const std::function<bool(const TouchContact&)>& stillThere);

  const std::vector<TouchContact>& Current() const { return contacts_; }

 private:
  std::vector<TouchContact> contacts_;
};

}  // namespace pb
