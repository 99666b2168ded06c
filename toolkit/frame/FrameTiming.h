// When one presented frame was begun, composed, handed over and presented, and what it cost.
#pragma once
#include <cstdint>

namespace pb {

// Monotonic times (MonotonicMs) of one presented frame.
struct FrameTiming {
  std::int64_t StartedMs = 0;       // the presenter began the frame
  std::int64_t ComposedMs = 0;      // every picture uploaded and placed
  std::int64_t HandedMs = 0;        // the frame handed to the presenter
  std::int64_t PresentedMs = 0;     // the presenter returned (after vertical sync)
  std::int64_t PictureUploads = 0;  // pictures this frame had to take up anew
  std::int64_t RedrawnPixels = 0;   // screen pixels drawn again for this frame
};

}  // namespace pb
