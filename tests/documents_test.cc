// Runs every example of the README and the manual page, as tests/document.sh
// reads them from the documents' own text, in a temporary working directory,
// and expects exactly the output each example shows. A command that starts
// stackdeck on the terminal runs on a pseudo-terminal, its answers typed
// after the prompts they follow, and shows exactly what the terminal shows;
// any other command runs in bash.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "tests/manual_page.h"
#include "tests/terminal.h"
#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

// One command of a transcript and the lines it prints.
struct Step {
  std::string command;
  std::vector<std::string> output;
};

struct Transcript {
  std::string where;  // the document and line it begins at
  std::vector<Step> steps;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

// The transcripts tests/document.sh prints as `text`: lines of a word, one
// space and a text, the text as the manual page's source writes it where
// `manual`.
std::vector<Transcript> transcriptsIn(const std::string& text, bool manual) {
  std::vector<Transcript> transcripts;
  for (const std::string& line : linesOf(text)) {
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string written =
        space == std::string::npos ? "" : line.substr(space + 1);
    const std::string rest = manual ? asItReads(written) : written;
    const bool inStep =
        !transcripts.empty() && !transcripts.back().steps.empty();
    if (word == "transcript") {
      transcripts.push_back({rest, {}});
    } else if (word == "command" && !transcripts.empty()) {
      transcripts.back().steps.push_back({rest, {}});
    } else if (word == "output" && inStep) {
      Step& step = transcripts.back().steps.back();
      // A command that ends with a backslash goes on on the next line.
      if (step.output.empty() && !step.command.empty() &&
          step.command.back() == '\\') {
        step.command += "\n" + rest;
      } else {
        step.output.push_back(rest);
      }
    } else {
      ADD_FAILURE() << "not a line of a shell transcript: " << line;
    }
  }
  return transcripts;
}

// Splits a terminal line into what the program shows and what is typed after
// its last prompt; nothing is typed on a line without a prompt.
std::pair<std::string, std::string> shownAndTyped(const std::string& line) {
  std::size_t typedFrom = std::string::npos;
  for (const DialogueText& text : kDialogueTexts) {
    if (text.kind != Kind::kPrompt) continue;
    const std::string prompt = text.words;
    const std::size_t at = line.rfind(prompt);
    if (at != std::string::npos &&
        (typedFrom == std::string::npos || at + prompt.size() > typedFrom)) {
      typedFrom = at + prompt.size();
    }
  }
  if (typedFrom == std::string::npos) return {line, ""};
  return {line.substr(0, typedFrom), line.substr(typedFrom)};
}

std::string joined(const std::vector<std::string>& lines,
                   const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

class Documents : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root_.path().empty());
    // The README starts ./build/stackdeck, the manual page stackdeck.
    fs::create_directories(work_ / "build");
    fs::create_directories(bin_);
    fs::create_symlink(STACKDECK_EXECUTABLE, work_ / "build" / "stackdeck");
    fs::create_symlink(STACKDECK_EXECUTABLE, bin_ / "stackdeck");
  }

  // The examples of `document`, a path under the sources, as
  // tests/document.sh reads them.
  std::vector<Transcript> examplesOf(const std::string& document) const {
    const fs::path sources(STACKDECK_SOURCE_DIR);
    const fs::path out = root_.path() / "transcripts";
    const std::string read = "bash '" +
                             (sources / "tests" / "document.sh").string() +
                             "' transcripts '" + (sources / document).string() +
                             "' >'" + out.string() + "'";
    EXPECT_EQ(std::system(read.c_str()), 0) << "cannot read " << document;
    return transcriptsIn(readFile(out), fs::path(document).extension() == ".1");
  }

  // Runs the steps of every example in turn, in one working directory; the
  // program started alone runs at the terminal.
  void runExamples(const std::vector<Transcript>& examples) {
    for (const Transcript& example : examples) {
      SCOPED_TRACE(example.where);
      for (const Step& step : example.steps) {
        SCOPED_TRACE("$ " + step.command);
        if (step.command == "./build/stackdeck" ||
            step.command == "stackdeck") {
          runAtTerminal(step);
        } else {
          runFromShell(step);
        }
      }
    }
  }

 private:
  // `command` for bash, with the manual page's stackdeck on PATH.
  std::string shellCommand(const std::string& command) const {
    return "PATH='" + bin_.string() + "':\"$PATH\"; " + command;
  }

  void runFromShell(const Step& step) {
    const fs::path script = root_.path() / "step.sh";
    const fs::path out = root_.path() / "stdout";
    writeFile(script, shellCommand(step.command) + "\n");
    const std::string run = "cd '" + work_.string() + "' && bash '" +
                            script.string() + "' </dev/null >'" + out.string() +
                            "'";
    const int status = std::system(run.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << "the shell did not run";
    EXPECT_EQ(readFile(out), joined(step.output, "\n"));
  }

  void runAtTerminal(const Step& step) {
    Terminal terminal(work_,
                      {"bash", "-c", shellCommand("exec " + step.command)});
    ASSERT_TRUE(terminal.started());
    for (const std::string& line : step.output) {
      const auto [shown, typed] = shownAndTyped(line);
      if (typed.empty()) continue;
      ASSERT_TRUE(terminal.waitFor(shown)) << terminal.screen();
      terminal.type(typed + "\n");
    }
    EXPECT_GE(terminal.exitStatus(), 0);
    EXPECT_EQ(terminal.screen(), joined(step.output, "\r\n"));
  }

  TempDir root_;
  fs::path work_ = root_.path() / "work";
  fs::path bin_ = root_.path() / "bin";
};

// The README shows one session; the manual page's examples show the rest.
TEST_F(Documents, ReadmeExamplesShowWhatTheyDo) {
  const std::vector<Transcript> examples = examplesOf("README.md");
  ASSERT_GE(examples.size(), 1u);
  runExamples(examples);
}

TEST_F(Documents, ManualPageExamplesShowWhatTheyDo) {
  const std::vector<Transcript> examples = examplesOf("man/stackdeck.1");
  ASSERT_GE(examples.size(), 5u);
  runExamples(examples);
}

}  // namespace
