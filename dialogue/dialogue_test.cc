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
#include "tests/console_text.h"
#include "tests/test_files.h"

namespace {

const std::string kIntroAndHand0 = kIntro + kHand0Prompt;
const std::string kAllNo = kIntroAndHand0 + kAskHand1 + kAskDraws0 + kAskDraws1;

std::string repeat(const std::string& card, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i == 0 ? "" : " ") + card;
  return text;
}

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
    const std::optional<StackedDeck> stacked = stackDeck(in, console);
    EXPECT_TRUE(stacked.has_value());
    EXPECT_EQ(console.str(), c.console);
    if (!stacked) continue;
    EXPECT_EQ(textOf(stacked->hands[0]), c.hand0);
    EXPECT_EQ(textOf(stacked->hands[1]), c.hand1);
  }
}

TEST(StackDeck, ReadsCardsAndAnswersByFormattedExtraction) {
  const std::vector<DialogueCase> cases = {
      {"answers no three times", kHighSpades + "\nn\nn\nn\n", kAllNo,
       kHighSpades, ""},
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

// What stackDeck returns for a run that is not refused.
struct StackedText {
  std::string hand0;
  std::string hand1;
  std::string deck;  // the deck that is left
};

struct SessionCase {
  const char* session;                 // the run of tests/fixtures/NAME.input
  std::optional<StackedText> stacked;  // nothing when the run is refused
};

// A card or draw count that cannot be read refuses the run at once; an answer
// that cannot be read is no, so input may end at any question. The sessions
// hold the consoles and deck files of these runs.
TEST(StackDeck, ReturnsTheHandsAndTheDeckLeftOrNothingWhenRefused) {
  const std::string sevenSpadesLeft = "2 S 3 S 4 S 5 S 6 S 7 S";
  const std::vector<SessionCase> cases = {
      {"no_input", std::nullopt},
      {"ace_typed_as_a_letter", std::nullopt},
      {"input_ends_between_face_and_suit", std::nullopt},
      {"hand1_card_not_a_number", std::nullopt},
      {"yes_leaves_es_as_the_draw_count", std::nullopt},
      {"input_ends_at_how_many", std::nullopt},
      {"hand1_draw_count_not_a_number", std::nullopt},
      {"input_ends_among_hand1_draws", std::nullopt},
      {"largest_draw_count", std::nullopt},
      {"card_typed_twice", std::nullopt},
      {"input_ends_at_the_first_question",
       StackedText{
           kHighSpades, "",
           joinCards({kAllHearts, kAllDiamonds, kAllClubs, sevenSpadesLeft})}},
      {"input_ends_after_hand1",
       StackedText{kHighSpades, kHighHearts,
                   joinCards({"2 H 3 H 4 H 5 H 6 H 7 H", kAllDiamonds,
                              kAllClubs, sevenSpadesLeft})}},
      {"input_ends_after_hand0_draws",
       StackedText{kHighSpades + " 7 S 6 S", "",
                   joinCards({kAllHearts, kAllDiamonds, kAllClubs,
                              "2 S 3 S 4 S 5 S"})}},
  };
  for (const SessionCase& c : cases) {
    SCOPED_TRACE(c.session);
    const std::string input = fixture(std::string(c.session) + ".input");
    std::istringstream in(input);
    std::ostringstream console;
    const std::optional<StackedDeck> stacked = stackDeck(in, console);
    EXPECT_EQ(stacked.has_value(), c.stacked.has_value());
    if (stacked && c.stacked) {
      EXPECT_EQ(textOf(stacked->hands[0]), c.stacked->hand0);
      EXPECT_EQ(textOf(stacked->hands[1]), c.stacked->hand1);
      EXPECT_EQ(textOf(stacked->deck), c.stacked->deck);
    }

    const TempDir dir;
    std::istringstream sessionIn(input);
    std::ostringstream sessionConsole;
    EXPECT_EQ(
        runStackingSession(sessionIn, sessionConsole, dir.path() / "deck.txt"),
        c.stacked ? 0 : 1);
  }
}

struct RefusalCase {
  const char* name;
  std::string input;
  std::string lastLines;
};

TEST(RunStackingSession, RefusesARunWithACardMissingFromTheDeck) {
  const std::vector<RefusalCase> cases = {
      {"card not in the deck", "14 S 13 S 15 H 11 S 10 S 9 S 8 S n n n",
       notFound("15 H", 0) + kAbort},
      {"card typed twice in hand[0]", "14 S 13 S 14 S 11 S 10 S 9 S 8 S n n n",
       notFound("14 S", 0) + kAbort},
      {"card typed for both hands",
       kHighSpades + " y 14 H 13 H 12 H 11 H 10 H 9 H 14 S n n",
       notFound("14 S", 1) + kAbort},
      {"card drawn twice by hand[1]", kHighSpades + " n n y 2 3 D 3 D",
       notFound("3 D", 1) + kAbort},
      {"hand[0]'s draws are checked before hand[1]",
       kHighSpades + " y 7 S 2 H 3 H 4 H 5 H 6 H 7 H y 1 7 S n",
       notFound("7 S", 1) + kAbort},
      {"the first missing card in checking order is named",
       kHighSpades + " y 15 H 2 H 3 H 4 H 5 H 6 H 7 H y 1 16 H n",
       notFound("16 H", 0) + kAbort},
      {"lower-case suit", "14 s 13 S 12 S 11 S 10 S 9 S 8 S n n n",
       notFound("14 s", 0) + kAbort},
      {"negative face", "-3 X 13 S 12 S 11 S 10 S 9 S 8 S n n n",
       notFound("-3 X", 0) + kAbort},
      {"cards beyond the ones that decide the run are read",
       kHighSpades + " n y 60 " + repeat("2 C", 60) + " y 1 3 C",
       kAskDraws1 + kHowMany + kEnterCards + notFound("2 C", 0) + kAbort},
  };
  const TempDir dir;
  const std::filesystem::path deckPath = dir.path() / "deck.txt";
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream console;
    EXPECT_EQ(runStackingSession(in, console, deckPath), 1);
    EXPECT_FALSE(std::filesystem::exists(deckPath));
    const std::string shown = console.str();
    ASSERT_GE(shown.size(), c.lastLines.size());
    EXPECT_EQ(shown.substr(shown.size() - c.lastLines.size()), c.lastLines);
  }
}

// Gives the bytes of `text`, then fails every read after them, as input from
// a device that breaks partway through does; the stream sets its bad bit.
class ReadErrorAfter : public std::streambuf {
 public:
  explicit ReadErrorAfter(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("the input cannot be read");
  }

 private:
  std::string text_;
};

struct ReadErrorCase {
  const char* name;
  std::string before;  // what is read before the error
  std::string console;
};

// A number cut short by a read error is not there to read: the input ended.
TEST(RunStackingSession, SaysInputEndedAtAReadErrorInsideANumber) {
  const std::vector<ReadErrorCase> cases = {
      {"inside a face", "14 S 13 S 1",
       kIntroAndHand0 + cardNotRead(0, kInputEnded) + kAbort},
      {"inside a draw count", kHighSpades + " n y 2",
       kIntroAndHand0 + kAskHand1 + kAskDraws0 + kHowMany +
           countNotRead(0, kInputEnded) + kAbort},
  };
  const TempDir dir;
  const std::filesystem::path deckPath = dir.path() / "deck.txt";
  for (const ReadErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReadErrorAfter input(c.before);
    std::istream in(&input);
    std::ostringstream console;
    EXPECT_EQ(runStackingSession(in, console, deckPath), 1);
    EXPECT_EQ(console.str(), c.console);
    EXPECT_FALSE(std::filesystem::exists(deckPath));
  }
}

TEST(StackDeck, LeavesTheUnstackedCardsInFullDeckOrder) {
  std::istringstream in(kHighSpades + " n n n");
  std::ostringstream console;
  const std::optional<StackedDeck> stacked = stackDeck(in, console);
  ASSERT_TRUE(stacked.has_value());
  EXPECT_EQ(textOf(stacked->hands[0]), kHighSpades);
  EXPECT_EQ(stacked->deck.size(), 45u);
  EXPECT_EQ(formatCard(stacked->deck.front()), "2 H");
  EXPECT_EQ(formatCard(stacked->deck.back()), "7 S");
  EXPECT_EQ(textOf(stacked->deck),
            "2 H 3 H 4 H 5 H 6 H 7 H 8 H 9 H 10 H 11 H 12 H 13 H 14 H "
            "2 D 3 D 4 D 5 D 6 D 7 D 8 D 9 D 10 D 11 D 12 D 13 D 14 D "
            "2 C 3 C 4 C 5 C 6 C 7 C 8 C 9 C 10 C 11 C 12 C 13 C 14 C "
            "2 S 3 S 4 S 5 S 6 S 7 S");
}

TEST(StackDeck, SucceedsWithAllFiftyTwoCardsStacked) {
  std::vector<std::string> cards;
  for (const char* suit : {"H", "D", "C", "S"}) {
    for (int face = 2; face <= 14; ++face) {
      cards.push_back(std::to_string(face) + " " + suit);
    }
  }
  auto run = [&cards](std::size_t from, std::size_t count) {
    std::string text;
    for (std::size_t i = from; i < from + count; ++i) text += cards[i] + " ";
    return text;
  };
  std::istringstream in(run(0, 7) + "y " + run(7, 7) + "y 19 " + run(14, 19) +
                        "y 19 " + run(33, 19));
  std::ostringstream console;
  const std::optional<StackedDeck> stacked = stackDeck(in, console);
  ASSERT_TRUE(stacked.has_value());
  EXPECT_EQ(stacked->hands[0].size() + stacked->hands[1].size(), 52u);
  EXPECT_TRUE(stacked->deck.empty());
}

}  // namespace
