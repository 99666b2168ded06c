// Home-page address from the build settings.
#include "app/HomePage.h"

#include <cctype>

namespace pb {

std::string FileUrl(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : path) {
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

std::string HomePageAddress() {
  return HomePageAddress(PIXBROOK_HOME_PAGE_SETTING, PIXBROOK_GUIDE_PATH);
}

std::string HelpFailureMessage(const std::string& why) {
  return "Pixbrook could not open " + HomePageAddress() + ": no web browser could be started (" +
         why + "). The user guide is the file " + std::string(PIXBROOK_GUIDE_PATH) +
         "; open it in any web browser.";
}

}  // namespace pb
