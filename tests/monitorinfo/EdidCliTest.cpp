// pixbrook-cli edid and info, run as a user would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "monitorinfo/InfoRow.h"
#include "monitorinfo/RefreshRates.h"
#include "tests/monitorinfo/CommaLocale.h"
#include "tests/monitorinfo/TestEdid.h"

#include <unistd.h>

namespace pb {
namespace {

namespace fs = std::filesystem;

// Runs the command-line program as a child process and compares its exit status, standard output
// and standard error with expected texts. A test writes its input with Write() into a directory
// named after the test process, hands the path to Cli(), and checks the CliRun that comes back.
// The edid tests feed known blocks as raw bytes or hex text; the info test reads the real machine
// and so checks captions only.
struct CliRun {
  int status;
  std::string out, err;
};

class EdidCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pixbrook-edidcli-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream is destroyed at the end of its statement, so the content is flushed and
  // closed before the path goes to the CLI. The length comes from the string, so zero bytes in an
  // EDID are written too.
  fs::path Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return dir_ / name;
  }

  // Runs the CLI with LC_ALL=C unless `environment` (NAME=value words) says otherwise.
  CliRun Cli(const std::string& args, const std::string& environment = "LC_ALL=C") {
    // popen gives one pipe, which carries standard output; standard error goes through a file that
    // each run truncates. The command passes through a shell, so spaces in args separate
    // arguments.
    fs::path err = dir_ / "stderr.txt";
    std::string command =
        "env " + environment + " " + PIXBROOK_CLI + " " + args + " 2>" + err.string();
    CliRun run{0, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> chunk;
    for (size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
      run.out.append(chunk.data(), n);
    // pclose waits for the child, so stderr.txt is complete when it is read below. It returns a
    // wait status, from which WEXITSTATUS takes the exit code.
    run.status = WEXITSTATUS(pclose(pipe));
    std::stringstream text;
    // Inserting an empty file's buffer sets failbit on text, but str() still returns the empty
    // string that the success cases expect.
    text << std::ifstream(err).rdbuf();
    run.err = text.str();
    return run;
  }

  fs::path dir_;
};

// What test::TypicalMonitor() decodes to. The 24 inches follow from 53 x 30 cm: the diagonal is
// 60.9 cm, and 60.9 / 2.54 is 23.98.
const char kTypicalRows[] =
    "Model type: DELL U2412M\n"
    "Serial number: F525M1AB123L\n"
    "Manufacturer: DEL\n"
    "Manufacture date: 03 / 2012\n"
    "EDID version: 1.3\n"
    "Monitor ID: 40A5\n"
    "Input type: Digital\n"
    "Image size: 53 cm x 30 cm (24\")\n"
    "Gamma value: 2.20\n"
    "Vertical frequency: 56 Hz..76 Hz\n"
    "Horizontal frequency: 30 Khz..83 Khz\n"
    "Pixel clock: 170 Mhz\n"
    "Power management: Active-off / low power\n";

// Sixteen bytes a line. A 128-byte block gives eight lines and ends in a line feed, since 127 % 16
// is 15.
std::string HexDump(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char pair[4];
  for (size_t k = 0; k < bytes.size(); ++k) {
    std::snprintf(pair, sizeof pair, "%02x", bytes[k]);
    text += pair;
    text += k % 16 == 15 ? "\n" : " ";
  }
  return text;
}

TEST_F(EdidCli, RawAndHexFilesPrintTheSameRows) {
  std::vector<std::uint8_t> block = test::TypicalMonitor().Block();
  std::string raw(block.begin(), block.end());
  // The row of dashes ends the hex block, so the version line after it is not taken for bytes.
  std::string decoded =
      "\n----------------\n\nBlock 0, Base EDID:\n  EDID Structure Version & Revision: 1.3\n";
  // clang-format off
  const std::pair<const char*, std::string> files[] = {
      {"raw.bin", raw},
      {"with-extension.bin", raw + std::string(128, '\x02')},
      {"dump.txt", "edid-decode (hex):\n\n" + HexDump(block) + decoded},
      {"bare.txt", HexDump(block)},
  };
  // clang-format on
  for (const auto& [name, content] : files) {
    CliRun run = Cli("edid " + Write(name, content).string());
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.out, kTypicalRows) << name;
    EXPECT_EQ(run.err, "") << name;
  }
}

TEST_F(EdidCli, GammaUsesTheLocalesDecimalSeparator) {
  test::CommaLocale comma;
  if (!comma.Usable()) GTEST_SKIP() << "localedef or its locale sources are not installed";
  std::vector<std::uint8_t> block = test::TypicalMonitor().Block();
  fs::path file = Write("raw.bin", std::string(block.begin(), block.end()));
  // Control run under LC_ALL=C on the same file, so only the environment can change the separator
  // in the second run.
  CliRun run = Cli("edid " + file.string());
  EXPECT_NE(run.out.find("\nGamma value: 2.20\n"), std::string::npos) << run.out;
  // Only the output counts here: glibc never frees the path list it makes of LOCPATH, which
  // a leak checker reports on standard error and in the status.
  run = Cli("edid " + file.string(), "LOCPATH=" + comma.Path() + " LC_ALL=" + comma.Name());
  EXPECT_NE(run.out.find("\nGamma value: 2,20\n"), std::string::npos) << run.out;
}

TEST_F(EdidCli, ShortHexGivesTheRestAsZero) {
  // Ten bytes are given. 0x04 0x43 holds the letters 1, 2 and 3 in five bits each, so ABC; week
  // and year 0 give 01 / 1990, and version 0.0 gives N/A.
  CliRun run = Cli("edid " + Write("short.txt", "00 ff ff ff ff ff ff 00 04 43\n").string());
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Manufacturer: ABC\nManufacture date: 01 / 1990\nEDID version: N/A\n"),
            std::string::npos)
      << run.out;
}

TEST_F(EdidCli, ControlCharactersInNamesDoNotReachTheTerminal) {
  // ESC, BEL and 0x9B each become U+FFFD, while the printable ]0;x between them stays. The literal
  // is split before the last B because \x9BB would be read as one escape.
  std::vector<std::uint8_t> block = test::TestEdid()
                                        .TextDescriptor(0, 0xFC,
                                                        "A\x1B]0;x\x07\x9B"
                                                        "B")
                                        .Block();
  CliRun run = Cli("edid " + Write("escape.bin", std::string(block.begin(), block.end())).string());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Model type: A\uFFFD]0;x\uFFFD\uFFFDB");
}

TEST_F(EdidCli, ErrorsAreOneLineAndStatusTwo) {
  fs::path empty = Write("empty.bin", "");
  fs::path prose = Write("prose.txt", "Manufacturer: DEL\nModel: 16549\n");
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"edid " + (dir_ / "missing.bin").string(),
       "pixbrook-cli: cannot read " + (dir_ / "missing.bin").string() + ": No such file or directory\n"},
      {"edid " + empty.string(), "pixbrook-cli: " + empty.string() + " is empty\n"},
      {"edid " + prose.string(), "pixbrook-cli: " + prose.string() + " is text without hex bytes\n"},
      {"edid " + dir_.string(), "pixbrook-cli: cannot read " + dir_.string() + ": it is a directory\n"},
      {"edid", "pixbrook-cli: usage: pixbrook-cli edid FILE\n"},
      {"edid a b", "pixbrook-cli: usage: pixbrook-cli edid FILE\n"},
      {"info extra", "pixbrook-cli: usage: pixbrook-cli info [--monitor N]\n"},
      {"info --monitor", "pixbrook-cli: usage: pixbrook-cli info [--monitor N]\n"},
      {"info --monitor -1", "pixbrook-cli: bad monitor number '-1' (1 upward)\n"},
      {"info --monitor 0", "pixbrook-cli: bad monitor number '0' (1 upward)\n"},
  };
  // clang-format on
  for (const auto& [args, message] : cases) {
    // The default LC_ALL=C keeps the system's error text in English, which the missing-file case
    // compares word for word.
    CliRun run = Cli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_EQ(run.err, message) << args;
  }
}

// The values depend on the machine; the rows and their order do not. The EDID's and the mode's
// refresh rates follow the panel's rows.
TEST_F(EdidCli, InfoPrintsTheNineteenRowsInPanelOrderThenTheRefreshRates) {
  CliRun run = Cli("info");
  EXPECT_EQ(run.status, 0) << run.err;
  std::stringstream lines(run.out);
  std::vector<std::string> captions(kVideoModeCaptions.begin(), kVideoModeCaptions.end());
  captions.insert(captions.end(), kEdidCaptions.begin(), kEdidCaptions.end());
  captions.insert(captions.end(), {kEdidRateCaption, kModeRateCaption});
  for (const std::string& caption : captions) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << "missing " << caption;
    // Compares only the caption and the colon and space after it, hence size() + 2; the value may
    // be anything.
    EXPECT_EQ(line.substr(0, caption.size() + 2), caption + ": ");
  }
  std::string extra;
  EXPECT_FALSE(std::getline(lines, extra)) << extra;
}

}  // namespace
}  // namespace pb
