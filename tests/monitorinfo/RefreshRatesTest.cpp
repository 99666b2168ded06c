// The refresh rate from the EDID's preferred timing, beside the mode's and the measured rate.
#include "monitorinfo/RefreshRates.h"

#include <gtest/gtest.h>

namespace pb {
namespace {

// A block whose first descriptor is a timing with that pixel clock (10 kHz units), active
// and blanking pixels and lines.
EdidBuffer WithTiming(int clock, int hActive, int hBlank, int vActive, int vBlank) {
  EdidBuffer e{};
  const int d = 54;
  e[d] = clock & 0xFF, e[d + 1] = clock >> 8;
  e[d + 2] = hActive & 0xFF, e[d + 3] = hBlank & 0xFF;
  e[d + 4] = (hActive >> 8) << 4 | hBlank >> 8;
  e[d + 5] = vActive & 0xFF, e[d + 6] = vBlank & 0xFF;
  e[d + 7] = (vActive >> 8) << 4 | vBlank >> 8;
  return e;
}

TEST(RefreshRates, PreferredTimingIsPixelClockOverTotalPixels) {
  struct Case {
    int clock, hActive, hBlank, vActive, vBlank;
    double hz;
  } cases[] = {
      {14850, 1920, 280, 1080, 45, 60.0},      // 1080p60
      {14835, 1920, 280, 1080, 45, 59.93939},  // the same clock at 1000/1001
      {13850, 1920, 160, 1080, 31, 59.93388},  // reduced blanking
      {59400, 3840, 560, 2160, 90, 60.0},      // 2160p60: totals past 12 bits' 8
      {32500, 2560, 160, 1440, 41, 80.67879},  // an odd clock
      {7425, 1920, 280, 540, 22, 60.05338},    // 1080i: a field's lines, the field rate
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PreferredTimingHz(WithTiming(c.clock, c.hActive, c.hBlank, c.vActive, c.vBlank)),
                c.hz, 1e-4)
        << c.clock;
  EXPECT_EQ(PreferredTimingHz(EdidBuffer{}), 0);  // a display descriptor first: no timing
}

TEST(RefreshRates, RowsPointOutMoreThanHalfAPercent) {
  using S = MeasuredRate::State;
  struct Case {
    double edid;
    int mode;
    std::optional<MeasuredRate> measured;
    std::vector<std::string> values;
  } cases[] = {
      {59.951, 60, std::nullopt, {"59.951 Hz", "60 Hz"}},
      {59.951, 60, MeasuredRate{S::Measured, 59.9503}, {"59.951 Hz", "60 Hz", "59.950 Hz"}},
      {143.981,
       144,
       MeasuredRate{S::Measured, 120.0},
       {"143.981 Hz", "144 Hz", "120.000 Hz (16.7% off the mode's)"}},
      {60.0,
       75,
       MeasuredRate{S::Measuring},
       {"60.000 Hz", "75 Hz (25.0% off the EDID's)", "measuring"}},
      {60.0, 60, MeasuredRate{S::Measured, 60.29}, {"60.000 Hz", "60 Hz", "60.290 Hz"}},
      {60.0,
       60,
       MeasuredRate{S::Measured, 60.31},
       {"60.000 Hz", "60 Hz", "60.310 Hz (0.5% off the mode's)"}},
      {0, 0, MeasuredRate{S::NotSynchronised}, {"N/A", "N/A", "not synchronised"}},
      {0, 60, MeasuredRate{}, {"N/A", "60 Hz", "N/A"}},
  };
  for (const Case& c : cases) {
    InfoRows rows = RefreshRateRows(c.edid, c.mode, c.measured, ".");
    ASSERT_EQ(rows.size(), c.values.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Value, c.values[i]) << c.edid;
    EXPECT_EQ(rows[0].Caption, "EDID refresh rate");
    EXPECT_EQ(rows[1].Caption, "Mode refresh rate");
  }
  EXPECT_EQ(RefreshRateRows(59.951, 60, std::nullopt, ",")[0].Value, "59,951 Hz");
}

}  // namespace
}  // namespace pb
