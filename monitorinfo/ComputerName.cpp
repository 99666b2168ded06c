// The local computer's name, as the monitor search addresses its registry.
#include "monitorinfo/ComputerName.h"

#include "toolkit/base/System.h"

namespace pb {

namespace {
constexpr std::size_t kNameRoom = 16;  // 15 characters and the terminating zero
}

std::string GetComputerNameText() {
  std::string name = HostName();
  return name.size() < kNameRoom ? name : std::string();
}

}  // namespace pb
