// The installed fonts as Windows lists them: the registry's font list (machine-wide and the
// user's own), whose file names are relative to the Windows font folder unless absolute.
#include <windows.h>
// after windows.h, which it builds on
#include <shlobj.h>

#include <algorithm>
#include <cwctype>
#include <map>

#include "toolkit/base/WideText.h"
#include "toolkit/text/SystemFonts.h"

namespace pb {

namespace {

constexpr wchar_t kFontList[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// Faces tried, in this order, when none of the names asked for is installed.
const char* const kDefaultFamilies[] = {"DejaVu Sans", "Liberation Sans", "Arial", "Segoe UI"};

std::wstring Lower(std::wstring s) {
  std::transform(s.begin(), s.end(), s.begin(), [](wchar_t c) { return std::towlower(c); });
  return s;
}

std::wstring FontFolder() {
  wchar_t* path = nullptr;
  std::wstring folder;
  if (SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &path) == S_OK) folder = path;
  CoTaskMemFree(path);
  if (folder.empty()) {
    wchar_t windows[MAX_PATH] = {};
    UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
    if (n > 0 && n < MAX_PATH) folder = std::wstring(windows, n) + L"\\Fonts";
  }
  return folder;
}

bool IsOutlineFontFile(const std::wstring& file) {
  std::wstring lower = Lower(file);
  for (const wchar_t* ext : {L".ttf", L".ttc", L".otf", L".otc"})
    if (lower.size() > 4 && lower.ends_with(ext)) return true;
  return false;
}

// "Cambria & Cambria Math (TrueType)" -> {"cambria", "cambria math"}: the faces of the file in
// index order, without the format in brackets.
std::vector<std::wstring> FacesOf(std::wstring name) {
  if (std::size_t bracket = name.rfind(L" ("); bracket != std::wstring::npos && name.back() == L')')
    name.resize(bracket);
  std::vector<std::wstring> faces;
  for (std::size_t start = 0;;) {
    std::size_t amp = name.find(L" & ", start);
    faces.push_back(Lower(name.substr(start, amp - start)));
    if (amp == std::wstring::npos) return faces;
    start = amp + 3;
  }
}

using FaceMap = std::map<std::wstring, FontChoice>;

void ReadFontList(HKEY root, const std::wstring& folder, FaceMap& faces) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, kFontList, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  for (DWORD index = 0;; ++index) {
    wchar_t name[16384];
    BYTE data[2 * MAX_PATH + 2] = {};
    DWORD nameLength = 16384, dataSize = sizeof data - 2, type = 0;
    LONG status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &dataSize);
    if (status == ERROR_MORE_DATA) continue;  // not a file name of any sensible length
    if (status != ERROR_SUCCESS) break;
    if (type != REG_SZ && type != REG_EXPAND_SZ) continue;
    std::wstring file(reinterpret_cast<const wchar_t*>(data), dataSize / sizeof(wchar_t));
    file.resize(wcsnlen(file.c_str(), file.size()));
    if (!IsOutlineFontFile(file)) continue;
    bool absolute = file.size() > 2 && (file[1] == L':' || file.starts_with(L"\\\\"));
    std::string path = Utf8FromWide(absolute ? file : folder + L"\\" + file);
    std::vector<std::wstring> names = FacesOf(std::wstring(name, nameLength));
    for (std::size_t i = 0; i < names.size(); ++i)
      faces.try_emplace(names[i], FontChoice{path, int(i), false});
  }
  RegCloseKey(key);
}

}  // namespace

struct SystemFonts::Impl {
  FaceMap Faces;

  // The file of family in that weight: its bold face, else its regular face made bold.
  std::optional<FontChoice> Find(const std::string& family, bool bold) const {
    std::wstring base = Lower(WideFromUtf8(family));
    if (bold)
      if (auto it = Faces.find(base + L" bold"); it != Faces.end()) return it->second;
    for (const std::wstring& name : {base, base + L" regular"})
      if (auto it = Faces.find(name); it != Faces.end()) {
        FontChoice choice = it->second;
        choice.SyntheticBold = bold;
        return choice;
      }
    return std::nullopt;
  }
};

SystemFonts::SystemFonts(const std::string&) : impl_(std::make_unique<Impl>()) {
  const std::wstring folder = FontFolder();
  ReadFontList(HKEY_LOCAL_MACHINE, folder, impl_->Faces);
  ReadFontList(HKEY_CURRENT_USER, folder, impl_->Faces);
}

SystemFonts::~SystemFonts() = default;

bool SystemFonts::Usable() const { return !impl_->Faces.empty(); }

std::optional<SystemFontMatch> SystemFonts::Match(const std::vector<std::string>& families,
                                                  bool bold) {
  for (const std::string& family : families)
    if (std::optional<FontChoice> choice = impl_->Find(family, bold))
      return SystemFontMatch{*choice, {}};
  for (const char* family : kDefaultFamilies)
    if (std::optional<FontChoice> choice = impl_->Find(family, bold))
      return SystemFontMatch{*choice, family};
  return std::nullopt;
}

std::vector<std::string> SystemFonts::DefaultFolders() {
  std::wstring folder = FontFolder();
  if (folder.empty()) return {};
  return {Utf8FromWide(folder)};
}

}  // namespace pb
