// Runs every example of the README and the manual page from the documents'
// own text, in a temporary working directory, and expects exactly the output
// each example shows. An example is a shell transcript: "$ " before each
// command, a trailing backslash continuing a command on the next line, and
// the command's standard output on the lines after it. A command that starts
// stackdeck on the terminal runs on a pseudo-terminal, its answers typed
// after the prompts they follow, and shows exactly what the terminal shows.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/console_text.h"
#include "tests/terminal.h"
#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

// One command of a transcript and the lines it prints.
struct Step {
  std::string command;
  std::vector<std::string> output;
};

using Transcript = std::vector<Step>;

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

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

Transcript transcriptOf(const std::vector<std::string>& lines) {
  Transcript steps;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (startsWith(lines[i], "$ ")) {
      std::string command = lines[i].substr(2);
      while (!command.empty() && command.back() == '\\' &&
             i + 1 < lines.size()) {
        command += "\n" + lines[++i];
      }
      steps.push_back({command, {}});
    } else {
      EXPECT_FALSE(steps.empty()) << "output before any command: " << lines[i];
      if (!steps.empty()) steps.back().output.push_back(lines[i]);
    }
  }
  return steps;
}

// The lines between each `open` line of `text` and the `close` line after it.
std::vector<std::vector<std::string>> blocksOf(const std::string& text,
                                               const std::string& open,
                                               const std::string& close) {
  std::vector<std::vector<std::string>> blocks;
  bool inBlock = false;
  for (const std::string& line : linesOf(text)) {
    if (!inBlock && line == open) {
      inBlock = true;
      blocks.emplace_back();
    } else if (inBlock && line == close) {
      inBlock = false;
    } else if (inBlock) {
      blocks.back().push_back(line);
    }
  }
  EXPECT_FALSE(inBlock) << "a block after " << open << " is not closed";
  return blocks;
}

// The README's fenced blocks marked console.
std::vector<Transcript> readmeExamples(const std::string& readme) {
  std::vector<Transcript> examples;
  for (const auto& block : blocksOf(readme, "```console", "```")) {
    examples.push_back(transcriptOf(block));
  }
  return examples;
}

// The text a manual page line shows in a no-fill block: fonts dropped,
// escapes for the backslash, the minus and the unpaddable space resolved.
std::string shownText(const std::string& line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      text += line[i];
      continue;
    }
    const char escape = i + 1 < line.size() ? line[++i] : '\0';
    if (escape == 'f' && i + 1 < line.size()) {
      ++i;  // a one-letter font name
    } else if (escape == 'e') {
      text += '\\';
    } else if (escape == '-' || escape == ' ') {
      text += escape;
    } else if (escape != '&') {
      ADD_FAILURE() << "no reading for \\" << escape << " in: " << line;
    }
  }
  return text;
}

// The manual page's no-fill blocks, from .nf to .fi, as they are shown.
std::vector<Transcript> manualExamples(const std::string& page) {
  std::vector<Transcript> examples;
  for (auto block : blocksOf(page, ".nf", ".fi")) {
    for (std::string& line : block) line = shownText(line);
    EXPECT_TRUE(!block.empty() && startsWith(block.front(), "$ "))
        << "a no-fill block that is not a transcript";
    examples.push_back(transcriptOf(block));
  }
  return examples;
}

// Splits a terminal line into what the program shows and what is typed after
// its last prompt; nothing is typed on a line without a prompt.
std::pair<std::string, std::string> shownAndTyped(const std::string& line) {
  std::size_t typedFrom = std::string::npos;
  for (const std::string& prompt : kPrompts) {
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

  // Runs the steps of every example in turn, in one working directory; the
  // program started alone runs at the terminal.
  void runExamples(const std::vector<Transcript>& examples) {
    for (const Transcript& example : examples) {
      for (const Step& step : example) {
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

TEST_F(Documents, ReadmeExamplesShowWhatTheyDo) {
  const std::vector<Transcript> examples =
      readmeExamples(readFile(fs::path(STACKDECK_SOURCE_DIR) / "README.md"));
  ASSERT_GE(examples.size(), 3u);
  runExamples(examples);
}

TEST_F(Documents, ManualPageExamplesShowWhatTheyDo) {
  const std::vector<Transcript> examples = manualExamples(
      readFile(fs::path(STACKDECK_SOURCE_DIR) / "man" / "stackdeck.1"));
  ASSERT_GE(examples.size(), 3u);
  runExamples(examples);
}

}  // namespace
