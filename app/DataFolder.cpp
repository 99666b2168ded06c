// Finding the documents folder the XDG way and making the program's data folder below it.
#include "app/DataFolder.h"

#include <cstdlib>
#include <fstream>

#include "toolkit/System.h"

namespace pb {

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// The shell-quoted value of a user-dirs line: "$HOME/x" or "/abs/path", backslash escapes.
std::optional<std::string> UnquoteUserDir(const std::string& raw, const std::string& home) {
  if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::nullopt;
  std::string v;
  for (size_t i = 1; i + 1 < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 2 < raw.size()) ++i;
    v += raw[i];
  }
  if (v.rfind("$HOME", 0) == 0 && (v.size() == 5 || v[5] == '/')) return home + v.substr(5);
  if (!v.empty() && v[0] == '/') return v;
  return std::nullopt;  // relative paths are not allowed in that file
}

// A folder that cannot be made is reported by the first write of the settings file.
void MakeDir(const std::string& path) { (void)MakeFolder(path); }

// Creates every missing folder along an absolute path.
void MakeDirs(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    MakeDir(path.substr(0, slash));
  MakeDir(path);
}

}  // namespace

std::optional<std::string> DocumentsFolderOf(const std::string& home, const std::string& configHome) {
  if (home.empty()) return std::nullopt;
  std::ifstream in(configHome + "/user-dirs.dirs");
  std::string line, key = "XDG_DOCUMENTS_DIR=";
  std::optional<std::string> found;
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    value.erase(value.find_last_not_of(" \t\r") + 1);
    if (auto dir = UnquoteUserDir(value, home)) found = dir;
  }
  return found ? found : std::optional<std::string>(home + "/Documents");
}

std::optional<std::string> FindDocumentsFolder() {
  std::string home = HomeFolder();
  return DocumentsFolderOf(home, EnvOr("XDG_CONFIG_HOME", home + "/.config"));
}

std::string MakeDataFolder(std::string documents) {
  if (documents.empty() || documents.back() != '/') documents += '/';
  MakeDirs(documents.substr(0, documents.size() - 1));
  std::string maker = documents + "Tarnwell";
  MakeDir(maker);
  std::string product = maker + "/Pixbrook";
  MakeDir(product);
  return product + "/";
}

bool PrepareDataFolder(std::string& dataFolder) {
  std::optional<std::string> documents = FindDocumentsFolder();
  if (!documents) return false;
  dataFolder = MakeDataFolder(*documents);
  return true;
}

}  // namespace pb
