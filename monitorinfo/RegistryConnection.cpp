// The two value reads that every registry backend shares.
#include "monitorinfo/RegistryConnection.h"

#include <algorithm>

#include "monitorinfo/RegistryError.h"
#include "monitorinfo/TextCodec.h"

namespace pb {

namespace {

// Converts between UTF-8 strings and the little-endian UTF-16 bytes that registry values hold, and
// reads typed values through QueryValue alone, so the readers work with every backend. Both
// readers look in the connection's current key, which the caller must have opened first. A missing
// value counts as empty; ReadBinaryData alone treats certain types as an error.
void AppendUnits(std::vector<std::uint8_t>& data, const std::u16string& units) {
  for (char16_t u : units) {
    data.push_back(static_cast<std::uint8_t>(u & 0xFF));
    data.push_back(static_cast<std::uint8_t>(u >> 8));
  }
}

}  // namespace

// The terminator is part of the stored data: "A" becomes the four bytes 41 00 00 00.
RegistryValue MakeStringValue(std::uint32_t type, const std::string& text) {
  RegistryValue value{type, {}};
  AppendUnits(value.Data, Utf8ToUtf16(text) + u'\0');
  return value;
}

RegistryValue MakeMultiStringValue(const std::vector<std::string>& strings) {
  RegistryValue value{RegistryType::MultiString, {}};
  for (const std::string& s : strings) AppendUnits(value.Data, Utf8ToUtf16(s) + u'\0');
  AppendUnits(value.Data, u"\0");
  return value;
}

void ReadMultiString(const std::string& name, std::vector<std::string>& list,
                     RegistryConnection& registry) {
  // Cleared before the lookup, so strings from an earlier call don't survive a missing value or a
  // wrong type.
  list.clear();
  std::optional<RegistryValue> value = registry.QueryValue(name);
  if (!value || value->Type != RegistryType::MultiString) return;
  const std::vector<std::uint8_t>& data = value->Data;
  // An odd last byte is dropped: five bytes make two units.
  std::u16string units(data.size() / 2, u'\0');
  for (size_t k = 0; k < units.size(); ++k)
    units[k] = static_cast<char16_t>(data[2 * k] | (data[2 * k + 1] << 8));
  // A last string without its terminator still ends at the end of the data.
  for (size_t start = 0; start < units.size();) {
    // Without a further zero, find returns npos and min turns it into the end of the data. For the
    // units A B 0 C the passes yield "AB" from 0 to 2, then "C" from 3 to 4.
    size_t end = std::min(units.find(u'\0', start), units.size());
    if (end == start) return;
    list.push_back(Utf16ToUtf8(std::u16string_view(units).substr(start, end - start)));
    start = end + 1;
  }
}

std::size_t ReadBinaryData(const std::string& name, std::span<std::uint8_t> buffer,
                           RegistryConnection& registry) {
  std::optional<RegistryValue> value = registry.QueryValue(name);
  if (!value) return 0;
  // Binary, multi-string and unlisted type codes pass and are copied as raw bytes.
  if (value->Type == RegistryType::String || value->Type == RegistryType::ExpandString ||
      value->Type == RegistryType::DWord)
    throw RegistryError("Invalid data type for '" + name + "'");
  // A shorter value leaves the rest of the buffer untouched: 128 bytes read into a 256-byte buffer
  // change its first half and return 128.
  std::size_t count = std::min(value->Data.size(), buffer.size());
  std::copy_n(value->Data.begin(), count, buffer.begin());
  return count;
}

}  // namespace pb
