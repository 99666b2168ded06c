// Both Windows programs carry their resources: the manifest that makes one test pixel one device
// pixel at any display scale and lets the C run-time take UTF-8, the version information and the
// icon.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/base/WideText.h"

namespace pb {
namespace {

// Finds the two programs in the folder of the path PIXBROOK_CLI and checks what is embedded in
// them without running either. The test opens each as a Module for the manifest and icon, while
// VersionString goes back to the file by path for the version block. Both readers return an empty
// string for a missing item, so the expectations fail instead of the reading.
std::filesystem::path ProgramPath(const char* name) {
  return std::filesystem::path(PIXBROOK_CLI).parent_path() / name;
}

class Module {
 public:
  // Mapped as data, the program's entry point does not run and its imports are not resolved.
  explicit Module(const std::filesystem::path& path)
      : handle_(LoadLibraryExW(path.wstring().c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~Module() {
    if (handle_) FreeLibrary(handle_);
  }
  // A copy would free the same handle twice.
  Module(const Module&) = delete;
  HMODULE Handle() const { return handle_; }
  // The resource's bytes as text; empty when it is missing.
  std::string Resource(LPCWSTR type, int id) const {
    HRSRC found = FindResourceW(handle_, MAKEINTRESOURCEW(id), type);
    if (!found) return "";
    HGLOBAL loaded = LoadResource(handle_, found);
    const char* bytes = static_cast<const char*>(LockResource(loaded));
    // Resource data carries no terminating null, so the length comes from SizeofResource.
    return bytes ? std::string(bytes, SizeofResource(handle_, found)) : "";
  }

 private:
  HMODULE handle_;
};

std::string VersionString(const std::filesystem::path& path, const wchar_t* name) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(path.wstring().c_str(), &ignored);
  std::vector<char> block(size);
  if (size == 0 || !GetFileVersionInfoW(path.wstring().c_str(), 0, size, block.data())) return "";
  wchar_t* value = nullptr;
  UINT length = 0;
  // Only the string table 040904B0 is searched; strings under another one count as missing.
  std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length))
    return "";
  // The length includes the terminating null: "1.2" reports 4 and keeps 3. A length of 0 must not
  // wrap round.
  return Utf8FromWide(std::wstring_view(value, length > 0 ? length - 1 : 0));
}

TEST(WindowsResources, BothProgramsDeclareTheirScaleCodePageVersionAndIcon) {
  for (const char* name : {"pixbrook.exe", "pixbrook-cli.exe"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path path = ProgramPath(name);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    Module program(path);
    // Stops here because FindResourceW takes a null handle to mean the running test program.
    ASSERT_NE(program.Handle(), nullptr);
    const std::string manifest = program.Resource(RT_MANIFEST, 1);
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string::npos);
    EXPECT_FALSE(program.Resource(RT_GROUP_ICON, 1).empty());
    EXPECT_EQ(VersionString(path, L"ProductVersion"), PIXBROOK_VERSION);
    EXPECT_EQ(VersionString(path, L"OriginalFilename"), name);
  }
}

}  // namespace
}  // namespace pb
