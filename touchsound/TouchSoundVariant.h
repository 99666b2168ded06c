// The seven screens of family 25, numbered by their variant: six touch tests, then the
// speaker test.
#pragma once

namespace pb {

enum class TouchSoundVariant : int {
  Touch = 0,        // a disc where a finger lands; passes when it lifts
  FivePoint = 1,    // a disc under every finger; passes with five at once
  Pan = 2,          // drags the photograph; passes at an edge
  Zoom = 3,         // two fingers resize the surface; passes at 600 pixels wide
  Rotate = 4,       // two fingers turn the photograph; passes on the first turn
  PressAndTap = 5,  // one finger held, a second taps; passes on the tap
  Speaker = 6,      // the left, right and centre clips under the loudspeaker picture
};

// Family 25's variants are 0 to 6, as every test's are.
constexpr TouchSoundVariant TouchSoundVariantOf(int variant) {
  return static_cast<TouchSoundVariant>(variant);
}
constexpr bool IsTouchTest(TouchSoundVariant v) { return v != TouchSoundVariant::Speaker; }
// Variants below this one are touch tests.
constexpr int kTouchVariants = static_cast<int>(TouchSoundVariant::Speaker);

}  // namespace pb
