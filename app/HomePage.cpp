// Home-page address from the build settings, else the user guide found at run time.
#include "app/HomePage.h"

#include <cctype>
#include <system_error>

#include "toolkit/base/ExecutablePath.h"
#include "toolkit/base/Utf8Path.h"

namespace pb {

// Chooses the help address: a non-empty setting wins unchanged, otherwise the guide's path is
// turned into a file URL, one byte at a time.
std::string FileUrl(const std::string& absolutePath) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string path = absolutePath;
  std::size_t driveColon = std::string::npos;
#ifdef _WIN32
  // C:\dir\guide.html -> file:///C:/dir/guide.html
  for (char& c : path)
    if (c == '\\') c = '/';
  // The added slash moves the drive colon from index 1 to 2, where the next line looks for it.
  if (!path.empty() && path[0] != '/') path.insert(path.begin(), '/');
  if (path.size() > 2 && path[2] == ':') driveColon = 2;
#endif
  std::string url = "file://";
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Unsigned, because isalnum must not get a negative value and c >> 4 must stay within 0 to 15.
    // A space, 0x20, becomes %20.
    const unsigned char c = path[i];
    if (i == driveColon) {
      url += ':';
      continue;
    }
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += char(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

std::string HomePageAddress(const std::string& setting, const std::string& guidePath) {
  return setting.empty() ? FileUrl(guidePath) : setting;
}

std::filesystem::path FindGuide(const std::filesystem::path& exeFolder,
                                const std::filesystem::path& installedGuide,
                                const std::filesystem::path& sourceGuide) {
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  // Resolves any ".." in the text alone, without touching the disk.
  std::filesystem::path installed = (exeFolder / installedGuide).lexically_normal();
  if (std::filesystem::is_regular_file(installed, error)) return installed;
  if (!sourceGuide.empty() && std::filesystem::is_regular_file(sourceGuide, error))
    return sourceGuide;
  return installed;
}

std::string HomePageAddress() {
  std::string setting = PIXBROOK_HOME_PAGE_SETTING;
  if (!setting.empty()) return setting;
  return FileUrl(
      Utf8Text(FindGuide(ExecutableFolder(), PIXBROOK_INSTALLED_GUIDE, PIXBROOK_SOURCE_GUIDE)));
}

std::string HelpFailureMessage(const std::string& why) {
  // Looked up even when the setting names another address, so the message still offers a local
  // file.
  std::string guide =
      Utf8Text(FindGuide(ExecutableFolder(), PIXBROOK_INSTALLED_GUIDE, PIXBROOK_SOURCE_GUIDE));
  return "Pixbrook could not open " + HomePageAddress() + ": no web browser could be started (" +
         why + "). The user guide is the file " + guide + "; open it in any web browser.";
}

}  // namespace pb
