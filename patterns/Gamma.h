// The gamma values of the gamma test and the grey level each one shows at half brightness.
#pragma once
#include <array>
#include <cstdint>

namespace pb {

constexpr int kGammaCount = 19;

// Label texts and, read as decimal numbers, the gammas of the patches, top to bottom.
// clang-format off
inline constexpr std::array<const char*, kGammaCount> GammaValues = {
    "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2.0", "2.1",
    "2.2", "2.3", "2.4", "2.5", "2.6", "2.7", "2.8", "2.9", "3.0"};
// clang-format on

using GammaLevelTable = std::array<std::uint16_t, kGammaCount>;

// Entry i is the level nearest 255 x 0.5^(1 / gamma i): the level a display of that gamma
// shows at half its light output.
GammaLevelTable ComputeGammaLevels();

// The table computed once, for drawing.
const GammaLevelTable& GammaLevels();

}  // namespace pb
