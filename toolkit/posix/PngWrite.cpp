// PNG files written the careful way: encoded in memory, then put in place by WriteFileSafely.
#include "toolkit/base/SafeFile.h"
#include "toolkit/imagefile/PngFile.h"

namespace pb {

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error) {
  std::vector<std::uint8_t> png;
  if (!EncodePng(bitmap, png, error)) {
    error = "cannot write " + path + ": " + error;
    return false;
  }
  error = WriteFileSafely(path, png.data(), png.size());
  return error.empty();
}

}  // namespace pb
