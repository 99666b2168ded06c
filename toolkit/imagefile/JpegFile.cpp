// JPEG decoding through libjpeg(-turbo), with an error manager that returns instead of exiting.
#include "toolkit/imagefile/JpegFile.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <utility>

#include <jpeglib.h>

namespace pb {

namespace {

// Larger pictures are refused before any pixel memory is taken for them.
constexpr unsigned kMaxSide = 16384;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg's default handler ends the process; jump back to the decode instead.
[[noreturn]] void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Level -1 is a warning about damaged data (a truncated file, a bad Huffman code).
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnError(info);
}

// Bitmap words are 0x00RRGGBB: on a little-endian machine their bytes are B, G, R, X.
constexpr J_COLOR_SPACE kWordOrder =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// All libjpeg calls live here. Nothing in this frame has a destructor, so the longjmp back to
// the setjmp skips none; out is the caller's, and only complete on success.
bool RunDecode(jpeg_decompress_struct& info, ErrorManager& errors,
               std::span<const unsigned char> data, Bitmap& out) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width > kMaxSide || info.image_height > kMaxSide) {
    std::snprintf(errors.message, sizeof errors.message, "picture of %ux%u is too large",
                  info.image_width, info.image_height);
    return false;
  }
  info.out_color_space = kWordOrder;
  jpeg_start_decompress(&info);
  // Every row is written below: no fill first.
  out.Allocate(int(info.output_width), int(info.output_height));
  while (info.output_scanline < info.output_height) {
    std::uint32_t* words = out.Row(int(info.output_scanline));
    JSAMPROW row = reinterpret_cast<JSAMPROW>(words);
    jpeg_read_scanlines(&info, &row, 1);
    // libjpeg sets the unused byte to 0xFF; bitmaps keep it zero.
    for (int x = 0; x < out.Width(); ++x) words[x] &= 0xFFFFFF;
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

bool DecodeJpeg(std::span<const unsigned char> data, Bitmap& bitmap, std::string& error) {
  if (data.empty()) {
    error = "no JPEG data";
    return false;
  }
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  Bitmap decoded;
  bool ok = false;
  try {
    ok = RunDecode(info, errors, data, decoded);
  } catch (const std::bad_alloc&) {
    std::snprintf(errors.message, sizeof errors.message, "not enough memory for the picture");
  }
  jpeg_destroy_decompress(&info);
  if (!ok) {
    error = errors.message;
    return false;
  }
  bitmap = std::move(decoded);
  return true;
}

}  // namespace pb
