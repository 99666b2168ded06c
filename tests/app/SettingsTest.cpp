// The data folder under the documents folder, and pix.dat's four bytes through load, toggle
// and save, including damaged files and folders that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "app/DataFolder.h"
#include "app/Settings.h"

namespace pb {
namespace {

using Bytes = std::vector<unsigned char>;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(DocumentsFolder, FromUserDirsFileElseHomeDocuments) {
  // The cases pin the parsing rules: a commented-out line does not count, $HOME must be followed
  // by the path and not by more letters as in $HOMEWORK, a relative path is refused, and escaped
  // quotes are unescaped. With two assignments the later one is expected, without its carriage
  // return.
  struct Case {
    const char* userDirs;  // nullptr: no file
    const char* want;      // relative to home, or absolute when it starts with '/'
  } cases[] = {
      {nullptr, "Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente"},
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Old\"\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n", "Documents"},
      {"XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", "/srv/papers"},
      {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", "Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "My \"Docs\""},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", "Documents"},
      {"  XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\r\n", "B"},
  };
  for (const Case& c : cases) {
    TempDir home;
    fs::create_directories(home / ".config");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the folder is looked up.
    if (c.userDirs) std::ofstream(home / ".config/user-dirs.dirs") << c.userDirs;
    std::optional<std::string> got = DocumentsFolderOf(home.Path(), home / ".config");
    ASSERT_TRUE(got.has_value());
    std::string want = c.want[0] == '/' ? c.want : home / c.want;
    EXPECT_EQ(*got, want) << (c.userDirs ? c.userDirs : "(no file)");
  }
  EXPECT_FALSE(DocumentsFolderOf("", "/nonexistent").has_value()) << "no home, no folder";
}

TEST(DocumentsFolder, AHugeOrSpecialUserDirsFileIsNotReadOn) {
  TempDir home;
  fs::create_directories(home / ".config");
  // The first line alone would be a valid entry. Expecting plain Documents shows that a file over
  // the size limit is ignored as a whole, not read up to some point.
  std::string huge = "XDG_DOCUMENTS_DIR=\"$HOME/Huge\"\n" + std::string(1 << 20, '#');
  std::ofstream(home / ".config/user-dirs.dirs") << huge;
  EXPECT_EQ(DocumentsFolderOf(home.Path(), home / ".config"), home / "Documents");
  fs::remove(home / ".config/user-dirs.dirs");
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here, so
  // a plain open would hang the test.
  ASSERT_EQ(mkfifo((home / ".config/user-dirs.dirs").c_str(), 0600), 0);  // must not wait on it
  EXPECT_EQ(DocumentsFolderOf(home.Path(), home / ".config"), home / "Documents");
}

TEST(DataFolder, NoDocumentsFolderNamesTheFolderThatCannotBeMade) {
  TempDir home;
  WriteBytes(home / "file", {1});
  // Copied into a string because the pointer from getenv may become invalid once setenv changes
  // the variable.
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", (home / "file").c_str(), 1);  // below a plain file nothing can be made
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  std::string folder, problem;
  EXPECT_FALSE(PrepareDataFolder(folder, problem));
  // The environment is put back before the remaining checks, since it is shared by all tests in
  // this process.
  setenv("HOME", oldHome.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_NE(problem.find(home / "file/Documents"), std::string::npos) << problem;
  EXPECT_EQ(problem.find("Windows"), std::string::npos) << problem;
}

TEST(DataFolder, CreatesMissingDocumentsAndBothFoldersBelowIt) {
  TempDir home;
  // The second round also meets folders that the first one made, so existing folders must be
  // accepted as well as missing ones.
  for (std::string documents : {home / "Docs/deep", home / "Docs/deep/"}) {
    std::string folder = MakeDataFolder(documents);
    EXPECT_EQ(folder, home / "Docs/deep/Tarnwell/Pixbrook/") << "one slash, ending in a slash";
    EXPECT_TRUE(fs::is_directory(folder));
  }
}

// A temporary home with its data folder made but no settings loaded, so that a test can first put
// a file, folder, pipe or link where pix.dat belongs. The temporary folder is removed when the
// object goes out of scope.
struct DataRun {
  TempDir home;
  ProgramState state;
  DataRun() { state.DataFolder = MakeDataFolder(home / "Documents"); }
  std::string File() const { return state.DataFolder + "pix.dat"; }
};

TEST(Settings, LoadTakesFileBytesOrDefaultsAndRewritesTheFile) {
  struct Case {
    const char* name;
    // No value means that no file exists, while an empty Bytes makes a file of length zero. A file
    // with fewer than four bytes is not used in part: {0, 1} gives the defaults 1, 0, 1, 1 and not
    // 0, 1, 1, 1. Of a longer file the first four bytes count.
    std::optional<Bytes> file;
    Bytes wantSettings, wantFile;
  } cases[] = {
      {"first run", std::nullopt, {1, 0, 1, 1}, {1, 0, 1, 1}},
      {"saved choices", Bytes{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}},
      {"bytes kept as they are", Bytes{2, 0, 7, 1}, {2, 0, 7, 1}, {2, 0, 7, 1}},
      {"longer file", Bytes{0, 0, 0, 0, 9, 9}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"short file", Bytes{0, 1}, {1, 0, 1, 1}, {1, 0, 1, 1}},
      {"empty file", Bytes{}, {1, 0, 1, 1}, {1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    DataRun run;
    if (c.file) WriteBytes(run.File(), *c.file);
    EXPECT_EQ(LoadSettings(run.state), "") << c.name;
    SettingsBytes got = SettingsOf(run.state);
    EXPECT_EQ(Bytes(got.begin(), got.end()), c.wantSettings) << c.name;
    // Loading also writes, so the file must hold exactly four bytes afterwards, even when it was
    // missing, short or too long.
    EXPECT_EQ(ReadBytes(run.File()), c.wantFile) << c.name;
  }
}

TEST(Settings, TogglesChangeMemoryOnlyUntilSaved) {
  DataRun run;
  WriteBytes(run.File(), {2, 0, 1, 1});
  ASSERT_EQ(LoadSettings(run.state), "");
  EXPECT_TRUE(On(run.state.SoundEffects)) << "a byte of 2 counts as on";
  // Any non-zero byte that counts as on toggles to 0, so the 2 is not kept or turned into 3.
  run.state.SoundEffects = Toggled(run.state.SoundEffects);
  EXPECT_EQ(run.state.SoundEffects, 0);
  run.state.LoopAllPages = Toggled(Toggled(run.state.LoopAllPages));
  EXPECT_EQ(ReadBytes(run.File()), (Bytes{2, 0, 1, 1})) << "toggles write nothing";
  ASSERT_EQ(svi(run.state), "");
  EXPECT_EQ(ReadBytes(run.File()), (Bytes{0, 0, 1, 1})) << "toggled once flips, twice keeps";
}

TEST(Settings, UnreadableFileGivesDefaultsAndUnwritableFolderIsToldOnce) {
  DataRun run;
  // A folder under the file's name makes both the read and the final replacement fail, whatever
  // the user's permissions are.
  fs::create_directory(run.File());  // a folder where the file should be: neither read nor replaced
  std::string error = LoadSettings(run.state);
  EXPECT_EQ(SettingsOf(run.state), kDefaultSettings);
  EXPECT_NE(error, "");
  std::string message = SaveFailureMessage(run.state, error);
  EXPECT_NE(message.find(run.File()), std::string::npos) << "says where: " << message;
  // The state remembers that the user was told, so a later failure in the same run gives an empty
  // message.
  EXPECT_EQ(SaveFailureMessage(run.state, svi(run.state)), "") << "told once per run";
  for (const auto& entry : fs::directory_iterator(run.state.DataFolder))
    EXPECT_EQ(entry.path().filename(), "pix.dat") << "no temporary file left behind";
}

TEST(Settings, MissingFolderFailsWithoutTouchingAnything) {
  TempDir home;
  WriteBytes(home / "file", {1});
  ProgramState state;
  state.DataFolder = home / "file/Tarnwell/Pixbrook/";  // below a plain file: cannot exist
  EXPECT_NE(LoadSettings(state), "");
  EXPECT_EQ(SettingsOf(state), kDefaultSettings);
  // A success must not use up the one message of the run: the failing save on the next line still
  // has to be reported.
  EXPECT_EQ(SaveFailureMessage(state, ""), "") << "a success tells nothing";
  EXPECT_NE(SaveFailureMessage(state, svi(state)), "");
}

TEST(Settings, APipeIsRefusedAtOnceToldOnceAndNeverReplaced) {
  DataRun run;
  // Without a writer an ordinary open for reading would wait here forever, so loading has to
  // refuse the pipe without blocking.
  ASSERT_EQ(mkfifo(run.File().c_str(), 0600), 0);
  std::string error = LoadSettings(run.state);
  EXPECT_EQ(SettingsOf(run.state), kDefaultSettings);
  std::string message = SaveFailureMessage(run.state, error);
  EXPECT_NE(message.find("could not be read"), std::string::npos) << message;
  EXPECT_NE(message.find(run.File()), std::string::npos) << message;
  EXPECT_EQ(SaveFailureMessage(run.state, svi(run.state)), "") << "told once";
  // Renaming a finished temporary over the path would have turned the pipe into a plain file.
  EXPECT_TRUE(fs::is_fifo(run.File()));
}

TEST(Settings, ASymlinkKeepsItsLinkAndStaleTemporariesGo) {
  DataRun run;
  WriteBytes(run.home / "elsewhere.dat", {0, 1, 0, 0});
  fs::create_symlink(run.home / "elsewhere.dat", run.File());
  // Must exist before the load and save below, as one of them has to clear it away.
  WriteBytes(run.state.DataFolder + ".pbtmp-K1ll3d", {9});  // left by a run killed while saving
  ASSERT_EQ(LoadSettings(run.state), "");
  EXPECT_EQ(SettingsOf(run.state), (SettingsBytes{0, 1, 0, 0}));
  run.state.SoundEffects = 1;
  ASSERT_EQ(svi(run.state), "");
  // A rename onto the link's own path would replace the link with a plain file and leave the
  // target stale, so the save has to go to the file that the link points to.
  EXPECT_TRUE(fs::is_symlink(run.File()));
  EXPECT_EQ(ReadBytes(run.home / "elsewhere.dat"), (Bytes{1, 1, 0, 0}));
  EXPECT_FALSE(fs::exists(run.state.DataFolder + ".pbtmp-K1ll3d"));
}

TEST(Settings, SaveReplacesTheFileWhole) {
  DataRun run;
  // Eight old bytes against four new ones: writing over the start without shortening the file
  // would leave four nines at the end.
  WriteBytes(run.File(), {9, 9, 9, 9, 9, 9, 9, 9});
  ApplySettings(run.state, {0, 1, 1, 0});
  ASSERT_EQ(svi(run.state), "");
  EXPECT_EQ(ReadBytes(run.File()), (Bytes{0, 1, 1, 0}));
}

// Two instances on two monitors: each starts (clean-up, load, save) and saves again, many times
// at once. Neither may lose a write to the other's clean-up, and the file stays whole.
TEST(Settings, TwoInstancesStartingAndSavingAtOnceNeverFail) {
  DataRun run;
  ASSERT_EQ(LoadSettings(run.state), "");
  // Runs in a child process, where a failed test assertion would not reach the parent, so failure
  // is reported as exit status 1. A new state in each round repeats a whole start.
  auto instance = [&run](SettingsBytes bytes) {
    for (int i = 0; i < 300; ++i) {
      ProgramState state;
      state.DataFolder = run.state.DataFolder;
      if (!LoadSettings(state).empty()) return 1;
      ApplySettings(state, bytes);
      if (!svi(state).empty()) return 1;
    }
    return 0;
  };
  pid_t pids[2];
  // The two patterns differ in every byte, so a file mixed from both writers would match neither.
  const SettingsBytes written[2] = {{0, 1, 0, 1}, {1, 0, 1, 0}};
  // The child leaves with _exit, which runs no destructors or exit handlers. With a normal exit
  // path it could delete the temporary folder that its sibling and the parent still use.
  for (int k = 0; k < 2; ++k)
    if ((pids[k] = fork()) == 0) _exit(instance(written[k]));
  for (pid_t pid : pids) {
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  Bytes left = ReadBytes(run.File());
  EXPECT_TRUE(left == Bytes(written[0].begin(), written[0].end()) ||
              left == Bytes(written[1].begin(), written[1].end()));
  // One entry means that only pix.dat is left, with no temporary from any of the 600 rounds.
  EXPECT_EQ(std::distance(fs::directory_iterator(run.state.DataFolder), {}), 1);
}

}  // namespace
}  // namespace pb
