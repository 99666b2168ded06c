// A registry recorded in a small text file, served read-only.
#include "tests/support/RecordedRegistry.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "monitorinfo/RegistryError.h"

namespace pb {

namespace {

// Turns a line-based text recording into a RegistryTree and hands that one tree to each connection
// that is not refused. FromFile reads the text and passes on the file's folder; FromText walks the
// lines, remembers the current key and gives what follows '=' to ParseValue, which picks a decoder
// by the type word. The parsing helpers only return false on bad input, and FromText turns that
// into a RegistryError with the line number. The tree is complete before it is shared as const, so
// connections only read it.
std::string Trim(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Keeps empty parts: "a||b" gives "a", "", "b". An empty string gives no parts at all.
std::vector<std::string> SplitOn(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(Trim(part));
  // getline yields nothing after a final separator, so "a|" would lose its empty last part without
  // this.
  if (!s.empty() && s.back() == separator) parts.push_back("");
  return parts;
}

bool ParseNumber(const std::string& text, int base, unsigned long long max,
                 unsigned long long& out) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    out = std::stoull(text, &used, base);
  } catch (const std::exception&) {
    return false;
  }
  // stoull stops quietly at the first bad character, so "12ab" uses 2 of 4 and is refused. It also
  // accepts signs and would wrap "-1" to a huge value.
  return used == text.size() && out <= max && text[0] != '-' && text[0] != '+';
}

bool HexBytes(const std::string& text, std::vector<std::uint8_t>& data) {
  std::string spaced = text;
  for (char& c : spaced)
    if (c == ',') c = ' ';
  std::stringstream in(spaced);
  for (std::string word; in >> word;) {
    unsigned long long byte;
    // The two-digit limit makes "00ff" an error instead of one number; bytes need a space or comma
    // between them.
    if (word.size() > 2 || !ParseNumber(word, 16, 255, byte)) return false;
    data.push_back(static_cast<std::uint8_t>(byte));
  }
  return true;
}

bool FileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Parses "type: data"; false when the type is unknown or the data does not fit it.
bool ParseValue(const std::string& spec, const std::filesystem::path& baseDir,
                RegistryValue& value) {
  // Only the first colon separates, so "sz: a:b" keeps the text "a:b".
  size_t colon = spec.find(':');
  if (colon == std::string::npos) return false;
  std::string type = Trim(spec.substr(0, colon));
  std::string text = Trim(spec.substr(colon + 1));
  unsigned long long number = 0;
  if (type == "sz" || type == "expand_sz") {
    value = MakeStringValue(type == "sz" ? RegistryType::String : RegistryType::ExpandString, text);
    return true;
  }
  if (type == "dword") {
    bool hex = text.starts_with("0x") || text.starts_with("0X");
    // "0x2A" is read as "2A" in base 16, giving 42; 4294967296 is one past the maximum and fails.
    if (!ParseNumber(hex ? text.substr(2) : text, hex ? 16 : 10, 0xFFFFFFFFull, number))
      return false;
    value.Type = RegistryType::DWord;
    // Least significant byte first: 0x01020304 is stored as 04 03 02 01.
    for (int k = 0; k < 4; ++k) value.Data.push_back(static_cast<std::uint8_t>(number >> (8 * k)));
    return true;
  }
  if (type == "multi_sz") {
    value = MakeMultiStringValue(text.empty() ? std::vector<std::string>{} : SplitOn(text, '|'));
    return true;
  }
  // Neither "file" nor "hex" sets Type, so both rely on the one a new RegistryValue starts with.
  if (type == "file") return FileBytes(baseDir / text, value.Data);
  if (type == "hex") return HexBytes(text, value.Data);
  // Both affix tests together guarantee at least five characters, so size() - 5 cannot wrap.
  // "hex(7)" yields "7"; "hex()" yields an empty number and is refused.
  if (type.starts_with("hex(") && type.ends_with(")") &&
      ParseNumber(type.substr(4, type.size() - 5), 10, 0xFFFFFFFFull, number)) {
    value.Type = static_cast<std::uint32_t>(number);
    return HexBytes(text, value.Data);
  }
  return false;
}

}  // namespace

RecordedRegistry::RecordedRegistry(std::shared_ptr<const RegistryTree> tree, bool refuse)
    : recorded_(std::move(tree)), refuse_(refuse) {}

RecordedRegistry RecordedRegistry::FromText(const std::string& text,
                                            const std::filesystem::path& baseDir) {
  auto tree = std::make_shared<RegistryTree>();
  RegistryTree::Key* key = nullptr;
  bool refuse = false;
  std::stringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before any line is skipped, so the number in an error matches the file.
    ++number;
    // Also drops the '\r' of Windows line ends, which would otherwise hide the closing ']' of a
    // key.
    line = Trim(line);
    auto fail = [&](const std::string& why) {
      return RegistryError("recorded registry, line " + std::to_string(number) + ": " + why);
    };
    if (line.empty() || line[0] == '#') continue;
    if (line == "refuse connections") {
      refuse = true;
      continue;
    }
    if (line.front() == '[' && line.back() == ']') {
      key = &tree->AddKey(line.substr(1, line.size() - 2));
      continue;
    }
    // The first '=' ends the name, so the data may contain more of them.
    size_t equals = line.find('=');
    if (equals == std::string::npos) throw fail("expected [key] or NAME = type: data");
    if (!key) throw fail("a value before any [key]");
    RegistryValue value;
    if (!ParseValue(line.substr(equals + 1), baseDir, value)) throw fail("bad value");
    key->SetValue(Trim(line.substr(0, equals)), std::move(value));
  }
  return RecordedRegistry(std::move(tree), refuse);
}

RecordedRegistry RecordedRegistry::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RegistryError("cannot read recorded registry " + path.string());
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromText(text, path.parent_path());
}

void RecordedRegistry::Release() {
  ++Releases;
  TreeRegistry::Release();
}

// The target is logged before the refusal is decided, so refused attempts appear in ConnectTargets
// too.
std::shared_ptr<const RegistryTree> RecordedRegistry::LoadTree(const std::string& target) {
  ConnectTargets.push_back(target);
  return refuse_ ? nullptr : recorded_;
}

}  // namespace pb
