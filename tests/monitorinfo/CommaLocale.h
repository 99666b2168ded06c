// Compiles a small locale whose decimal separator is a comma, for tests of the separator.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace pb::test {

// Builds the locale "xx_COMMA" under a fresh folder to be given as LOCPATH; the folder is
// removed with the object. Usable() is false where localedef or its sources are missing.
class CommaLocale {
 public:
  CommaLocale()
      : dir_(std::filesystem::temp_directory_path() /
             ("pixbrook-locale-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "comma.src") << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                                         "LC_COLLATE\ncopy \"POSIX\"\nEND LC_COLLATE\n"
                                         "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep "
                                         "\"\"\ngrouping -1\nEND LC_NUMERIC\n";
    // Categories left out draw warnings; -c writes the locale all the same. Usable() tells
    // whether it was made, so the status is not needed.
    std::string command = "localedef -c -i " + (dir_ / "comma.src").string() +
                          " -f ANSI_X3.4-1968 " + (dir_ / Name()).string() + " >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
  }
  ~CommaLocale() { std::filesystem::remove_all(dir_); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Usable() const { return std::filesystem::exists(dir_ / Name() / "LC_NUMERIC"); }
  std::string Path() const { return dir_.string(); }
  static const char* Name() { return "xx_COMMA"; }

 private:
  std::filesystem::path dir_;
};

}  // namespace pb::test
