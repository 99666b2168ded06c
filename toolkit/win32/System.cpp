// The operating system's services on Windows, through the wide-character API.
#include "toolkit/base/System.h"

#include <windows.h>
// after windows.h, which it builds on
#include <shlobj.h>

#include <cstdio>

#include "toolkit/base/WideText.h"

namespace pb {

namespace {

// Wraps Windows calls so that failure comes back as a plain value: no folder, an empty string,
// false or an error text. Paths and names are UTF-8 for callers and wide characters towards the
// system. Nothing is remembered between calls here, but attaching the output and setting the
// priority change the whole process.
std::optional<std::string> KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  std::optional<std::string> folder;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK && path && *path)
    folder = Utf8FromWide(path);
  // Needed after a failed call too; a null pointer is accepted.
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

void GuardStandardStreams() {}

std::string HomeFolder() { return KnownFolder(FOLDERID_Profile).value_or(""); }

std::optional<std::string> KnownDocumentsFolder() { return KnownFolder(FOLDERID_Documents); }

std::string MakeFolder(const std::string& path) {
  std::wstring wide = WideFromUtf8(path);
  if (CreateDirectoryW(wide.c_str(), nullptr)) return {};
  // Saved now, because the attribute query below can overwrite it.
  DWORD error = GetLastError();
  DWORD attributes = GetFileAttributesW(wide.c_str());
  // A folder that is already there counts as success, whatever error creating it gave.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
  if (error == ERROR_ALREADY_EXISTS) return "a file of that name is in the way";
  return SystemErrorText(error);
}

bool AttachStandardOutput() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  // Output already sent to a file or pipe is kept; the parent's console is tried only without one.
  if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) return true;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  if (!std::freopen("CONOUT$", "w", stdout)) return false;
  (void)std::freopen("CONOUT$", "w", stderr);
  return true;
}

std::string HostName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &length)) return "";
  return Utf8FromWide(std::wstring_view(name, length));
}

std::string LocaleDecimalSeparator() {
  wchar_t separator[8] = {};  // at most three characters and the terminating zero
  int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  // The count includes the terminating zero: a comma gives 2 and yields one character, a failure
  // gives 0 and yields an empty string.
  return n > 1 ? Utf8FromWide(std::wstring_view(separator, std::size_t(n - 1))) : "";
}

bool SetProcessNice(int nice) {
  // Tested from the top down: 19 is idle, 5 below normal, -10 high and -11 realtime.
  DWORD priorityClass = nice >= 19    ? IDLE_PRIORITY_CLASS
                        : nice > 0    ? BELOW_NORMAL_PRIORITY_CLASS
                        : nice == 0   ? NORMAL_PRIORITY_CLASS
                        : nice >= -10 ? HIGH_PRIORITY_CLASS
                                      : REALTIME_PRIORITY_CLASS;
  return SetPriorityClass(GetCurrentProcess(), priorityClass) != 0;
}

int TouchContactSlots(const std::string&, const std::string&, const std::string&) {
  return GetSystemMetrics(SM_MAXIMUMTOUCHES);
}

}  // namespace pb
