// Runs the real stackdeck executable in a temporary working directory with a
// fixture as its standard input, and checks its console, its files and its
// exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string fixture(const std::string& name) {
  const fs::path path = fs::path(STACKDECK_FIXTURES) / name;
  EXPECT_TRUE(fs::exists(path)) << path;
  return readFile(path);
}

struct Outcome {
  std::string console;
  std::string errors;
  int status;
};

class EndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (fs::temp_directory_path() / "stackdeck-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    work_ = root_ / "work";
    fs::create_directory(work_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs stackdeck in the working directory with `input` as standard input.
  Outcome run(const std::string& input) {
    const fs::path in = root_ / "stdin";
    const fs::path out = root_ / "stdout";
    const fs::path err = root_ / "stderr";
    writeFile(in, input);
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(work_.c_str()) != 0) _exit(127);
      const int inFd = open(in.c_str(), O_RDONLY);
      const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (inFd < 0 || outFd < 0 || errFd < 0) _exit(127);
      dup2(inFd, STDIN_FILENO);
      dup2(outFd, STDOUT_FILENO);
      dup2(errFd, STDERR_FILENO);
      execl(STACKDECK_EXECUTABLE, "stackdeck", static_cast<char*>(nullptr));
      _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return Outcome{readFile(out), readFile(err),
                   WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1};
  }

  std::vector<std::string> workFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path root_;
  fs::path work_;
};

struct ConsoleCase {
  const char* fixture;  // NAME.input is typed, NAME.console is expected
  int status;
};

TEST_F(EndToEnd, PrintsTheDialogueAndExitsWithItsStatus) {
  const std::vector<ConsoleCase> cases = {
      {"spades_only", 0},
      {"card_not_in_deck", 1},
      {"typed_for_both_hands", 1},
      {"input_ends_mid_dialogue", 1},
      {"malformed_number_mid_dialogue", 0},
  };
  for (const ConsoleCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string name = c.fixture;
    const Outcome result = run(fixture(name + ".input"));
    EXPECT_EQ(result.console, fixture(name + ".console"));
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, c.status);
  }
}

TEST_F(EndToEnd, RefusedRunWritesNoFile) {
  const Outcome result = run(fixture("card_not_in_deck.input"));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(workFiles().empty());
}

}  // namespace
