// The refresh rate three ways: exactly from the EDID's preferred timing (pixel clock over total
// pixels), the video mode's nominal rate, and the rate measured on presented frames; with a
// note where they disagree by more than half a percent.
#pragma once
#include <optional>
#include <string>

#include "monitorinfo/EdidBuffer.h"
#include "monitorinfo/InfoRow.h"

namespace pb {

inline constexpr const char* kEdidRateCaption = "EDID refresh rate";
inline constexpr const char* kModeRateCaption = "Mode refresh rate";
inline constexpr const char* kMeasuredRateCaption = "Measured refresh rate";

// The preferred timing's refresh rate in Hz (an interlaced timing's field rate), or 0 when the
// block's first descriptor is no timing.
double PreferredTimingHz(const EdidBuffer& edid);

// What is known of the measured rate.
struct MeasuredRate {
  enum class State { NotMeasured, NotSynchronised, Measuring, Measured };
  State Is = State::NotMeasured;
  double Hz = 0;
};

// Rows for the EDID's rate (0: none), the mode's (0: unknown) and, when given, the measured
// one. A rate more than 0.5% away from the EDID's (the mode's) or, for the measured one, from
// the mode's says so in its value.
InfoRows RefreshRateRows(double edidHz, int modeHz, std::optional<MeasuredRate> measured,
                         const std::string& decimalSeparator);

}  // namespace pb
