// PNG writing and reading through libpng's simplified API.
#include "toolkit/imagefile/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pb {

namespace {

// Turns bitmaps into PNG bytes in memory and PNG files back into bitmaps, going through a packed
// buffer of three bytes per pixel. Encoding unpacks each word as red, green, blue, so 0x112233
// becomes 0x11, 0x22, 0x33, and hands libpng that buffer with a matching description. Reading
// packs such a buffer into words again and touches the caller's bitmap only once decoding has
// succeeded.
std::vector<unsigned char> RgbBytes(const Bitmap& bitmap) {
  std::vector<unsigned char> rgb(std::size_t(bitmap.Width()) * bitmap.Height() * 3);
  std::size_t k = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      std::uint32_t p = bitmap.Row(y)[x];
      rgb[k++] = (p >> 16) & 0xFF;
      rgb[k++] = (p >> 8) & 0xFF;
      rgb[k++] = p & 0xFF;
    }
  return rgb;
}

png_image RgbImage(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  image.format = PNG_FORMAT_RGB;
  return image;
}

}  // namespace

// Runs libpng twice over the same pixels, first for the size and then for the bytes. The stride of
// 0 means rows without padding, as RgbBytes lays them out.
bool EncodePng(const Bitmap& bitmap, std::vector<unsigned char>& png, std::string& error) {
  std::vector<unsigned char> rgb = RgbBytes(bitmap);
  png_image image = RgbImage(bitmap);
  png_alloc_size_t size = 0;
  bool ok = png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr) != 0;
  if (ok) {
    png.resize(size);
    ok = png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    // The write sets size to the bytes produced, so the vector ends with the file.
    png.resize(size);
  }
  if (!ok) error = std::string("cannot encode the PNG: ") + image.message;
  png_image_free(&image);
  return ok;
}

bool ReadPng(const std::string& path, Bitmap& bitmap, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path + ": " + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  // The buffer size follows from the format, which must be set before this.
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  bitmap.Resize(int(image.width), int(image.height));
  std::size_t k = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x, k += 3)
      bitmap.Row(y)[x] = (std::uint32_t(rgb[k]) << 16) | (rgb[k + 1] << 8) | rgb[k + 2];
  return true;
}

}  // namespace pb
