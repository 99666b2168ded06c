// The block the monitor search fills and the decoding reads: 257 bytes, of which the first
// 128 (the EDID base block) are decoded.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace pb {

constexpr std::size_t kEdidBufferSize = 257;
constexpr std::size_t kEdidBaseBlockSize = 128;

using EdidBuffer = std::array<std::uint8_t, kEdidBufferSize>;

// The first kEdidBufferSize bytes of `bytes`, the rest zero.
EdidBuffer MakeEdidBuffer(std::span<const std::uint8_t> bytes);

}  // namespace pb
