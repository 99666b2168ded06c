// The block the monitor search fills and the decoding reads.
#include "monitorinfo/EdidBuffer.h"

#include <algorithm>

namespace pb {

EdidBuffer MakeEdidBuffer(std::span<const std::uint8_t> bytes) {
  EdidBuffer buffer{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
  return buffer;
}

}  // namespace pb
