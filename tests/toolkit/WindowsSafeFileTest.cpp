// Careful files with the Windows API: new and regular files are written through an exclusive
// temporary file, folders, devices and pipes are refused at once (also for reading), names with
// non-ASCII characters work, and only stale temporaries of the exact pattern are removed.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "toolkit/base/SafeFile.h"
#include "toolkit/base/WideText.h"

namespace pb {
namespace {

namespace fs = std::filesystem;

class WindowsSafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("pixbrook-safefile-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The path in UTF-8, as the program passes paths around.
  std::string P(const std::string& name) const {
    return Utf8FromWide((dir_ / fs::path(WideFromUtf8(name))).wstring());
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(fs::path(WideFromUtf8(path)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(fs::path(WideFromUtf8(path)), std::ios::binary) << text;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.push_back(Utf8FromWide(e.path().filename().wstring()));
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(WindowsSafeFileTest, WritesNewAndExistingFilesWithNonAsciiNamesAndLeavesNoTemporary) {
  fs::create_directory(dir_ / fs::path(L"Pr\u00FCfung \u2603"));
  for (const char* name : {"new.dat", "Pr\u00FCfung \u2603/pix.dat", "\u6E2C\u8A66.dat"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WriteFileSafely(P(name), "abc", 3), "");
    EXPECT_EQ(Read(P(name)), "abc");
    const std::string longer = "a longer content than before";
    EXPECT_EQ(WriteFileSafely(P(name), longer.data(), longer.size()), "");
    EXPECT_EQ(Read(P(name)), longer);
    FileRead r = ReadFileSafely(P(name), 100);
    EXPECT_EQ(r.Outcome, ReadOutcome::Read);
    EXPECT_EQ(std::string(r.Bytes.begin(), r.Bytes.end()), longer);
  }
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Pr\u00FCfung \u2603", "new.dat", "\u6E2C\u8A66.dat"}));
  EXPECT_EQ(WriteFileSafely(P("empty.dat"), "", 0), "");
  EXPECT_EQ(Read(P("empty.dat")), "");
}

TEST_F(WindowsSafeFileTest, RefusesFoldersPipesAndDevicesAtOnceWithOneLine) {
  fs::create_directory(dir_ / "folder");
  const std::string pipe = "\\\\.\\pipe\\pixbrook-test-" + std::to_string(std::random_device{}());
  HANDLE server = CreateNamedPipeW(WideFromUtf8(pipe).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                   1, 512, 512, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  // Pipes are refused by their name, served or not, without connecting to a server.
  struct Case {
    std::string Path, Reason;
  } cases[] = {
      {P("folder"), "it is a directory"},
      {pipe, "it is a named pipe"},
      {pipe, "it is a named pipe"},
      {"//./PIPE/pixbrook-nobody-serves-this", "it is a named pipe"},
      {"NUL", "it is a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(WriteFileSafely(c.Path, "x", 1), "cannot write " + c.Path + ": " + c.Reason);
    FileRead r = ReadFileSafely(c.Path, 100);
    EXPECT_EQ(r.Outcome, ReadOutcome::Refused);
    EXPECT_EQ(r.Error, "cannot read " + c.Path + ": " + c.Reason);
  }
  // Nobody connected to the server: its one instance still takes a client.
  HANDLE client =
      CreateFileW(WideFromUtf8(pipe).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(client, INVALID_HANDLE_VALUE) << GetLastError();
  if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
  CloseHandle(server);
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder"}));
}

TEST_F(WindowsSafeFileTest, FailuresNameThePathAndLeaveTheOldFileWhole) {
  std::string error = WriteFileSafely(P("missing/x.dat"), "x", 1);
  EXPECT_EQ(error.rfind("cannot write " + P("missing/x.dat") + ": ", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // A file another program holds open without sharing cannot be replaced: it stays as it was.
  Put(P("held.dat"), "old");
  HANDLE held = CreateFileW(WideFromUtf8(P("held.dat")).c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_NE(WriteFileSafely(P("held.dat"), "new", 3), "");
  CloseHandle(held);
  EXPECT_EQ(Read(P("held.dat")), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"held.dat"}));
}

TEST_F(WindowsSafeFileTest, ReadsRegularFilesUpToALimit) {
  Put(P("four"), "abcd");
  EXPECT_EQ(ReadFileSafely(P("four"), 4).Outcome, ReadOutcome::Read);
  EXPECT_EQ(ReadFileSafely(P("four"), 3).Outcome, ReadOutcome::TooLarge);
  EXPECT_EQ(ReadFileSafely(P("absent"), 3).Outcome, ReadOutcome::Missing);
  EXPECT_EQ(ReadFileSafely(P("absent/below"), 3).Outcome, ReadOutcome::Missing);
}

// A live writer's temporary file is open without sharing, so it stays; so do the user's own
// files that merely look alike.
TEST_F(WindowsSafeFileTest, OnlyStaleTemporariesOfTheExactPatternAreRemoved) {
  for (const char* name : {"pix.dat", ".pbtmp-A1b2C3", ".pbtmp-Live01", ".pbtmp-4711",
                           ".pbtmp-LeftOver", "pix.dat.tmpA1b2C3", "pix.dat.tmpNotes", "pix.dat2"})
    Put(P(name), "x");
  HANDLE live = CreateFileW(WideFromUtf8(P(".pbtmp-Live01")).c_str(), GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(live, INVALID_HANDLE_VALUE);
  RemoveStaleTemporaries(P("pix.dat"));
  CloseHandle(live);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{".pbtmp-4711", ".pbtmp-LeftOver", ".pbtmp-Live01", "pix.dat",
                                      "pix.dat.tmpA1b2C3", "pix.dat.tmpNotes", "pix.dat2"}));
}

}  // namespace
}  // namespace pb
