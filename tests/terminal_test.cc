// Runs the real stackdeck executable on a pseudo-terminal and ends its input
// as an operator would, with Ctrl-D or Ctrl-C, each typed once its prompt is
// on the screen.

#include "tests/terminal.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "deckfile/deckfile.h"
#include "dialogue/dialogue.h"
#include "tests/test_files.h"

namespace {

// What the terminal shows of a run's refusal for a card of `hand` cut short
// by Ctrl-D, and of its report.
std::string inputEndedIn(int hand) {
  return onTerminal(dialogueText(Said::kCardInputEnded, hand) + "\n" +
                    dialogueText(Said::kAborting) + "\n");
}
const std::string kReport =
    onTerminal(reportLine(Reported::kWritten, 52) + "\n\n");

// A prompt to wait for and the keys to type once it is shown.
struct Step {
  std::string prompt;
  std::string keys;
};

// What the terminal echoes of `keys`: line ends as CR LF, Ctrl-C as ^C,
// Ctrl-D not at all.
std::string echoOf(const std::string& keys) {
  std::string echo;
  for (const char key : keys) {
    if (key == '\n') {
      echo += "\r\n";
    } else if (key == '\x03') {
      echo += "^C";
    } else if (key != '\x04') {
      echo += key;
    }
  }
  return echo;
}

struct EndOfInputCase {
  const char* name;
  std::vector<Step> steps;  // the last step's keys end with Ctrl-D or Ctrl-C
  std::string ending;       // what follows the echo of the last step's keys
  int status;               // as the shell shows it
};

// Ctrl-D where a card is expected refuses the run at once and leaves an
// earlier deck file as it was; at a question it answers no. After text on
// the same line it takes a second Ctrl-D. Ctrl-C ends the run by SIGINT.
TEST(Terminal, CtrlDAndCtrlCEndTheRunPromptly) {
  const std::vector<EndOfInputCase> cases = {
      {"inside hand[0]",
       {{dialogueText(Said::kHand0Prompt), "14 S 13 S\n\x04"}},
       inputEndedIn(0),
       1},
      {"inside hand[1]",
       {{dialogueText(Said::kHand0Prompt),
         "14 S 13 S 12 S 11 S 10 S 9 S 8 S\n"},
        {dialogueText(Said::kAskHand1), "y\n"},
        {dialogueText(Said::kHand1Prompt), "14 H 13 H\n\x04"}},
       inputEndedIn(1),
       1},
      {"at a question",
       {{dialogueText(Said::kHand0Prompt),
         "14 S 13 S 12 S 11 S 10 S 9 S 8 S\n"},
        {dialogueText(Said::kAskHand1), "\x04"}},
       dialogueText(Said::kAskDraws0) + dialogueText(Said::kAskDraws1) +
           kReport,
       0},
      {"second Ctrl-D after text on the line",
       {{dialogueText(Said::kHand0Prompt), "14 S 13 S\x04\x04"}},
       inputEndedIn(0),
       1},
      {"one Ctrl-D after text on the line reads on",
       {{dialogueText(Said::kHand0Prompt), "14 S 13 S\x04"},
        {"", "12 S 11 S 10 S 9 S 8 S\n"},
        {dialogueText(Said::kAskHand1), "\x04"}},
       dialogueText(Said::kAskDraws0) + dialogueText(Said::kAskDraws1) +
           kReport,
       0},
      {"Ctrl-C",
       {{dialogueText(Said::kHand0Prompt), "\x03"}},
       "",
       128 + SIGINT},
  };
  const std::string earlier = "an earlier deck\n";
  for (const EndOfInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const std::filesystem::path deck = dir.path() / kDeckFileName;
    writeFile(deck, earlier);
    Terminal terminal(dir.path(), {STACKDECK_EXECUTABLE});
    ASSERT_TRUE(terminal.started());
    for (const Step& step : c.steps) {
      ASSERT_TRUE(terminal.waitFor(step.prompt)) << terminal.screen();
      terminal.type(step.keys);
    }
    EXPECT_EQ(terminal.exitStatus(), c.status) << terminal.screen();
    EXPECT_EQ(terminal.shownSinceMatch(),
              echoOf(c.steps.back().keys) + c.ending);
    EXPECT_EQ(readFile(deck),
              c.status == 0 ? readFile(STACKDECK_FIXTURES "/spades_only.deck")
                            : earlier);
  }
}

}  // namespace
