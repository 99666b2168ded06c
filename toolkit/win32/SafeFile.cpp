// Careful file writing and reading with the Windows API: a handle opened for its attributes tells
// what a path is (a file, a folder, a device, a pipe) and, through its final path, where a link
// leads; the exclusive temporary file is made with CREATE_NEW and no sharing (so that nobody can
// remove it while it is written), flushed, and moved into place.
#define _CRT_RAND_S
#include "toolkit/base/SafeFile.h"

#include <windows.h>

#include <cstdlib>
#include <cwctype>

#include "toolkit/base/WideText.h"

namespace pb {

namespace {

struct Handle {
  HANDLE Value = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (Value != INVALID_HANDLE_VALUE) CloseHandle(Value);
  }
  bool Valid() const { return Value != INVALID_HANDLE_VALUE; }
};

std::size_t LastSeparator(const std::wstring& path) { return path.find_last_of(L"/\\"); }

std::wstring Folder(const std::wstring& path) {
  std::size_t at = LastSeparator(path);
  return at == std::wstring::npos ? L"." : path.substr(0, at == 0 ? 1 : at);
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Opens what is at path (following links) for the given access; folders open too.
HANDLE OpenExisting(const std::wstring& path, DWORD access) {
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Paths in the named-pipe namespace are pipes by their name: opening one to look would connect
// to its server (or fail as busy), so they are refused before anything is opened.
bool IsPipeName(const std::wstring& path) {
  if (path.size() < 9) return false;
  std::wstring head = path.substr(0, 9);
  for (wchar_t& c : head) c = c == L'/' ? L'\\' : wchar_t(std::towlower(c));
  return head == L"\\\\.\\pipe\\" || head == L"\\\\?\\pipe\\";
}

// Why what the handle shows is refused; empty for a regular file.
std::string RefusalOf(HANDLE h) {
  switch (GetFileType(h)) {
    case FILE_TYPE_CHAR: return "it is a device";
    case FILE_TYPE_PIPE: return "it is a named pipe";
    case FILE_TYPE_DISK: break;
    default: return "it is not a regular file";
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(h, &info)) return "it is not a regular file";
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return "it is a directory";
  return {};
}

// The path of the file the handle has open, links resolved.
std::wstring FinalPath(HANDLE h, const std::wstring& fallback) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(h, path.data(), DWORD(path.size()), FILE_NAME_NORMALIZED);
  if (n >= path.size()) {
    path.resize(n + 1);
    n = GetFinalPathNameByHandleW(h, path.data(), DWORD(path.size()), FILE_NAME_NORMALIZED);
  }
  if (n == 0 || n >= path.size()) return fallback;
  path.resize(n);
  return path;
}

// Six letters or digits nobody can guess, from the system's random source.
std::wstring RandomLetters() {
  static const wchar_t kSymbols[] =
      L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::wstring letters;
  for (int i = 0; i < 6; ++i) {
    unsigned int r = 0;
    if (rand_s(&r) != 0) r = unsigned(GetTickCount64() * 2654435761u + unsigned(i));
    letters += kSymbols[r % 62];
  }
  return letters;
}

bool WriteAll(HANDLE h, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    DWORD chunk = DWORD(size < (1u << 30) ? size : (1u << 30)), written = 0;
    if (!WriteFile(h, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

}  // namespace

std::string WriteFileSafely(const std::string& path, const void* data, std::size_t size) {
  const std::string fail = "cannot write " + path + ": ";
  std::wstring target = WideFromUtf8(path);
  if (IsPipeName(target)) return fail + "it is a named pipe";
  {
    Handle existing{OpenExisting(target, FILE_READ_ATTRIBUTES)};
    if (existing.Valid()) {
      if (std::string refusal = RefusalOf(existing.Value); !refusal.empty()) return fail + refusal;
      target = FinalPath(existing.Value, target);
    } else if (DWORD error = GetLastError(); !IsMissing(error)) {
      return fail + SystemErrorText(error);
    }
  }
  const std::wstring stem = Folder(target) + L"\\" + WideFromUtf8(kTemporaryPrefix);
  std::wstring temp;
  Handle out;
  for (int attempt = 0; attempt < 100 && !out.Valid(); ++attempt) {
    temp = stem + RandomLetters();
    out.Value = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!out.Valid() && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (!out.Valid()) return fail + SystemErrorText(GetLastError());
  bool ok = WriteAll(out.Value, static_cast<const std::uint8_t*>(data), size) &&
            FlushFileBuffers(out.Value);
  DWORD error = ok ? 0 : GetLastError();
  if (!CloseHandle(out.Value) && ok) ok = false, error = GetLastError();
  out.Value = INVALID_HANDLE_VALUE;
  if (ok && !MoveFileExW(temp.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    ok = false, error = GetLastError();
  if (ok) return {};
  DeleteFileW(temp.c_str());
  return fail + SystemErrorText(error);
}

FileRead ReadFileSafely(const std::string& path, std::size_t limit) {
  FileRead r;
  const std::string fail = "cannot read " + path + ": ";
  const std::wstring wide = WideFromUtf8(path);
  if (IsPipeName(wide)) {
    r.Outcome = ReadOutcome::Refused;
    r.Error = fail + "it is a named pipe";
    return r;
  }
  Handle in{OpenExisting(wide, GENERIC_READ)};
  if (!in.Valid()) {
    DWORD error = GetLastError();
    r.Outcome = IsMissing(error) ? ReadOutcome::Missing : ReadOutcome::Failed;
    if (r.Outcome == ReadOutcome::Failed) r.Error = fail + SystemErrorText(error);
    return r;
  }
  if (std::string refusal = RefusalOf(in.Value); !refusal.empty()) {
    r.Outcome = ReadOutcome::Refused;
    r.Error = fail + refusal;
    return r;
  }
  std::vector<std::uint8_t> chunk(65536);
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(in.Value, chunk.data(), DWORD(chunk.size()), &n, nullptr)) {
      r.Outcome = ReadOutcome::Failed;
      r.Error = fail + SystemErrorText(GetLastError());
      r.Bytes.clear();
      return r;
    }
    if (n == 0) break;
    if (r.Bytes.size() + n > limit) {
      r.Outcome = ReadOutcome::TooLarge;
      r.Error = path + " is larger than " + std::to_string(limit) + " bytes";
      r.Bytes.clear();
      return r;
    }
    r.Bytes.insert(r.Bytes.end(), chunk.begin(), chunk.begin() + n);
  }
  r.Outcome = ReadOutcome::Read;
  return r;
}

namespace {

// Only names of the temporary pattern; a live writer's file is open without sharing, so the
// system refuses to delete it.
void RemoveTemporariesOf(const std::wstring& path) {
  const std::wstring folder = Folder(path);
  WIN32_FIND_DATAW found{};
  HANDLE search =
      FindFirstFileW((folder + L"\\" + WideFromUtf8(kTemporaryPrefix) + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        IsTemporaryName(Utf8FromWide(found.cFileName)))
      DeleteFileW((folder + L"\\" + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

// Next to the path itself, and next to the file a link leads to, where writes make them.
void RemoveStaleTemporaries(const std::string& path) {
  const std::wstring wide = WideFromUtf8(path);
  RemoveTemporariesOf(wide);
  Handle existing{OpenExisting(wide, FILE_READ_ATTRIBUTES)};
  if (!existing.Valid()) return;
  const std::wstring target = FinalPath(existing.Value, wide);
  if (target != wide) RemoveTemporariesOf(target);
}

}  // namespace pb
