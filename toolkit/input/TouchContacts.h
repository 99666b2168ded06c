// Gathers single-contact changes (one finger down, moved or lifted) into whole frames: every
// contact currently on the screen, in the order it touched down.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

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
  // nowMs is the change's time, for the rule of DropLost.
  bool Change(const TouchContact& change, TouchFrame& frame, std::int64_t nowMs = 0);

  // Drops the contacts for which stillThere returns false (their device went away), without an
  // Up frame.
  void Prune(const std::function<bool(const TouchContact&)>& stillThere);

  // How long a contact may rest without a move or a lift before its lift counts as lost.
  static constexpr std::int64_t kLostAfterMs = 10000;

  // A lift that never came would hold its contact (and the first slot) for ever. When any
  // contact has rested longer than kLostAfterMs at nowMs, or held returns false for one (the
  // system no longer holds it: its device was reset), every contact is dropped and frame is
  // the empty frame that tells the program so. False, and no frame, otherwise.
  bool DropLost(std::int64_t nowMs, const std::function<bool(const TouchContact&)>& held,
                TouchFrame& frame);

  // Drops every contact (the window lost the focus, so their lifts will not come); frame is
  // the empty frame that tells the program so. False, and no frame, when none was held.
  bool DropAll(TouchFrame& frame);

  const std::vector<TouchContact>& Current() const { return contacts_; }

 private:
  std::vector<TouchContact> contacts_;
  std::vector<std::int64_t> changedMs_;  // when each contact last changed
};

}  // namespace pb
