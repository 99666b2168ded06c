// Runs every stored fuzz input through the fuzz entry point, in ordinary builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(FuzzCorpus, EveryStoredInputPasses) {
  std::filesystem::path corpus = std::filesystem::path(PIXBROOK_SOURCE_DIR) / "tests/fuzz/corpus";
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    // Binary mode keeps Windows from translating line ends and changing the stored input.
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0);
    any = true;
  }
  // An empty folder would otherwise pass with nothing run.
  EXPECT_TRUE(any) << "no inputs in " << corpus;
}

}  // namespace
