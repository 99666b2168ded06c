// Lazily decoded, cached pictures from the built-in assets.
#include "patterns/AssetPictures.h"

#include <array>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "assets/Asset.h"
#include "toolkit/imagefile/JpegFile.h"

namespace pb {

// Decoded once per run: assets never change while the program runs.
const Bitmap& AssetPicture(std::string_view name) {
  // The transparent comparator std::less<> lets find take the string_view directly, so a hit
  // builds no std::string. A std::map never moves its entries when others are added, so a
  // reference returned earlier stays good for the run.
  static std::map<std::string, Bitmap, std::less<>> cache;
  auto it = cache.find(name);
  // An empty bitmap from a failed load is stored too, so the next call finds it and neither
  // decodes nor reports again.
  if (it == cache.end())
    it = cache.emplace(std::string(name), LoadPicture(name, Asset(name))).first;
  return it->second;
}

Bitmap LoadPicture(std::string_view name, std::span<const unsigned char> bytes) {
  Bitmap picture;
  std::string error;
  if (bytes.empty())
    error = "it is not built into this program";
  else if (DecodeJpeg(bytes, picture, error))
    return picture;
  // Reached on both failures. A fresh bitmap is returned, so nothing a failed decode left in
  // picture gets out.
  std::cerr << "pixbrook: picture " << name << " cannot be shown: " << error << std::endl;
  return {};
}

const Bitmap& TestPhoto(int variant) {
  // clang-format off
  static constexpr std::array<std::string_view, 7> kNames = {
      "photos/photo1.jpg", "photos/photo2.jpg", "photos/photo3.jpg", "photos/photo4.jpg",
      "photos/photo5.jpg", "photos/photo6.jpg", "photos/photo7.jpg"};
  // clang-format on
  if (variant < 0 || variant >= int(kNames.size()))
    throw std::out_of_range("test photo variant must be 0 to 6");
  return AssetPicture(kNames[variant]);
}

}  // namespace pb
