// Careful files: only regular files and new paths are written, symlinks keep their links, other
// kinds are refused at once (also for reading), and no temporary file outlives a write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/base/SafeFile.h"

namespace pb {
namespace {

namespace fs = std::filesystem;

// Each test builds files, links or special files in a folder named after the process, calls the
// functions of SafeFile.h on them, and then looks at the contents, kinds and permissions left
// behind. P() turns a short name into the full path that error messages must repeat. Put() and
// Read() go through plain streams, so setup and checks do not depend on the code under test.
// Temporaries() shows whether a write left its working file.
class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pixbrook-safefile-" + std::to_string(getpid()));
    // A run that ended before TearDown may have left a folder under the same process number; its
    // files would disturb the listings.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string P(const std::string& name) const { return (dir_ / name).string(); }
  // A file that cannot be opened reads as an empty string, the same as an empty file; the
  // read-only test relies on this.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Returns the error line, or an empty string when the write succeeded.
  std::string Write(const std::string& name, const std::string& text) {
    return WriteFileSafely(P(name), text.data(), text.size());
  }
  // Names in the folder that look like temporary files.
  std::vector<std::string> Temporaries() const {
    // Matches "tmp" anywhere in a name, so a test that creates such names itself cannot expect an
    // empty list.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().find("tmp") != std::string::npos)
        names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

TEST_F(SafeFileTest, WritesNewAndRegularFilesKeepingTheirPermissions) {
  EXPECT_EQ(Write("new.dat", "abc"), "");
  EXPECT_EQ(Read(P("new.dat")), "abc");
  Put(P("old.dat"), "a longer old content");
  // Under the common umask 022 a new file would get 0644, so 0640 afterwards shows that the mode
  // was carried over.
  chmod(P("old.dat").c_str(), 0640);
  EXPECT_EQ(Write("old.dat", "xy"), "");
  EXPECT_EQ(Read(P("old.dat")), "xy");
  struct stat st {};
  ASSERT_EQ(stat(P("old.dat").c_str(), &st), 0);
  // The mask drops the file type bits, which st_mode holds beside the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(SafeFileTest, SymlinksKeepTheirLinkAndTheirTargetGetsTheData) {
  fs::create_directory(dir_ / "real");
  Put(P("real/settings"), "old");
  // A relative target counts from the link's own folder, not from the working directory. Writing
  // to "chain" therefore takes two steps: to "relative", then to real/settings.
  fs::create_symlink("real/settings", dir_ / "relative");
  fs::create_symlink(dir_ / "relative", dir_ / "chain");
  fs::create_symlink(dir_ / "real" / "not-yet", dir_ / "dangling");
  EXPECT_EQ(Write("chain", "new"), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "chain"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "relative"));
  EXPECT_EQ(Read(P("real/settings")), "new");
  EXPECT_EQ(Write("dangling", "made"), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
  EXPECT_EQ(Read(P("real/not-yet")), "made");
}

TEST_F(SafeFileTest, RefusesFoldersPipesAndDevicesAtOnceWithOneLine) {
  fs::create_directory(dir_ / "folder");
  // A plain open of a pipe waits until someone opens the other end. Nobody does here, so a call
  // that opened it that way would hang the test.
  ASSERT_EQ(mkfifo(P("pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", dir_ / "to-pipe");
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // copy() adds no terminator; the zeroed address and the byte held back supply it.
  P("socket").copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string Path, Reason;
  } cases[] = {
      {P("folder"), "it is a directory"},   {P("pipe"), "it is a named pipe"},
      {P("to-pipe"), "it is a named pipe"}, {P("socket"), "it is a socket"},
      {"/dev/null", "it is a device"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteFileSafely(c.Path, "x", 1), "cannot write " + c.Path + ": " + c.Reason);
    FileRead r = ReadFileSafely(c.Path, 100);
    EXPECT_EQ(r.Outcome, ReadOutcome::Refused) << c.Path;
    EXPECT_EQ(r.Error, "cannot read " + c.Path + ": " + c.Reason);
  }
  // A rename over the pipe or the socket would have left a regular file in its place.
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  EXPECT_TRUE(fs::is_socket(dir_ / "socket"));
  close(sock);
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(SafeFileTest, FailuresNameThePathAndTheSystemsReasonAndLeaveNoTemporary) {
  EXPECT_EQ(Write("missing/x.dat", "x"),
            "cannot write " + P("missing/x.dat") + ": No such file or directory");
  if (geteuid() != 0) {  // permissions do not bind the superuser
    fs::create_directory(dir_ / "locked");
    // The owner may list and enter the folder but create nothing in it.
    chmod(P("locked").c_str(), 0500);
    EXPECT_EQ(Write("locked/x.dat", "x"),
              "cannot write " + P("locked/x.dat") + ": Permission denied");
    // Write permission comes back so that TearDown can delete anything inside.
    chmod(P("locked").c_str(), 0700);
  }
  EXPECT_TRUE(Temporaries().empty());
}

// A read-only file is not silently replaced, not even by the superuser; the refusal is one line
// and the file is left as it was.
TEST_F(SafeFileTest, ReadOnlyFilesAreRefusedAndLeftAsTheyAre) {
  for (mode_t mode : {0444, 0400, 0000}) {
    Put(P("kept.dat"), "old");
    chmod(P("kept.dat").c_str(), mode);
    EXPECT_EQ(Write("kept.dat", "new"), "cannot write " + P("kept.dat") + ": it is read-only");
    // With mode 0000 an ordinary user cannot read the file either, so Read() gives "" there; the
    // superuser still sees "old".
    EXPECT_EQ(Read(P("kept.dat")), geteuid() == 0 || mode & 0400 ? "old" : "");
    // Put() in the next round could not open a read-only file for writing. Removing it needs only
    // write permission on the folder.
    fs::remove(dir_ / "kept.dat");
  }
  if (geteuid() != 0) {
    Put(P("theirs.dat"), "old");
    // One write bit is set, so this is not the read-only case above. The system judges the owner
    // by the owner's bits alone, even if he is in the group, and denies the write.
    chmod(P("theirs.dat").c_str(), 0464);  // the group may write, the owner may not
    EXPECT_EQ(Write("theirs.dat", "new"),
              "cannot write " + P("theirs.dat") + ": Permission denied");
  }
  EXPECT_TRUE(Temporaries().empty());
}

// A file of another user keeps its owner and group when the superuser replaces it.
TEST_F(SafeFileTest, AReplacedFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  Put(P("theirs.dat"), "old");
  ASSERT_EQ(chown(P("theirs.dat").c_str(), 65534, 65534), 0);
  // The group's write bit is one that umask 022 would strip from a new file, so 0664 survives only
  // if the mode is set explicitly.
  chmod(P("theirs.dat").c_str(), 0664);
  EXPECT_EQ(Write("theirs.dat", "new"), "");
  struct stat st {};
  ASSERT_EQ(stat(P("theirs.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(Read(P("theirs.dat")), "new");
}

TEST_F(SafeFileTest, PlantedTemporaryNamesAreNotFollowed) {
  Put(P("victim"), "keep me");
  // Links at every name an older writer would have used for this process.
  for (const std::string& name :
       {"out.png.tmp" + std::to_string(getpid()), std::string("out.png.tmp")})
    fs::create_symlink(dir_ / "victim", dir_ / name);
  // Opening either planted link for writing would put "picture" into the victim.
  EXPECT_EQ(Write("out.png", "picture"), "");
  EXPECT_EQ(Read(P("victim")), "keep me");
  EXPECT_EQ(Read(P("out.png")), "picture");
}

TEST_F(SafeFileTest, ReadsRegularFilesUpToALimit) {
  Put(P("four"), "abcd");
  // The limit is inclusive: four bytes pass with 4 and are too large with 3.
  FileRead r = ReadFileSafely(P("four"), 4);
  EXPECT_EQ(r.Outcome, ReadOutcome::Read);
  EXPECT_EQ(std::string(r.Bytes.begin(), r.Bytes.end()), "abcd");
  EXPECT_EQ(ReadFileSafely(P("four"), 3).Outcome, ReadOutcome::TooLarge);
  EXPECT_EQ(ReadFileSafely(P("absent"), 3).Outcome, ReadOutcome::Missing);
  // The system reports a path through a regular file as "not a directory" rather than "no such
  // file"; both count as missing.
  EXPECT_EQ(ReadFileSafely(P("four/below"), 3).Outcome, ReadOutcome::Missing);
  if (geteuid() != 0) {
    chmod(P("four").c_str(), 0);
    r = ReadFileSafely(P("four"), 4);
    EXPECT_EQ(r.Outcome, ReadOutcome::Failed);
    EXPECT_EQ(r.Error, "cannot read " + P("four") + ": Permission denied");
  }
}

TEST_F(SafeFileTest, OnlyUnlockedTemporariesOfTheExactPatternAreRemoved) {
  // The pattern is ".pbtmp-" and exactly six characters. A1b2C3 and Live01 fit, 4711 is too short
  // and LeftOver too long. Live01 is locked below, so of the eight files only .pbtmp-A1b2C3 goes.
  for (const char* name : {"pix.dat", ".pbtmp-A1b2C3", ".pbtmp-Live01", ".pbtmp-4711",
                           ".pbtmp-LeftOver", "pix.dat.tmpA1b2C3", "other.tmpXYZabc", "pix.dat2"})
    Put(P(name), "x");
  // A writer in another process holds its temporary file locked until the rename.
  int live = open(P(".pbtmp-Live01").c_str(), O_RDONLY);
  // A flock belongs to the open file, not to the process, so a second open in this same process
  // meets the lock just as another process would.
  ASSERT_EQ(flock(live, LOCK_EX), 0);
  RemoveStaleTemporaries(P("pix.dat"));
  close(live);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
  // A directory is listed in no particular order.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".pbtmp-4711", ".pbtmp-LeftOver", ".pbtmp-Live01",
                                            "other.tmpXYZabc", "pix.dat", "pix.dat.tmpA1b2C3",
                                            "pix.dat2"}));
}

// The temporary name does not grow with the target's: every name length the file system takes
// can be written and replaced, also through a symlink of the longest name.
TEST_F(SafeFileTest, NamesUpToTheFileSystemsLimitAreWrittenAndReplaced) {
  const long limit = pathconf(dir_.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 when there is no limit or on failure; cast to std::size_t below, that would
  // ask for an enormous string.
  ASSERT_GT(limit, 16);
  // A ten-character suffix such as ".tmpA1b2C3" would still fit at limit - 10 and no longer at
  // limit - 9: with a limit of 255, 245 + 10 is 255, but 246 + 10 is 256.
  for (long length : {limit - 10, limit - 9, limit - 1, limit}) {
    std::string name(std::size_t(length), 'n');
    EXPECT_EQ(Write(name, "first"), "") << length;
    EXPECT_EQ(Write(name, "second"), "") << length;
    EXPECT_EQ(Read(P(name)), "second") << length;
    fs::remove(dir_ / name);
  }
  std::string link(std::size_t(limit), 'l');
  fs::create_symlink("target", dir_ / link);
  EXPECT_EQ(Write(link, "through"), "");
  EXPECT_EQ(Read(P("target")), "through");
  EXPECT_TRUE(Temporaries().empty());
}

}  // namespace
}  // namespace pb
