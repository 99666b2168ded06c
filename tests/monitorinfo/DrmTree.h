// A throw-away /sys/class/drm look-alike for the tests of the DRM connectors.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/monitorinfo/TestEdid.h"

namespace pb::test {

namespace fs = std::filesystem;

// A throw-away /sys/class/drm look-alike.
class DrmTree {
 public:
  DrmTree() : root_(fs::temp_directory_path() / ("pixbrook-drm-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "card0");
    fs::create_directories(root_ / "renderD128");
    std::ofstream(root_ / "version") << "drm 1.1.0\n";
  }
  ~DrmTree() { fs::remove_all(root_); }

  void Connector(const std::string& name, const std::string& status,
                 const std::vector<std::uint8_t>& edid) {
    fs::create_directories(root_ / name);
    std::ofstream(root_ / name / "status") << status << "\n";
    std::ofstream(root_ / name / "enabled")
        << (status == "connected" ? "enabled" : "disabled") << "\n";
    std::ofstream(root_ / name / "edid", std::ios::binary)
        .write(reinterpret_cast<const char*>(edid.data()), std::streamsize(edid.size()));
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

// An EDID block with a maker, product code and monitor name, padded to size.
inline std::vector<std::uint8_t> Edid(const char* maker, unsigned product, const std::string& name,
                                      std::size_t size = 128) {
  std::vector<std::uint8_t> block =
      TestEdid().Manufacturer(maker).ProductCode(product).TextDescriptor(0, 0xFC, name).Block();
  block.resize(size, 0x5A);
  return block;
}

}  // namespace pb::test
