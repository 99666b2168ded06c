// The names of the 168 thumbnail controls by family and variant, and the reverse look-up.
#pragma once
#include <optional>
#include <string>
#include <utility>

namespace pb {

// The control name of the thumbnail of (family 2..25, variant 0..6); nullptr outside.
const char* ThumbnailName(int family, int variant);
// (family, variant) of the thumbnail named so.
std::optional<std::pair<int, int>> ThumbnailTest(const std::string& name);

}  // namespace pb
