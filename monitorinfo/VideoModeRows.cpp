// The information panel's six rows about the current video mode.
#include "monitorinfo/VideoModeRows.h"

#include <array>
#include <cstdlib>
#include <numeric>

#include "monitorinfo/NumberText.h"

namespace pb {

// Builds the video mode rows from the display facts and the screen size. Values are filled in the
// same order as kVideoModeCaptions and paired with it by index, so a change to one order needs the
// same change in the other. ReduceAspectRatio supplies the screen format.
std::pair<int, int> ReduceAspectRatio(int screenWidth, int screenHeight) {
  // A positive width also keeps the divisor at 1 or more; with both sizes 0 the gcd would be 0.
  if (screenWidth <= 0) return {screenWidth, screenHeight};
  // For 1366 x 768 the divisor is 2, giving 683 : 384. A negative height keeps its sign in the
  // result.
  int divisor = std::gcd(screenWidth, std::abs(screenHeight));
  return {screenWidth / divisor, screenHeight / divisor};
}

InfoRows VideoModeRows(const DisplayFacts& facts, int screenWidth, int screenHeight,
                       const std::string& decimalSeparator) {
  std::array<std::string, kVideoModeRowCount> values;
  // These values stay when the facts are unavailable; otherwise all six are replaced together.
  values.fill("N/A");
  if (facts.Available) {
    auto [w, h] = ReduceAspectRatio(screenWidth, screenHeight);
    // One logical DPI figure serves for both directions. In the rows below, a refresh rate of 0 or
    // 1 reads "Default", as Windows uses these for the hardware's default rate.
    std::string dpi = std::to_string(facts.LogicalDpi);
    // clang-format off
    values = {
        std::to_string(screenWidth) + " x " + std::to_string(screenHeight) + " pixels",
        std::to_string(facts.BitsPerPixel),
        facts.RefreshHz > 1 ? std::to_string(facts.RefreshHz) + " Hertz" : "Default",
        dpi + " x " + dpi + " DPI",
        FixedTwoDecimals(facts.PixelAspectX, facts.PixelAspectY, decimalSeparator),
        std::to_string(w) + " : " + std::to_string(h),
    };
    // clang-format on
  }
  InfoRows rows;
  for (int k = 0; k < kVideoModeRowCount; ++k) rows.push_back({kVideoModeCaptions[k], values[k]});
  return rows;
}

}  // namespace pb
