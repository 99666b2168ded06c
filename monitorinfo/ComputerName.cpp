// The local computer's name, as the monitor search addresses its registry.
#include "monitorinfo/ComputerName.h"

#ifdef _WIN32
#include <windows.h>

#include "monitorinfo/TextCodec.h"
#else
#include <unistd.h>

#include <cstring>
#endif

namespace pb {

namespace {
constexpr unsigned kNameRoom = 16;  // 15 characters and the terminating zero
}

#ifdef _WIN32
std::string GetComputerNameText() {
  wchar_t name[kNameRoom];
  DWORD size = kNameRoom;
  if (!GetComputerNameW(name, &size)) return "";
  std::u16string units(reinterpret_cast<const char16_t*>(name), size);
  return Utf16ToUtf8(units);
}
#else
std::string GetComputerNameText() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  std::size_t length = std::strlen(name);
  return length < kNameRoom ? std::string(name, length) : std::string();
}
#endif

}  // namespace pb
