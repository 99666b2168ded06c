// Contact slots of the kernel's touch devices (Linux): the multi-touch slot axis of the event
// device where it can be read, else the axes advertised in sysfs.
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "toolkit/base/System.h"

namespace pb {

namespace {

namespace fs = std::filesystem;

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// A sysfs bitmap: hexadecimal words, most significant first, each as wide as a long.
bool HasBit(const fs::path& file, int bit) {
  std::istringstream words(FirstLine(file));
  std::vector<unsigned long long> list;
  std::string word;
  while (words >> word) list.push_back(std::stoull(word, nullptr, 16));
  const int width = int(sizeof(long)) * 8, index = bit / width;
  if (index >= int(list.size())) return false;
  return (list[list.size() - 1 - index] >> (bit % width)) & 1;
}

// Slots from the event device itself; 0 when it cannot be read.
int SlotsFromDevice(const fs::path& node) {
  int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  input_absinfo info{};
  const bool ok = ::ioctl(fd, EVIOCGABS(ABS_MT_SLOT), &info) == 0;
  ::close(fd);
  return ok ? std::max(info.maximum - info.minimum + 1, 1) : 0;
}

int SlotsOf(const fs::path& sysDevice, const fs::path& node) {
  const fs::path caps = sysDevice / "capabilities" / "abs";
  const bool slotted = HasBit(caps, ABS_MT_SLOT);
  if (slotted)
    if (int n = SlotsFromDevice(node)) return n;
  return slotted || HasBit(caps, ABS_MT_POSITION_X) ? 2 : 1;
}

bool IsDirectTouch(const fs::path& sysDevice) {
  const fs::path caps = sysDevice / "capabilities" / "abs";
  return HasBit(sysDevice / "properties", INPUT_PROP_DIRECT) &&
         (HasBit(caps, ABS_MT_POSITION_X) || HasBit(caps, ABS_X));
}

}  // namespace

int TouchContactSlots(const std::string& name, const std::string& sysRoot,
                      const std::string& devRoot) {
  int byName = 0, direct = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(sysRoot, ec)) {
    const std::string node = entry.path().filename().string();
    if (node.rfind("event", 0) != 0) continue;
    const fs::path device = entry.path() / "device";
    try {
      const bool named = !name.empty() && FirstLine(device / "name") == name;
      if (!named && !IsDirectTouch(device)) continue;
      const int slots = SlotsOf(device, fs::path(devRoot) / node);
      int& best = named ? byName : direct;
      best = std::max(best, slots);
    } catch (const std::exception&) {  // an unreadable or malformed entry counts as none
    }
  }
  return byName ? byName : direct;
}

}  // namespace pb
