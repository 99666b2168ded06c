// Opening addresses with the shell's open verb: the program registered for the address's
// scheme (or the file's type) is started; no command line is built.
#include "toolkit/base/Shell.h"

#include <windows.h>
// after windows.h, which it builds on
#include <shellapi.h>

#include "toolkit/base/WideText.h"

namespace pb {

bool OpenUrl(const std::string& url, std::string& why) {
  if (url.empty()) {
    why = "no address";
    return false;
  }
  std::wstring address = WideFromUtf8(url);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = address.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (ShellExecuteExW(&info)) return true;
  why = "the shell cannot open it: " + SystemErrorText(GetLastError());
  return false;
}

}  // namespace pb
