// The refresh-rate rows.
#include "monitorinfo/RefreshRates.h"

#include <cmath>
#include <cstdio>

namespace pb {

// Computes the refresh rate from the EDID's timing bytes and turns the EDID, mode and measured
// rates into panel rows. The number 0 stands for an unknown rate throughout: PreferredTimingHz
// returns it when there is no timing, RefreshRateRows shows it as "N/A", and Disagreement adds no
// note when either side is 0. Rates are formatted by Hz, which puts in the caller's decimal
// separator, except the mode's, which is a whole number.
double PreferredTimingHz(const EdidBuffer& e) {
  const int d = 54;  // the first 18-byte descriptor holds the preferred timing
  // Little-endian, in units of 10 kHz: bytes 02 3A give 0x3A02 = 14850, or 148.5 MHz.
  const long long clock10kHz = e[d] | e[d + 1] << 8;
  if (clock10kHz == 0) return 0;  // a display descriptor, not a timing
  // Active plus blanking pixels. The shared byte holds the upper four bits of both, active in its
  // high half: 80 18 71 gives 0x780 + 0x118 = 1920 + 280 = 2200. With 1125 total lines and 148.5
  // MHz the rate is 60 Hz.
  const long long hTotal =
      (e[d + 2] | (e[d + 4] & 0xF0) << 4) + (e[d + 3] | (e[d + 4] & 0x0F) << 8);
  const long long vTotal =
      (e[d + 5] | (e[d + 7] & 0xF0) << 4) + (e[d + 6] | (e[d + 7] & 0x0F) << 8);
  // A zero total would make the division below meaningless, so it counts as no timing.
  if (hTotal == 0 || vTotal == 0) return 0;
  // An interlaced timing's lines are one field's: this is then its field rate.
  return clock10kHz * 10000.0 / double(hTotal * vTotal);
}

namespace {

std::string Hz(double hz, int decimals, const std::string& separator) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, hz);
  std::string s = text;
  if (std::size_t dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, separator);
  return s + " Hz";
}

// " (1.2% off the mode's)" when rate and reference disagree by more than 0.5%.
std::string Disagreement(double rate, double reference, const char* whose) {
  // The limit is relative to the reference: at 60 Hz it is 0.3 Hz, so 59.94 passes without a note
  // while 59 gets "1.7% off".
  if (rate <= 0 || reference <= 0 || std::abs(rate - reference) <= reference * 0.005) return "";
  char text[48];
  std::snprintf(text, sizeof text, " (%.1f%% off the %s)",
                100 * std::abs(rate - reference) / reference, whose);
  return text;
}

// A number is shown in the Measured state alone; the other states return their text before m.Hz is
// read. The comparison is with the mode's rate, not the EDID's.
std::string MeasuredText(const MeasuredRate& m, int modeHz, const std::string& separator) {
  switch (m.Is) {
    case MeasuredRate::State::NotMeasured: return "N/A";
    case MeasuredRate::State::NotSynchronised: return "not synchronised";
    case MeasuredRate::State::Measuring: return "measuring";
    case MeasuredRate::State::Measured: break;
  }
  return Hz(m.Hz, 3, separator) + Disagreement(m.Hz, modeHz, "mode's");
}

}  // namespace

InfoRows RefreshRateRows(double edidHz, int modeHz, std::optional<MeasuredRate> measured,
                         const std::string& separator) {
  InfoRows rows;
  rows.push_back({kEdidRateCaption, edidHz > 0 ? Hz(edidHz, 3, separator) : "N/A"});
  rows.push_back({kModeRateCaption, modeHz > 0 ? std::to_string(modeHz) + " Hz" +
                                                     Disagreement(modeHz, edidHz, "EDID's")
                                               : "N/A"});
  // Without a measured value the row is left out altogether, while a value in state NotMeasured
  // still gives a row reading "N/A".
  if (measured) rows.push_back({kMeasuredRateCaption, MeasuredText(*measured, modeHz, separator)});
  return rows;
}

}  // namespace pb
