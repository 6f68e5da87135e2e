#include "deckfile/deckfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/card_text.h"
#include "tests/console_text.h"
#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

struct LayoutCase {
  const char* name;
  const char* hand0;
  const char* hand1;
  const char* deck;
  const char* layout;
};

TEST(WriteDealingOrder, AlternatesHand0WithHand1ThenTheDeck) {
  const std::vector<LayoutCase> cases = {
      {"nothing to write", "", "", "", ""},
      {"hand[0] alone", "2 H 3 H", "", "", "2 H  3 H  \n"},
      {"deck alone", "", "", "2 H 3 H", "2 H\n3 H\n"},
      {"the deck fills in once hand[1] runs out", "2 H 3 H 4 H", "5 H",
       "6 H 7 H 8 H", "2 H  5 H\n3 H  6 H\n4 H  \n7 H\n8 H\n"},
      {"hand[1] longer than hand[0]", "2 H", "3 H 4 H", "5 H",
       "2 H  \n3 H\n4 H\n5 H\n"},
      {"14th entry on hand[0]'s last card", "2 H 3 H 4 H 5 H 6 H 7 H 8 H 9 H",
       "2 D 3 D 4 D 5 D 6 D 7 D", "",
       "2 H  2 D\n3 H  3 D\n4 H  4 D\n5 H  5 D\n6 H  6 D\n7 H  7 D\n"
       "8 H  9 H  \n\n"},
      {"14th entry on hand[0] before its last card",
       "2 H 3 H 4 H 5 H 6 H 7 H 8 H 9 H 10 H", "2 D 3 D 4 D 5 D 6 D 7 D", "",
       "2 H  2 D\n3 H  3 D\n4 H  4 D\n5 H  5 D\n6 H  6 D\n7 H  7 D\n"
       "8 H  9 H  \n10 H  \n"},
      {"14th entry on the deck", "", "",
       "2 H 3 H 4 H 5 H 6 H 7 H 8 H 9 H 10 H 11 H 12 H 13 H 14 H 2 D 3 D",
       "2 H\n3 H\n4 H\n5 H\n6 H\n7 H\n8 H\n9 H\n10 H\n11 H\n12 H\n13 H\n14 H\n"
       "2 D\n\n3 D\n"},
      {"typed cards keep their text", "-3 X", "0 h", "", "-3 X  \n0 h\n"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Hands hands = {cardsFrom(c.hand0), cardsFrom(c.hand1)};
    const CardList deck = cardsFrom(c.deck);
    std::ostringstream out;
    const std::int32_t entries = writeDealingOrder(out, hands, deck);
    EXPECT_EQ(out.str(), c.layout);
    EXPECT_EQ(entries, static_cast<std::int32_t>(
                           hands[0].size() + hands[1].size() + deck.size()));
  }
}

// Stacks the hands against a full deck, as a run does.
struct StackedRun {
  Hands hands;
  CardList deck;
};

StackedRun stack(const std::string& hand0, const std::string& hand1) {
  StackedRun run{{cardsFrom(hand0), cardsFrom(hand1)}, {}};
  buildFullDeck(run.deck);
  EXPECT_FALSE(takeStackedCards(run.deck, run.hands).has_value());
  return run;
}

struct FileCase {
  const char* folder;  // tests/fixtures for a session's deck file, else
                       // tests/layouts
  const char* file;    // the expected layout, in `folder`
  std::string hand0;
  std::string hand1;
};

TEST(WriteDealingOrder, LaysOutAFullRunCardForCard) {
  const std::string allCards =
      joinCards({kAllHearts, kAllDiamonds, kAllClubs, kAllSpades});
  const std::vector<FileCase> cases = {
      {STACKDECK_FIXTURES, "spades_only.deck", kHighSpades, ""},
      {STACKDECK_FIXTURES, "both_hands_with_draws.deck",
       kHighSpades + " 7 S 6 S", kHighHearts + " 7 H"},
      {STACKDECK_FIXTURES, "input_ends_after_hand1.deck", kHighSpades,
       kHighHearts},
      {STACKDECK_LAYOUTS, "hand1_only_draws.deck", kHighSpades, "2 D 3 D"},
      {STACKDECK_LAYOUTS, "hand1_longer.deck", kHighSpades,
       "14 H 13 H 12 H 11 H 10 H 9 H 8 H 7 H 6 H 5 H"},
      {STACKDECK_LAYOUTS, "hand0_holds_all.deck", allCards, ""},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.file);
    const StackedRun run = stack(c.hand0, c.hand1);
    std::ostringstream out;
    EXPECT_EQ(writeDealingOrder(out, run.hands, run.deck), 52);
    EXPECT_EQ(out.str(), testFile(c.folder, c.file));
  }
}

// What stands at the deck file's path before a run.
enum class Before { kNothing, kLongerFile, kDirectory, kLinkToFullDevice };

void prepare(const fs::path& path, Before before) {
  switch (before) {
    case Before::kNothing:
      break;
    case Before::kLongerFile:
      writeFile(path, std::string(4096, 'x'));
      break;
    case Before::kDirectory:
      fs::create_directory(path);
      break;
    case Before::kLinkToFullDevice:
      fs::create_symlink("/dev/full", path);
      break;
  }
}

struct ReportCase {
  const char* name;
  Before before;
  const std::string& report;
  bool written;  // whether the file then holds the deck
};

// The file is written and closed before its report; a file that cannot be
// opened is left as it was, and one that cannot be written is reported.
TEST(WriteStackedDeck, WritesTheFileAndReportsOnTheConsole) {
  const std::vector<ReportCase> cases = {
      {"file written", Before::kNothing, kWrittenReport, true},
      {"longer earlier file replaced", Before::kLongerFile, kWrittenReport,
       true},
      {"directory in the way", Before::kDirectory, kCannotOpenReport, false},
      {"full device", Before::kLinkToFullDevice, kCannotWriteReport, false},
  };
  const StackedRun run = stack(kHighSpades, "");
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path deckPath = dir.path() / kDeckFileName;
    prepare(deckPath, c.before);
    std::ostringstream console;
    writeStackedDeck(run.hands, run.deck, deckPath, console);
    EXPECT_EQ(console.str(), c.report);
    if (c.written) {
      EXPECT_EQ(readFile(deckPath), fixture("spades_only.deck"));
    }
    if (c.before == Before::kDirectory) {
      EXPECT_TRUE(fs::is_directory(deckPath));
    }
  }
}

}  // namespace
