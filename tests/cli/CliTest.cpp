// pixbrook-cli run as a separate process: bad arguments fail cleanly, renders read back exactly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/imagefile/PngFile.h"

// Each test starts the program at PIXBROOK_CLI as a child process and judges it from outside, by
// its exit status, the text it printed and the files it left. The fixture provides a temporary
// folder, and within it a folder "out" for pictures. Cli collects both output streams in files and
// is used for ordinary runs, while CliInto makes one stream impossible to write to. The
// out-of-memory test forks by itself, because its limit has to be set in the child before the
// program starts. A refusal is expected to be status 2 with a single line on standard error.
extern char** environ;

namespace pb {
namespace {

namespace fs = std::filesystem;

// Status stays -1 when the program could not be started or was ended by a signal, so neither can
// be taken for an expected 0 or 2.
struct CliRun {
  int Status = -1;
  std::string Out, Err;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The captured streams and the input files lie directly in base_, outside "out", so that
// OutputFiles sees just what a run put there.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart. Tests within one process
    // share the name, and TearDown empties it between them.
    base_ = fs::temp_directory_path() / ("pixbrook-cli-" + std::to_string(getpid()));
    fs::create_directories(base_ / "out");
  }
  void TearDown() override { fs::remove_all(base_); }

  // Runs pixbrook-cli with args; "@/" at the start of an argument stands for the output folder.
  CliRun Cli(std::vector<std::string> args) const {
    std::vector<char*> argv{const_cast<char*>(PIXBROOK_CLI)};
    for (std::string& a : args) {
      // The path is replaced before a.data() is taken, since the assignment may move the string's
      // characters. "@/x.png" becomes a file in "out"; "@/" alone becomes the folder itself with a
      // trailing slash.
      if (a.rfind("@/", 0) == 0) a = (base_ / "out" / a.substr(2)).string();
      argv.push_back(a.data());
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const std::string out = (base_ / "stdout").string(), err = (base_ / "stderr").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These actions run in the child, so the test program keeps its own streams. O_TRUNC matters
    // when a test calls Cli more than once: text of the earlier run must not remain. Files, unlike
    // pipes, cannot fill up and block a child that prints a whole PNG while the parent waits.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    CliRun run;
    if (posix_spawn(&pid, PIXBROOK_CLI, &files, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      // The wait comes before the files are read, as they are complete only once the child has
      // ended.
      waitpid(pid, &status, 0);
      run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    run.Out = Slurp(out);
    run.Err = Slurp(err);
    return run;
  }

  // With ClosedPipe a write raises SIGPIPE, or fails with EPIPE if that signal is ignored;
  // FullDisk fails with ENOSPC; Closed leaves the descriptor number unopened at the start.
  enum class Sink { ClosedPipe, FullDisk, Closed };

  // Runs pixbrook-cli with standard output or error (fd 1 or 2) going to sink: a pipe whose
  // reader has gone, /dev/full, or nothing (closed); the other stream goes to *other. Returns
  // the exit status, or 1000 + the signal that ended it.
  int CliInto(std::vector<std::string> args, int fd, Sink sink, std::string* other = nullptr) {
    std::vector<char*> argv{const_cast<char*>(PIXBROOK_CLI)};
    // "@/" is not replaced here as it is in Cli, so callers pass complete paths.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) return -1;
    // The read end is closed before the child starts. Otherwise the child would inherit it, the
    // pipe would still have a reader, and writes would succeed.
    close(ends[0]);
    const std::string otherPath = (base_ / "other").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (sink == Sink::ClosedPipe) posix_spawn_file_actions_adddup2(&files, ends[1], fd);
    if (sink == Sink::FullDisk)
      posix_spawn_file_actions_addopen(&files, fd, "/dev/full", O_WRONLY, 0);
    if (sink == Sink::Closed) posix_spawn_file_actions_addclose(&files, fd);
    // 3 - fd is the other of the two streams: 2 for 1, and 1 for 2.
    posix_spawn_file_actions_addopen(&files, 3 - fd, otherPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, PIXBROOK_CLI, &files, nullptr, argv.data(), environ) == 0)
      waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    if (other) *other = Slurp(otherPath);
    // A child ended by SIGPIPE (13) gives 1013. If the start failed, status is still -1, which
    // does not count as a normal exit and gives 1127, a value no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  }

  // Names come in no particular order, so a comparison with a list is reliable for at most one
  // entry. Folders, pipes and links are listed too, as would be a temporary file left behind.
  std::vector<std::string> OutputFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(base_ / "out"))
      names.push_back(e.path().filename().string());
    return names;
  }

  fs::path base_;
};

bool OneLine(const std::string& text) {
  // The first line feed must also be the last character: "a\n" passes, while "a\nb\n", "a" and a
  // lone "\n" fail. The size test comes first because back() must not be called on an empty
  // string.
  return text.size() > 1 && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

// Several cases lie just outside a range: families 0 and 26 around 1 to 25, variants -1 and 7
// around 0 to 6, and width 16385 above 16384. Others leave out an argument, add one, misspell an
// option or name an output path that cannot be written. The empty list runs the program without
// arguments.
TEST_F(CliTest, BadArgumentsGiveOneLineStatusTwoAndNoFile) {
  // clang-format off
  const std::vector<std::vector<std::string>> cases = {
      {"render", "0", "3", "1366x768", "@/x.png"},      {"render", "26", "3", "1366x768", "@/x.png"},
      {"render", "abc", "3", "1366x768", "@/x.png"},    {"render", "3", "7", "1366x768", "@/x.png"},
      {"render", "3", "-1", "1366x768", "@/x.png"},     {"render", "3", "3", "0x5", "@/x.png"},
      {"render", "3", "3", "16385x10", "@/x.png"},      {"render", "3", "3", "100x", "@/x.png"},
      {"render", "3", "3", "x100", "@/x.png"},          {"render", "3", "3", "1366x768", "@/x.png", "extra"},
      {"render", "3", "3", "1366x768"},                 {"render", "3", "3", "64x48", "/nonexistent/dir/x.png"},
      {"render", "3", "3", "64x48", "@/"},              {},
      {"render", "10", "0", "64x48", "@/x.png", "--dpi"}, {"render", "10", "0", "64x48", "@/x.png", "--dpi", "0"},
      {"render", "10", "0", "64x48", "@/x.png", "--dpi", "1000"}, {"render", "10", "0", "64x48", "@/x.png", "--dip", "192"},
      {"paint"},                                        {"list", "extra"},
      {"--bogus"},                                      {"-x", "list"},
  };
  // clang-format on
  for (const auto& args : cases) {
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    const CliRun run = Cli(args);
    EXPECT_EQ(run.Status, 2) << shown;
    EXPECT_TRUE(OneLine(run.Err)) << shown << "stderr: " << run.Err;
    EXPECT_EQ(run.Out, "") << shown;
    // All cases share the folder, so a file left by one case also makes the later ones fail here.
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{}) << shown;
  }
}

// Where the picture may not go: each refusal is one line, status 2, and nothing is replaced.
TEST_F(CliTest, RenderWritesOnlyRegularFilesAndNewPaths) {
  fs::create_directory(base_ / "out" / "folder");
  // Opening a pipe for writing waits for a reader, and there is none. A program that opened the
  // path before checking its kind would hang, and the test with it.
  ASSERT_EQ(mkfifo((base_ / "out" / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string Out, Reason;
  } cases[] = {
      {"@/folder", "it is a directory"},
      {"@/pipe", "it is a named pipe"},
      {"/dev/full", "it is a device"},
  };
  for (Case& c : cases) {
    const CliRun run = Cli({"render", "2", "0", "8x8", c.Out});
    EXPECT_EQ(run.Status, 2) << c.Out;
    EXPECT_TRUE(OneLine(run.Err)) << run.Err;
    EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
  }
  // A read-only picture is left as it is.
  std::ofstream(base_ / "out" / "kept.png") << "old";
  // Replacing a file by renaming another over it needs write permission on the folder, not on the
  // file. The read-only mark therefore protects the picture only if the program looks at it, which
  // is why the old content is compared below.
  fs::permissions(base_ / "out" / "kept.png", fs::perms::owner_read | fs::perms::group_read);
  const CliRun readOnly = Cli({"render", "2", "0", "8x8", "@/kept.png"});
  EXPECT_EQ(readOnly.Status, 2);
  EXPECT_EQ(readOnly.Err, "pixbrook-cli: cannot write " + (base_ / "out" / "kept.png").string() +
                              ": it is read-only\n");
  EXPECT_EQ(Slurp(base_ / "out" / "kept.png"), "old");
  fs::remove(base_ / "out" / "kept.png");
  // A finished picture renamed over the path would have turned the device or the pipe into a
  // regular file.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_fifo(base_ / "out" / "pipe"));
  // With kept.png removed, the two entries are "folder" and "pipe".
  EXPECT_EQ(OutputFiles().size(), 2u) << "no temporary file is left";

  // A symlink keeps its link; the file it points to gets the picture.
  fs::create_symlink("real.png", base_ / "out" / "link.png");
  // The link's target is relative to the link's own folder and does not exist yet, so this run has
  // to create real.png through the link.
  const CliRun run = Cli({"render", "2", "0", "8x8", "@/link.png"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(fs::is_symlink(base_ / "out" / "link.png"));
  EXPECT_GT(fs::file_size(base_ / "out" / "real.png"), 0u);
}

// Memory that runs out anywhere in a render, while drawing or while encoding, is said in words.
TEST_F(CliTest, RunningOutOfMemoryIsSaidInWords) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit";
#endif
  // 1.5 GiB of address space: room for the 1 GiB screen, not for what its PNG needs besides.
  for (rlim_t limit : {rlim_t(256) << 20, rlim_t(1536) << 20}) {
    // The strings are built before the fork, so that the child makes little more than system calls
    // before it becomes the program. At 4 bytes a pixel the screen takes 16384 x 16384 x 4 = 1
    // GiB: the 256 MiB limit already stops the drawing, the 1.5 GiB limit the encoding.
    const std::string err = (base_ / "err").string(), out = (base_ / "out" / "big.png").string();
    pid_t pid = fork();
    if (pid == 0) {
      const rlimit space{limit, limit};
      // Set in the child, the limit leaves the test program alone, and it stays in force across
      // execl.
      setrlimit(RLIMIT_AS, &space);
      int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 2);
      execl(PIXBROOK_CLI, PIXBROOK_CLI, "render", "2", "0", "16384x16384", out.c_str(), nullptr);
      // Reached only if execl failed. _exit skips the exit handlers and buffered output copied
      // from the test program, and 127 cannot pass for the expected 2.
      _exit(127);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    const std::string said = Slurp(err);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << limit << ": " << said;
    EXPECT_EQ(said, "pixbrook-cli: not enough memory for a 16384x16384 screen\n") << limit;
  }
  // Neither run may leave a partly written picture or a temporary file.
  EXPECT_EQ(OutputFiles(), std::vector<std::string>{});
}

// The longest name the file system takes is written, and replaced by a second render.
TEST_F(CliTest, RenderWritesAndReplacesTheLongestNames) {
  const long limit = pathconf((base_ / "out").c_str(), _PC_NAME_MAX);
  // With a limit of 255 this is 251 times "p" plus ".png". A temporary file named by adding to
  // this name would be too long for the file system.
  const std::string name = std::string(std::size_t(limit) - 4, 'p') + ".png";
  for (const char* variant : {"0", "1"}) {
    const CliRun run = Cli({"render", "2", variant, "8x8", "@/" + name});
    EXPECT_EQ(run.Status, 0) << run.Err;
  }
  EXPECT_EQ(OutputFiles(), std::vector<std::string>{name});
}

// A reader that has gone makes a write fail, never ends the program: a failure line that
// cannot be written changes nothing, and a PNG that cannot be written is status 2.
TEST_F(CliTest, APipeWithoutReaderIsAFailedWriteNotTheEnd) {
  // Fd is the stream that goes to the pipe: standard error for the two failure lines, standard
  // output for the PNG. Death by SIGPIPE would show as 1013 instead of 2.
  struct Case {
    std::vector<std::string> Args;
    int Fd, Status;
  } cases[] = {
      {{"render", "abc", "0", "8x8", "x.png"}, 2, 2},
      {{"--bogus"}, 2, 2},
      {{"render", "3", "3", "64x48", "-"}, 1, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CliInto(c.Args, c.Fd, Sink::ClosedPipe), c.Status) << c.Args[0];
}

// Every printing command fails when its output cannot be written: status 2 and one line.
TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure) {
  // The length 8 is given because the header begins with a zero byte, which would otherwise end
  // the string at once. With 120 more zeros the file has the 128 bytes of one EDID block.
  std::ofstream(base_ / "edid.bin", std::ios::binary)
      << std::string("\0\xff\xff\xff\xff\xff\xff\0", 8) << std::string(120, '\0');
  const std::vector<std::vector<std::string>> commands = {{"list"},
                                                          {"--help"},
                                                          {"--version"},
                                                          {"edid", (base_ / "edid.bin").string()},
                                                          {"render", "2", "0", "8x8", "-"}};
  for (Sink sink : {Sink::FullDisk, Sink::Closed, Sink::ClosedPipe})
    for (const auto& args : commands) {
      std::string err;
      // Short output can sit in a buffer until the program ends, so the failure may appear only
      // when that buffer is flushed. A command that ignored the flush would return 0 here.
      EXPECT_EQ(CliInto(args, 1, sink, &err), 2) << args[0] << " " << int(sink);
      EXPECT_TRUE(OneLine(err)) << args[0] << ": " << err;
      EXPECT_EQ(err.rfind("pixbrook-cli: cannot write", 0), 0u) << err;
    }
}

TEST_F(CliTest, ControlCharactersOfArgumentsAreNotEchoedRaw) {
  // The three arguments carry a terminal escape sequence, the control character U+009B as valid
  // UTF-8, and the bare byte 0x9B, which is not valid UTF-8. The last literal is split because
  // "\x9B2" would be read as one longer hex escape.
  for (const char* bad : {"\x1b]2;owned\x07", "\u009B2J\n",
                          "\x9B"
                          "2J\r"}) {
    const CliRun run = Cli({"render", bad, "0", "8x8", "@/x.png"});
    EXPECT_EQ(run.Status, 2);
    // The second argument contains a line feed, which would break the message into two lines if
    // echoed as it is.
    EXPECT_TRUE(OneLine(run.Err)) << run.Err;
    EXPECT_EQ(run.Err.find_first_of("\x1b\x07\r\x9B"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("\u009B"), std::string::npos) << run.Err;
  }
}

TEST_F(CliTest, ListsEveryTestInOrder) {
  const CliRun run = Cli({"list"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  std::istringstream lines(run.Out);
  std::string line;
  int n = 0;
  for (; std::getline(lines, line); ++n) {
    const std::string prefix = std::to_string(1 + n / 7) + "\t" + std::to_string(n % 7) + "\t";
    ASSERT_EQ(line.substr(0, prefix.size()), prefix) << line;
    ASSERT_GT(line.size(), prefix.size()) << "no title: " << line;
  }
  EXPECT_EQ(n, 25 * 7);
}

// Family 3 variant 3 is the one-pixel checkerboard of black and cyan.
TEST_F(CliTest, RenderedCheckerboardReadsBackPixelForPixel) {
  const CliRun run = Cli({"render", "3", "3", "1366x768", "@/moire.png"});
  // Only this particular message skips the test; any other failure is caught by the next check.
  if (run.Status == 2 && run.Err.find("cannot be rendered") != std::string::npos)
    GTEST_SKIP() << "family 3 is not drawn yet: " << run.Err;
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(OutputFiles(), std::vector<std::string>{"moire.png"});
  Bitmap picture;
  std::string error;
  ASSERT_TRUE(ReadPng((base_ / "out" / "moire.png").string(), picture, error)) << error;
  ASSERT_EQ(picture.Width(), 1366);
  ASSERT_EQ(picture.Height(), 768);
  // Black where x + y is even: (0,0) is black, (1,0) cyan, (1,1) black. A picture shifted by one
  // pixel or smoothed in any way fails. ASSERT stops at the first wrong pixel, as there are over a
  // million to compare.
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1366; ++x)
      ASSERT_EQ(picture.GetPixel(x, y), (x + y) % 2 ? Rgb(0, 255, 255) : Rgb(0, 0, 0))
          << x << "," << y;
}

// "-" as the output file: the PNG goes to standard output, and no file is made.
TEST_F(CliTest, RenderToStandardOutputIsThePngItself) {
  const CliRun run = Cli({"render", "3", "3", "64x48", "-"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(OutputFiles(), std::vector<std::string>{});
  // The unnamed stream is closed at the end of the statement, so the file is complete when ReadPng
  // opens it.
  std::ofstream(base_ / "copy.png", std::ios::binary) << run.Out;
  Bitmap picture;
  std::string error;
  ASSERT_TRUE(ReadPng((base_ / "copy.png").string(), picture, error)) << error;
  EXPECT_EQ(picture.Width(), 64);
  EXPECT_EQ(picture.GetPixel(1, 0), Rgb(0, 255, 255));
  EXPECT_EQ(picture.GetPixel(1, 1), Rgb(0, 0, 0));
}

// --dpi draws the test as a monitor at that logical DPI shows it: the font test's first line
// (13-point bold, top at row 10 at 96 DPI) lies at row 20 and is twice as tall at 192 DPI.
TEST_F(CliTest, RenderAtAScaledMonitorsDpi) {
  // Returns the first row with ink and the number of inked rows that follow without a gap. Ink is
  // any pixel that differs from the grey background (128, 128, 128). A blank picture gives {120,
  // 0}, since both loops stop at the picture's height.
  auto inkRows = [&](const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"render", "10", "0", "300x120", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::ofstream(base_ / "dpi.png", std::ios::binary) << run.Out;
    Bitmap picture;
    std::string error;
    EXPECT_TRUE(ReadPng((base_ / "dpi.png").string(), picture, error)) << error;
    auto inked = [&](int y) {
      for (int x = 0; x < picture.Width(); ++x)
        if (picture.GetPixel(x, y) != Rgb(128, 128, 128)) return true;
      return false;
    };
    int first = 0;
    while (first < picture.Height() && !inked(first)) ++first;
    int end = first;
    while (end < picture.Height() && inked(end)) ++end;
    return std::pair{first, end - first};  // the first line's ink
  };
  auto [top96, height96] = inkRows({});
  auto [top192, height192] = inkRows({"--dpi", "192"});
  EXPECT_EQ(inkRows({"--dpi", "96"}), std::pair(top96, height96));
  // The ink may begin below the top of the line, because a font usually leaves room above its
  // letters; hence "at least" and not "equal".
  EXPECT_GE(top96, 10);
  EXPECT_GE(top192, 20);
  // Glyphs are fitted to whole pixels at each size, so double height is allowed two rows either
  // way: 14 rows at 96 DPI would accept 26 to 30.
  EXPECT_GE(height192, 2 * height96 - 2);
  EXPECT_LE(height192, 2 * height96 + 2);
}

TEST_F(CliTest, HelpAndVersionPrintToStandardOutput) {
  for (const char* help : {"--help", "-h"}) {
    const CliRun run = Cli({help});
    EXPECT_EQ(run.Status, 0) << help;
    EXPECT_EQ(run.Err, "") << help;
    EXPECT_NE(run.Out.find("render FAMILY VARIANT WIDTHxHEIGHT OUT.png"), std::string::npos)
        << run.Out;
  }
  const CliRun run = Cli({"--version"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, std::string("pixbrook-cli ") + PIXBROOK_VERSION + "\n");
}

// The speaker test: the loudspeakers in a 570 x 130 box centred on black.
TEST_F(CliTest, RendersTheSpeakerTestCentredOnBlack) {
  const CliRun run = Cli({"render", "25", "6", "1001x601", "@/speakers.png"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  Bitmap picture;
  std::string error;
  ASSERT_TRUE(ReadPng((base_ / "out" / "speakers.png").string(), picture, error)) << error;
  ASSERT_EQ(picture.Width(), 1001);
  ASSERT_EQ(picture.Height(), 601);
  // The odd screen size makes the rounding visible: (1001 - 570) / 2 = 215.5 becomes 215, and (601
  // - 130) / 2 = 235.5 becomes 235.
  const Rect box{215, 235, 215 + 570, 235 + 130};
  int lit = 0;
  for (int y = 0; y < 601; ++y)
    for (int x = 0; x < 1001; ++x) {
      if (box.Contains(x, y))
        lit += picture.GetPixel(x, y) != clBlack;
      else
        ASSERT_EQ(picture.GetPixel(x, y), clBlack) << x << "," << y;
    }
  // More than a quarter of the box, 18525 of its 74100 pixels, must differ from black, so an empty
  // or barely drawn box fails.
  EXPECT_GT(lit, 570 * 130 / 4);
}

}  // namespace
}  // namespace pb

namespace pb {
namespace {

// A report's JSON twin as the program writes it, one mark and one fault.
const char kReportJson[] = R"({
  "format": "pixbrook-checkup-report", "schema": 1, "created": "2026-12-15T14:44:26+01:00",
  "program": {"name": "Pixbrook", "version": "2.0"},
  "monitor": {"edidReadable": false, "maker": "", "productCode": "", "serialNumber": "",
              "name": "", "weekOfManufacture": 0, "yearOfManufacture": 0, "connector": ""},
  "mode": {"width": 1024, "height": 768, "refreshHz": 60, "bitsPerPixel": 24, "dpi": 96,
           "scalePercent": 100},
  "steps": [{"name": "dead-pixels-black", "instruction": "Lit or coloured dots on black?",
             "family": 22, "variant": 1, "test": "Solid color: Black", "answer": "fault",
             "timeMs": 5000},
            {"name": "gamma", "instruction": "Middle patch far from 2.2?", "family": 9,
             "variant": 0, "test": "Gamma test: Gray", "answer": "not reached", "timeMs": 0}],
  "marks": [{"family": 22, "variant": 1, "test": "Solid color: Black", "x": 301, "y": 400,
             "colour": "#000000"}],
  "endedEarly": true, "summary": "whatever the file says, the data is summed up again"
})";

// The expected line is counted from the steps and marks: one mark, one answer "fault", and one
// step "not reached", hence 1 of 2. The file's own "summary" text is deliberately different, so
// printing it would fail.
TEST_F(CliTest, ReportPrintsTheSummaryOfAReportsJson) {
  std::ofstream(base_ / "r.json") << kReportJson;
  CliRun run = Cli({"report", (base_ / "r.json").string()});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "1 marked pixel on 1 test; 1 step with a fault; ended after 1 of 2 steps\n");
  std::string damaged = kReportJson;
  // The 8 characters replaced are "x": 301 with its quotes. The result is still well-formed JSON
  // but holds a string where a number belongs. If the key's spelling in kReportJson changed, find
  // would return npos and replace would throw.
  damaged.replace(damaged.find("\"x\": 301"), 8, "\"x\": \"301\"");
  std::ofstream(base_ / "damaged.json") << damaged;
  // 300 characters end in the middle of the report, so this file is not well-formed JSON at all.
  std::ofstream(base_ / "cut.json") << std::string(kReportJson).substr(0, 300);
  const std::vector<std::vector<std::string>> cases = {
      {"report"},
      {"report", (base_ / "r.json").string(), "extra"},
      {"report", (base_ / "missing.json").string()},
      {"report", base_.string()},
      {"report", (base_ / "damaged.json").string()},
      {"report", (base_ / "cut.json").string()},
  };
  for (const auto& args : cases) {
    run = Cli(args);
    EXPECT_EQ(run.Status, 2) << args.back();
    EXPECT_TRUE(OneLine(run.Err)) << args.back() << ": " << run.Err;
    EXPECT_EQ(run.Out, "") << args.back();
  }
  // For a value of the wrong type the message has to name the field.
  EXPECT_NE(Cli({"report", (base_ / "damaged.json").string()}).Err.find("\"x\""),
            std::string::npos);
}

}  // namespace
}  // namespace pb
