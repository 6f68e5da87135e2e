// Reads deck files as a game does, by the layout's rule, and fails where a
// file breaks it: on the deck of every session fixture and on thousands of
// stackings made from a fixed seed, hand[0] with 7 to 52 cards and hand[1]
// with or without its seven among them.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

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

// Checks every point of the layout's rule on one stacking.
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
  // with the bytes that follow it.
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
