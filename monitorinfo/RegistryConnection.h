// A read-only connection to a machine's registry hive, whatever stands behind it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pb {

// Registry value types by their numeric codes; any other code may occur too.
namespace RegistryType {
constexpr std::uint32_t String = 1;
constexpr std::uint32_t ExpandString = 2;
constexpr std::uint32_t Binary = 3;
constexpr std::uint32_t DWord = 4;
constexpr std::uint32_t MultiString = 7;
}  // namespace RegistryType

// A value as stored: its type code and its bytes (text types hold UTF-16LE code units).
struct RegistryValue {
  std::uint32_t Type = RegistryType::Binary;
  std::vector<std::uint8_t> Data;
};

// Values as the registry stores text: UTF-16LE, each string zero-terminated, and a
// multi-string closed by one more zero.
RegistryValue MakeStringValue(std::uint32_t type, const std::string& text);
RegistryValue MakeMultiStringValue(const std::vector<std::string>& strings);

// Paths are backslash-separated and relative to the connected hive; names compare without
// regard to letter case. At most one key is open (the current key) at a time.
class RegistryConnection {
 public:
  virtual ~RegistryConnection() = default;
  // Connects to the hive of a target such as "\\127.0.0.1"; false when refused.
  virtual bool Connect(const std::string& target) = 0;
  // Opens a key for reading and makes it current; on failure there is no current key.
  virtual bool OpenKeyReadOnly(const std::string& path) = 0;
  // Names of the current key's subkeys in enumeration order (none without a current key).
  virtual std::vector<std::string> GetKeyNames() = 0;
  virtual bool KeyExists(const std::string& path) = 0;
  // A value of the current key; nothing when it or the current key is missing.
  virtual std::optional<RegistryValue> QueryValue(const std::string& name) = 0;
  virtual void CloseKey() = 0;
  // Closes any current key and drops the connection.
  virtual void Release() = 0;
};

// Fills `list` with the strings of a multi-string value of the current key, in stored order,
// up to the first empty string or the end of the data; a missing value or one of another
// type leaves the list empty.
void ReadMultiString(const std::string& name, std::vector<std::string>& list,
                     RegistryConnection& registry);

// Copies a binary value of the current key to the start of `buffer`, at most buffer.size()
// bytes; a longer value contributes its first buffer.size() bytes. A missing value reads
// nothing. Throws RegistryError for string, expandable-string and 32-bit number types.
// Returns the number of bytes copied.
std::size_t ReadBinaryData(const std::string& name, std::span<std::uint8_t> buffer,
                           RegistryConnection& registry);

}  // namespace pb
