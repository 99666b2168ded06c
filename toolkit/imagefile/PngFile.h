// Lossless picture files: 24-bit RGB PNG encoding, writing and reading.
#pragma once
#include <string>
#include <vector>

#include "toolkit/raster/Bitmap.h"

namespace pb {

// The bitmap as the bytes of a 24-bit RGB PNG file, for writing to a stream. Returns false and
// sets error on failure.
bool EncodePng(const Bitmap& bitmap, std::vector<unsigned char>& png, std::string& error);

// Writes the bitmap to path as 24-bit RGB the careful way (WriteFileSafely): a failed write
// never leaves a partial file, and only a regular file or a new path is written.
bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error);

// Reads an 8-bit RGB or RGBA PNG (alpha ignored). Returns false and sets error on failure.
bool ReadPng(const std::string& path, Bitmap& bitmap, std::string& error);

}  // namespace pb
