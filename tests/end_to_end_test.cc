// Runs the real stackdeck executable in a temporary working directory with a
// fixture as its standard input, and checks its console, its deck file and
// its exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDeckFile[] = "testGameNew.txt";

struct Outcome {
  std::string console;
  std::string errors;
  int status;
};

// How to start stackdeck, beyond its working directory.
struct Launch {
  std::vector<std::string> arguments;
  // Standard input is opened on this, or closed when it is empty.
  fs::path input;
  // Standard output goes to this, or to a file read back when it is empty.
  fs::path output;
  // The largest file, in bytes, the program may write; SIGXFSZ is ignored.
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

class EndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root_.path().empty());
    fs::create_directory(work_);
  }

  // Runs stackdeck in the working directory with `input` as standard input.
  Outcome run(const std::string& input, Launch launch = Launch()) {
    launch.input = root_.path() / "stdin";
    writeFile(launch.input, input);
    return start(launch);
  }

  Outcome start(const Launch& launch) {
    const fs::path out =
        launch.output.empty() ? root_.path() / "stdout" : launch.output;
    const fs::path err = root_.path() / "stderr";
    std::vector<char*> argv = {const_cast<char*>("stackdeck")};
    argv.reserve(launch.arguments.size() + 2);
    for (const std::string& argument : launch.arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      const bool closed = launch.input.empty();
      const int inFd = closed ? -1 : open(launch.input.c_str(), O_RDONLY);
      const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
      if ((inFd < 0 && !closed) || outFd < 0 || errFd < 0 ||
          chdir(work_.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0 ||
          signal(SIGXFSZ, SIG_IGN) == SIG_ERR) {
        _exit(127);
      }
      if (closed) {
        close(STDIN_FILENO);
      } else {
        dup2(inFd, STDIN_FILENO);
      }
      dup2(outFd, STDOUT_FILENO);
      dup2(errFd, STDERR_FILENO);
      execv(STACKDECK_EXECUTABLE, argv.data());
      _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return Outcome{launch.output.empty() ? readFile(out) : "", readFile(err),
                   WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1};
  }

  fs::path deckFile() const { return work_ / kDeckFile; }

  TempDir root_;
  fs::path work_ = root_.path() / "work";
};

// The names NAME of the fixtures NAME.input, in order.
std::vector<std::string> sessionFixtures() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(STACKDECK_FIXTURES)) {
    if (entry.path().extension() == ".input") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each fixture NAME.input is typed and NAME.console expected; a run that
// writes NAME.deck exits 0, and one without NAME.deck is refused and writes
// nothing.
TEST_F(EndToEnd, PrintsTheDialogueWritesTheDeckAndExitsWithItsStatus) {
  const std::vector<std::string> names = sessionFixtures();
  ASSERT_GE(names.size(), 6u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    fs::remove(deckFile());
    const bool writes =
        fs::exists(fs::path(STACKDECK_FIXTURES) / (name + ".deck"));
    const Outcome result = run(fixture(name + ".input"));
    EXPECT_EQ(result.console, fixture(name + ".console"));
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, writes ? 0 : 1);
    if (writes) {
      EXPECT_EQ(readFile(deckFile()), fixture(name + ".deck"));
    } else {
      EXPECT_FALSE(fs::exists(deckFile()));
    }
  }
}

// Input that cannot be read at all has ended before the first card.
TEST_F(EndToEnd, RefusesInputThatCannotBeRead) {
  const std::string console = fixture("input_cannot_be_read.console");
  for (const fs::path& in : {fs::path("/"), fs::path()}) {
    SCOPED_TRACE(in.empty() ? "closed" : "a directory");
    Launch launch;
    launch.input = in;
    const Outcome result = start(launch);
    EXPECT_EQ(result.console, console);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(fs::exists(deckFile()));
  }
}

TEST_F(EndToEnd, RefusedRunLeavesAnEarlierDeckFileUntouched) {
  const std::string earlier = "an earlier deck\n  with trailing blanks  ";
  for (const char* refused : {"card_not_in_deck", "input_ends_mid_dialogue"}) {
    SCOPED_TRACE(refused);
    writeFile(deckFile(), earlier);
    EXPECT_EQ(run(fixture(std::string(refused) + ".input")).status, 1);
    EXPECT_EQ(readFile(deckFile()), earlier);
  }
}

TEST_F(EndToEnd, ReplacesAnEarlierDeckFileCompletely) {
  writeFile(deckFile(), std::string(10000, '#'));
  EXPECT_EQ(run(fixture("spades_only.input")).status, 0);
  EXPECT_EQ(readFile(deckFile()), fixture("spades_only.deck"));
}

TEST_F(EndToEnd, ReportsADeckFileThatCannotBeOpened) {
  fs::create_directory(deckFile());
  const Outcome result = run(fixture("spades_only.input"));
  EXPECT_EQ(result.console,
            fixture("spades_only.prompts") + "couldn't open file.\n\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(fs::is_directory(deckFile()));
}

TEST_F(EndToEnd, ReplacesTheFileASymbolicLinkPointsTo) {
  const fs::path target = root_.path() / "elsewhere.txt";
  writeFile(target, std::string(10000, '#'));
  fs::create_symlink(target, deckFile());
  EXPECT_EQ(run(fixture("spades_only.input")).status, 0);
  EXPECT_TRUE(fs::is_symlink(deckFile()));
  EXPECT_EQ(readFile(target), fixture("spades_only.deck"));
}

TEST_F(EndToEnd, IgnoresItsArguments) {
  Launch launch;
  launch.arguments = {"--help"};
  const Outcome result = run(fixture("spades_only.input"), launch);
  EXPECT_EQ(result.console, fixture("spades_only.console"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(readFile(deckFile()), fixture("spades_only.deck"));
}

// The console is the operator's to watch; a failing one changes nothing.
TEST_F(EndToEnd, WritesTheDeckFileWhenStandardOutputFails) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Launch launch;
  launch.output = "/dev/full";
  const Outcome result = run(fixture("spades_only.input"), launch);
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(readFile(deckFile()), fixture("spades_only.deck"));
}

// A deck file that cannot be written to its end keeps what was written.
TEST_F(EndToEnd, LeavesADeckFileTruncatedWhenWritingFails) {
  constexpr rlim_t kLimit = 200;
  writeFile(deckFile(), std::string(10000, '#'));
  Launch launch;
  launch.fileSizeLimit = kLimit;
  const Outcome result = run(fixture("spades_only.input"), launch);
  EXPECT_EQ(result.console,
            fixture("spades_only.prompts") + "couldn't write file.\n\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(readFile(deckFile()),
            fixture("spades_only.deck").substr(0, kLimit));
}

TEST_F(EndToEnd, ReportsADeckFileThatCannotBeWritten) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", deckFile());
  const Outcome result = run(fixture("spades_only.input"));
  EXPECT_EQ(result.console,
            fixture("spades_only.prompts") + "couldn't write file.\n\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
