// The asset files built into the program: pictures and sounds, found by their path under assets/.
#pragma once
#include <span>
#include <string_view>

namespace pb {

// The bytes of the asset at name (for example "photos/photo1.jpg"); empty when there is none.
std::span<const unsigned char> Asset(std::string_view name);

}  // namespace pb
