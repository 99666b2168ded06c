// A registry recorded in a small text file, served read-only; it stands in for a machine's
// registry in tests of the EDID search.
//
// Format, one item a line (blank lines and lines starting with '#' are ignored):
//   refuse connections               every Connect fails
//   [SYSTEM\CurrentControlSet\...]   this key (created with its parents) takes the values below
//   NAME = sz: text                  a string value        (type 1)
//   NAME = expand_sz: text           an expandable string (type 2)
//   NAME = dword: 42 | 0x2A          a 32-bit number      (type 4)
//   NAME = multi_sz: one | two       a multi-string, strings separated by '|' (type 7)
//   NAME = hex: 00 ff 10             bytes in hex, binary (type 3)
//   NAME = hex(N): 00 ff             bytes in hex, of type code N
//   NAME = file: some/edid.bin       a file's bytes, binary; the path is relative to the recording
// Keys enumerate in the order they first appear.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "monitorinfo/TreeRegistry.h"

namespace pb {

class RecordedRegistry : public TreeRegistry {
 public:
  explicit RecordedRegistry(std::shared_ptr<const RegistryTree> tree, bool refuse = false);
  // Throws RegistryError naming the line when the text does not follow the format.
  static RecordedRegistry FromText(const std::string& text,
                                   const std::filesystem::path& baseDir = {});
  static RecordedRegistry FromFile(const std::filesystem::path& path);

  // What the search did with this connection, for tests to check.
  std::vector<std::string> ConnectTargets;
  int Releases = 0;

  void Release() override;

 protected:
  std::shared_ptr<const RegistryTree> LoadTree(const std::string& target) override;

 private:
  std::shared_ptr<const RegistryTree> recorded_;
  bool refuse_;
};

}  // namespace pb
