/*
 * Plays typed input through the dialogue and compares the console text, the hands and the exit
 * status with tables of cases. Runs that should succeed go through readHands, which writes no
 * file; refused runs go through runSession with a path in a temporary directory, where no deck
 * file may appear. Expected console text is joined from dialogueText, so it follows the wording in
 * kDialogueTexts, and the cases pin down which texts appear and in what order.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <ios>
#include <istream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "tests/card_text.h"
#include "tests/test_files.h"

namespace {

// The prompts after hand[0]'s, and the opening of every dialogue.
const std::string kAskHand1 = dialogueText(Said::kAskHand1);
const std::string kHand1Prompt = dialogueText(Said::kHand1Prompt);
const std::string kAskDraws0 = dialogueText(Said::kAskDraws0);
const std::string kAskDraws1 = dialogueText(Said::kAskDraws1);
const std::string kHowMany = dialogueText(Said::kHowMany);
const std::string kEnterCards = dialogueText(Said::kEnterCards);
// The opening ends its line but the prompt does not, so a refusal during hand[0] continues on the
// prompt's line.
const std::string kIntroAndHand0 =
    dialogueText(Said::kOpening) + "\n" + dialogueText(Said::kHand0Prompt);
// The console of a run that answers no three times. These strings are built at start-up in order
// of definition, so this one must stay below those it joins.
const std::string kAllNo = kIntroAndHand0 + kAskHand1 + kAskDraws0 + kAskDraws1;

// The last lines of a run refused for `reason`.
std::string refusal(const std::string& reason) {
  return reason + "\n" + dialogueText(Said::kAborting) + "\n";
}

// Reads `card` back into face and suit, so "-3 X" becomes face -3 and suit X, because dialogueText
// takes a Card and formats it itself.
std::string notFound(const char* card, int hand) {
  Card named{};
  std::istringstream(card) >> named.face >> named.suit;
  return refusal(dialogueText(Said::kCardNotFound, hand, named));
}

std::string repeat(const std::string& card, int times) {
  std::string text;
  // The blank goes before each copy but the first: "2 C" three times gives "2 C 2 C 2 C".
  for (int i = 0; i < times; ++i) text += (i == 0 ? "" : " ") + card;
  return text;
}

// One accepted run: `console` is the complete output, and each hand is listed in reading order,
// its draws after its first seven cards.
struct DialogueCase {
  const char* name;
  std::string input;
  std::string console;
  std::string hand0;
  std::string hand1;
};

// Runs each case's input through the dialogue; checks that the run is
// stacked, its console and its hands.
void expectDialogues(const std::vector<DialogueCase>& cases) {
  for (const DialogueCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream console;
    const std::optional<HandsAndDeck> stacked = readHands(in, console);
    EXPECT_TRUE(stacked.has_value());
    EXPECT_EQ(console.str(), c.console);
    // EXPECT_TRUE lets the test go on, so a refused run has to be skipped here before its empty
    // result is dereferenced; later cases still run.
    if (!stacked) continue;
    EXPECT_EQ(textOf(stacked->hands[0]), c.hand0);
    EXPECT_EQ(textOf(stacked->hands[1]), c.hand1);
  }
}

TEST(ReadHands, ReadsCardsAndAnswersByFormattedExtraction) {
  // An answer takes a single character and leaves the rest to the next read. In "no y 1 2 D", n
  // declines hand[1], o counts as no for hand[0]'s draws, y accepts hand[1]'s, 1 is the count and
  // 2 D the card. Input that stops after the seven cards also means no to each question.
  const std::vector<DialogueCase> cases = {
      {"face and suit typed together", "14S 13S 12S 11S 10S 9S 8S n n n",
       kAllNo, kHighSpades, ""},
      {"face and suit on separate lines",
       "14\nS\n13\nS\n12\nS\n11\nS\n10\nS\n9\nS\n8\nS\nn\nn\nn\n", kAllNo,
       kHighSpades, ""},
      {"blanks and line ends anywhere",
       "\n  14 S\t13 S\n\n12 S 11 S 10 S\n 9 S"
       " 8 S   n\n\n n n",
       kAllNo, kHighSpades, ""},
      {"capital Y is no", kHighSpades + " Y Y Y", kAllNo, kHighSpades, ""},
      {"faces read as decimal numbers", "014 S +13 S 12 S 11 S 10 S 9 S 8 S",
       kAllNo, kHighSpades, ""},
      {"an eighth card answers the next questions", kHighSpades + " 7 S n",
       kAllNo, kHighSpades, ""},
      {"hand[1] stacked", kHighSpades + " y " + kHighHearts + " n n",
       kIntroAndHand0 + kAskHand1 + kHand1Prompt + kAskDraws0 + kAskDraws1,
       kHighSpades, kHighHearts},
      {"draws for both hands",
       kHighSpades + " y " + kHighHearts + " y 2 7 S 6 S y 1 7 H",
       kIntroAndHand0 + kAskHand1 + kHand1Prompt + kAskDraws0 + kHowMany +
           kEnterCards + kAskDraws1 + kHowMany + kEnterCards,
       kHighSpades + " 7 S 6 S", kHighHearts + " 7 H"},
      {"draws for hand[1] without hand[1]", kHighSpades + " n n y 2 2 D 3 D",
       kAllNo + kHowMany + kEnterCards, kHighSpades, "2 D 3 D"},
      {"zero draws read no card", kHighSpades + " n y 0 n",
       kIntroAndHand0 + kAskHand1 + kAskDraws0 + kHowMany + kEnterCards +
           kAskDraws1,
       kHighSpades, ""},
      {"negative draws read no card", kHighSpades + " n y -4 y 1 5 C",
       kIntroAndHand0 + kAskHand1 + kAskDraws0 + kHowMany + kEnterCards +
           kAskDraws1 + kHowMany + kEnterCards,
       kHighSpades, "5 C"},
      {"a word answer leaves its rest for the next read",
       kHighSpades + " no y 1 2 D", kAllNo + kHowMany + kEnterCards,
       kHighSpades, "2 D"},
      {"an answer runs into the draw count", kHighSpades + " n y2 3 C 4 C n",
       kIntroAndHand0 + kAskHand1 + kAskDraws0 + kHowMany + kEnterCards +
           kAskDraws1,
       kHighSpades + " 3 C 4 C", ""},
  };
  expectDialogues(cases);
}

struct RefusalCase {
  const char* name;
  // The input is typed in dialogue order, which is not the order of checking: hand[0]'s draws are
  // typed after hand[1]'s first seven cards but checked before them.
  std::string input;
  std::string lastLines;
};

TEST(RunSession, RefusesARunWithACardMissingFromTheDeck) {
  // In the case with 15 H and 16 H, 15 H is typed first, but 16 H is named because hand[0] is
  // checked first. In the case of 60 draws, hand[0] is given 7 + 60 = 67 cards and keeps 53; the
  // rest must still be consumed, or the answer to hand[1]'s question would be read from the
  // leftover cards.
  const std::vector<RefusalCase> cases = {
      {"card typed twice in hand[0]", "14 S 13 S 14 S 11 S 10 S 9 S 8 S n n n",
       notFound("14 S", 0)},
      {"card typed for both hands",
       kHighSpades + " y 14 H 13 H 12 H 11 H 10 H 9 H 14 S n n",
       notFound("14 S", 1)},
      {"card drawn twice by hand[1]", kHighSpades + " n n y 2 3 D 3 D",
       notFound("3 D", 1)},
      {"hand[0]'s draws are checked before hand[1]",
       kHighSpades + " y 7 S 2 H 3 H 4 H 5 H 6 H 7 H y 1 7 S n",
       notFound("7 S", 1)},
      {"the first missing card in checking order is named",
       kHighSpades + " y 15 H 2 H 3 H 4 H 5 H 6 H 7 H y 1 16 H n",
       notFound("16 H", 0)},
      {"lower-case suit", "14 s 13 S 12 S 11 S 10 S 9 S 8 S n n n",
       notFound("14 s", 0)},
      {"negative face", "-3 X 13 S 12 S 11 S 10 S 9 S 8 S n n n",
       notFound("-3 X", 0)},
      {"cards beyond the ones that decide the run are read",
       kHighSpades + " n y 60 " + repeat("2 C", 60) + " y 1 3 C",
       kAskDraws1 + kHowMany + kEnterCards + notFound("2 C", 0)},
  };
  const TempDir dir;
  const std::filesystem::path deckPath = dir.path() / "deck.txt";
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream console;
    EXPECT_EQ(runSession(in, console, deckPath), 1);
    EXPECT_FALSE(std::filesystem::exists(deckPath));
    const std::string shown = console.str();
    // The sizes are unsigned, so with a shorter output the subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(shown.size(), c.lastLines.size());
    // Only the end is compared, as the prompts before it differ from case to case.
    EXPECT_EQ(shown.substr(shown.size() - c.lastLines.size()), c.lastLines);
  }
}

// Gives the bytes of `text`, then fails every read after them, as input from
// a device that breaks partway through does; the stream sets its bad bit.
class ReadErrorAfter : public std::streambuf {
 public:
  explicit ReadErrorAfter(std::string text) : text_(std::move(text)) {
    // The get area points straight into text_, which therefore must not change while the buffer is
    // being read.
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the get area is used up. The stream's extraction catches the exception and sets
  // the bad bit; returning end of file instead would let the digits already read stand as a
  // complete number.
  int_type underflow() override {
    throw std::ios_base::failure("the input cannot be read");
  }

 private:
  std::string text_;
};

struct ReadErrorCase {
  const char* name;
  std::string before;  // what is read before the error
  // Unlike RefusalCase, this holds the whole output, so a prompt too many also fails the case.
  std::string console;
};

// A number cut short by a read error is not there to read: the input ended.
TEST(RunSession, SaysInputEndedAtAReadErrorInsideANumber) {
  // In "14 S 13 S 1" the error strikes while the third face may still have more digits, so
  // readNumber finds the bad bit and reports ended input, not a bad face. In the second case the 2
  // is likewise not taken as a count, and the prompt for the cards never appears.
  const std::vector<ReadErrorCase> cases = {
      {"inside a face", "14 S 13 S 1",
       kIntroAndHand0 + refusal(dialogueText(Said::kCardInputEnded, 0))},
      {"inside a draw count", kHighSpades + " n y 2",
       kIntroAndHand0 + kAskHand1 + kAskDraws0 + kHowMany +
           refusal(dialogueText(Said::kCountInputEnded, 0))},
  };
  const TempDir dir;
  const std::filesystem::path deckPath = dir.path() / "deck.txt";
  for (const ReadErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReadErrorAfter input(c.before);
    // The stream only points to `input` and does not own it, so the buffer is declared first and
    // outlives it.
    std::istream in(&input);
    std::ostringstream console;
    EXPECT_EQ(runSession(in, console, deckPath), 1);
    EXPECT_EQ(console.str(), c.console);
    EXPECT_FALSE(std::filesystem::exists(deckPath));
  }
}

}  // namespace
