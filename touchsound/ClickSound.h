// The click of the user interface: the tool-bar and panel buttons ask for it when the sound
// effects are on.
#pragma once

namespace pb {

class ClickSound {
 public:
  virtual ~ClickSound() = default;
  // Starts the click and returns at once; a click that cannot play is silent.
  virtual void PlayClick() = 0;
};

}  // namespace pb
