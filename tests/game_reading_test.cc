// Reads deck files as the manual page's FILES section tells a game to, and
// fails where the page and the file disagree: on the deck of every session
// fixture and on thousands of stackings made from a fixed seed, hand[0] with
// 7 to 52 cards and hand[1] with or without its seven among them. The page's
// sentences on the layout are quoted here, and it must hold them word for
// word; the README, which points to the page, must not restate them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "deckfile/deckfile.h"
#include "dialogue/dialogue.h"
#include "tests/card_text.h"
#include "tests/manual_page.h"
#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

// Where each hand's cards stand, as the manual page words it.
const char* const kRule[] = {
    "Every entry followed by two spaces is hand[0]'s, and every card of "
    "hand[0] is such an entry, in the order typed: its seven cards, then its "
    "draws.",
    "The other entries, in file order, are hand[1]'s cards in the order typed "
    "(its seven cards if they were stacked, then its draws), then the cards "
    "no hand claimed, in the deck's fixed order: 2 to 14 of hearts, then "
    "diamonds, clubs and spades.",
    "While both kinds last, they alternate, a hand[0] entry first: for a "
    "hand[0] of n cards, the odd entries up to entry 2m - 1 are hand[0]'s and "
    "the even entries up to entry 2m are the others, where m is the smaller "
    "of n and 52 - n. The rest of the kind that is left follows.",
    "Entries 1 to 14 are a deal of seven each, hand[0]'s seven cards at the "
    "odd entries and the first seven other entries at the even ones, when "
    "hand[0] holds 45 cards or fewer. An empty line then follows entry 14, "
    "and it is the file's only empty line. With 46 cards or more in hand[0] "
    "the other entries run out before entry 14, and the file has no empty "
    "line.",
    "Draws stacked for hand[1] without its seven cards are the first other "
    "entries: the first seven of them, or all if fewer, stand at entries 2, "
    "4, ..., 14, so a game that deals seven each, one card at a time and "
    "hand[0] first, gives those to hand[1] in its opening hand, not as "
    "draws.",
    "A game that takes the entries one for each hand in turn, hand[0] first, "
    "gets every stacked card in its hand exactly when hand[0] holds at most "
    "26 cards and hand[1] no more than hand[0].",
};

// The manual page's statement of the bytes around each entry.
const char* const kBytes[] = {
    "An entry is the face in decimal, one space and the suit letter.",
    "A hand[0] entry is followed by two spaces, so the next entry continues "
    "its line; every other entry is followed by a line end.",
    "Two more line ends are written: one after the 14th entry, and one after "
    "hand[0]'s last entry, which therefore ends its line with its two "
    "spaces.",
    "Without draws it has 47 lines, whether hand[1] was stacked or not; with "
    "all 52 cards in hand[0], 2.",
};

// `text` with every run of blanks and line ends as one space.
std::string normalized(const std::string& text) {
  std::string flat;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) == 0) {
      flat += c;
    } else if (!flat.empty() && flat.back() != ' ') {
      flat += ' ';
    }
  }
  return flat;
}

TEST(DeckFileLayout, IsWordedAsTheManualPageSaysIt) {
  const fs::path source(STACKDECK_SOURCE_DIR);
  const std::string manual =
      normalized(manualText(readFile(source / "man" / "stackdeck.1")));
  std::vector<const char*> sentences(std::begin(kRule), std::end(kRule));
  sentences.insert(sentences.end(), std::begin(kBytes), std::end(kBytes));
  for (const char* sentence : sentences) {
    EXPECT_NE(manual.find(normalized(sentence)), std::string::npos)
        << "the manual page does not say: " << sentence;
  }
}

// The layout is described once, in the manual page.
TEST(DeckFileLayout, IsNotRestatedByTheReadme) {
  const fs::path source(STACKDECK_SOURCE_DIR);
  const std::string readme = normalized(readFile(source / "README.md"));
  for (const char* sentence : kRule) {
    EXPECT_EQ(readme.find(normalized(sentence)), std::string::npos)
        << "README.md restates the manual page: " << sentence;
  }
}

// An entry as a game reads it: the card, and whether two spaces follow it.
struct Entry {
  Card card;
  bool hand0;
};

// The entries of a deck file, face then suit, each noted as followed by two
// spaces or not; empty lines are counted, not entries.
struct ReadDeck {
  std::vector<Entry> entries;
  int emptyLines = 0;
  std::optional<std::size_t> emptyLineAfterEntry;  // 1-based
};

ReadDeck readDeck(const std::string& file) {
  ReadDeck deck;
  std::istringstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) {
      ++deck.emptyLines;
      deck.emptyLineAfterEntry = deck.entries.size();
      continue;
    }
    std::istringstream text(line);
    Entry entry{};
    while (text >> entry.card.face >> entry.card.suit) {
      entry.hand0 = text.peek() == ' ';
      if (entry.hand0) {
        EXPECT_EQ(text.get(), ' ');
        EXPECT_EQ(text.get(), ' ') << "one space after an entry: " << line;
      }
      deck.entries.push_back(entry);
    }
    EXPECT_TRUE(text.eof()) << "not an entry: " << line;
  }
  return deck;
}

// What a run stacked, and the layout it wrote.
struct Stacking {
  Hands hands;
  bool hand1Dealt;  // hand[1]'s seven cards were stacked
  std::string layout;
};

// The full deck in its fixed order without the cards of `hands`.
CardList unclaimedCards(const Hands& hands) {
  CardList deck;
  buildFullDeck(deck);
  deck.remove_if([&hands](const Card& card) {
    return std::any_of(hands.begin(), hands.end(), [&card](const CardList& h) {
      return std::find(h.begin(), h.end(), card) != h.end();
    });
  });
  return deck;
}

// Checks every sentence of the manual page's layout on one stacking.
void expectTheLayoutHolds(const Stacking& stacking) {
  const ReadDeck deck = readDeck(stacking.layout);
  const std::vector<Entry>& entries = deck.entries;
  ASSERT_EQ(entries.size(), 52u);
  const CardList& hand0 = stacking.hands[0];
  const CardList& hand1 = stacking.hands[1];

  // Entries followed by two spaces: hand[0]'s, as typed.
  CardList marked;
  CardList others;
  for (const Entry& entry : entries) {
    (entry.hand0 ? marked : others).push_back(entry.card);
  }
  EXPECT_EQ(textOf(marked), textOf(hand0));

  // The others: hand[1]'s cards, then the unclaimed ones in fixed order.
  CardList hand1ThenRest = hand1;
  hand1ThenRest.splice(hand1ThenRest.end(), unclaimedCards(stacking.hands));
  EXPECT_EQ(textOf(others), textOf(hand1ThenRest));

  // Alternation while both kinds last, then the kind that is left.
  const std::size_t n = hand0.size();
  const std::size_t m = std::min(n, 52 - n);
  for (std::size_t entry = 1; entry <= entries.size(); ++entry) {
    const bool expected = entry <= 2 * m ? entry % 2 == 1 : n > m;
    EXPECT_EQ(entries[entry - 1].hand0, expected) << "entry " << entry;
  }

  // The whole file, byte for byte: the entries as the rule places them, each
  // with the bytes the manual page says follow it.
  std::string bytes;
  auto nextOfHand0 = hand0.begin();
  auto nextOfOthers = hand1ThenRest.begin();
  for (std::size_t entry = 1; entry <= 52; ++entry) {
    const bool ofHand0 = entry <= 2 * m ? entry % 2 == 1 : n > m;
    bytes += formatCard(ofHand0 ? *nextOfHand0++ : *nextOfOthers++);
    bytes += ofHand0 ? "  " : "\n";
    if (entry == 14) bytes += '\n';
    if (ofHand0 && nextOfHand0 == hand0.end()) bytes += '\n';
  }
  EXPECT_EQ(stacking.layout, bytes);
  const auto lines =
      std::count(stacking.layout.begin(), stacking.layout.end(), '\n');
  if (n == 7 && hand1.size() == (stacking.hand1Dealt ? 7u : 0u)) {
    EXPECT_EQ(lines, 47);
  }
  if (n == 52) {
    EXPECT_EQ(lines, 2);
  }

  // The opening deal and the empty line.
  if (n <= 45) {
    auto nextMarked = marked.begin();
    auto nextOther = others.begin();
    for (std::size_t entry = 1; entry <= 14; ++entry) {
      const Card& dealt = entry % 2 == 1 ? *nextMarked++ : *nextOther++;
      EXPECT_EQ(formatCard(entries[entry - 1].card), formatCard(dealt))
          << "entry " << entry;
    }
    EXPECT_EQ(deck.emptyLines, 1);
    EXPECT_EQ(deck.emptyLineAfterEntry, 14u);
  } else {
    EXPECT_EQ(deck.emptyLines, 0);
  }

  // hand[1]'s draws without its seven cards: its opening hand.
  if (!stacking.hand1Dealt) {
    std::size_t entry = 2;
    for (const Card& draw : hand1) {
      if (entry > 14) break;
      EXPECT_EQ(formatCard(entries[entry - 1].card), formatCard(draw));
      entry += 2;
    }
  }

  // Dealing the entries one for each hand in turn.
  Hands dealt;
  for (std::size_t entry = 1; entry <= entries.size(); ++entry) {
    dealt[(entry - 1) % 2].push_back(entries[entry - 1].card);
  }
  bool allInTheirHands = true;
  for (int hand = 0; hand < 2; ++hand) {
    for (const Card& card : stacking.hands[hand]) {
      const CardList& got = dealt[hand];
      allInTheirHands &= std::find(got.begin(), got.end(), card) != got.end();
    }
  }
  EXPECT_EQ(allInTheirHands, n <= 26 && hand1.size() <= n);
}

TEST(DeckFileLayout, FindsEachHandsCardsInEveryFixtureDeck) {
  int decks = 0;
  for (const auto& file : fs::directory_iterator(STACKDECK_FIXTURES)) {
    const fs::path& input = file.path();
    const fs::path deckPath = fs::path(input).replace_extension(".deck");
    if (input.extension() != ".input" || !fs::exists(deckPath)) continue;
    SCOPED_TRACE(deckPath.filename().string());
    std::istringstream in(readFile(input));
    std::ostringstream console;
    const std::optional<HandsAndDeck> stacked = readHands(in, console);
    ASSERT_TRUE(stacked.has_value());
    const bool hand1Dealt =
        console.str().find(kHand1Prompt) != std::string::npos;
    expectTheLayoutHolds({stacked->hands, hand1Dealt, readFile(deckPath)});
    ++decks;
  }
  EXPECT_GE(decks, 8);
}

// Stackings of every size of hand[0], from a fixed seed: a shuffled deck
// shared out between the hands, hand[1] with or without its seven cards.
TEST(DeckFileLayout, FindsEachHandsCardsInThousandsOfStackings) {
  std::mt19937 random(20261224);
  CardList full;
  buildFullDeck(full);
  std::vector<Card> cards(full.begin(), full.end());
  constexpr int kStackingsPerHand0Size = 80;
  for (std::size_t n = 7; n <= 52; ++n) {
    for (int i = 0; i < kStackingsPerHand0Size; ++i) {
      std::shuffle(cards.begin(), cards.end(), random);
      const std::size_t left = 52 - n;
      const bool hand1Dealt = left >= 7 && random() % 2 == 0;
      const std::size_t least = hand1Dealt ? 7 : 0;
      const std::size_t n1 = least + random() % (left - least + 1);
      Stacking stacking{{}, hand1Dealt, ""};
      for (std::size_t card = 0; card < n + n1; ++card) {
        stacking.hands[card < n ? 0 : 1].push_back(cards[card]);
      }
      CardList deck;
      buildFullDeck(deck);
      ASSERT_FALSE(takeStackedCards(deck, stacking.hands).has_value());
      std::ostringstream layout;
      writeDealingOrder(layout, stacking.hands, deck);
      stacking.layout = layout.str();
      SCOPED_TRACE("hand[0] " + textOf(stacking.hands[0]) + "; hand[1] " +
                   textOf(stacking.hands[1]));
      expectTheLayoutHolds(stacking);
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
