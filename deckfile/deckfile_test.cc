#include "deckfile/deckfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/card_text.h"
#include "tests/deck_reader.h"

// The layout read as a game reads it, and byte for byte, on thousands of
// stackings made from a fixed seed: hand[0] with 7 to 52 cards and hand[1]
// with or without its seven among them.

namespace {

// What a run stacked, and the layout it wrote.
struct Stacking {
  Hands hands;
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
  EXPECT_EQ(deck.fault, "");
  const std::vector<DeckEntry>& entries = deck.entries;
  ASSERT_EQ(entries.size(), 52u);
  const CardList& hand0 = stacking.hands[0];
  const CardList& hand1 = stacking.hands[1];

  // Entries followed by two spaces: hand[0]'s, as typed.
  CardList marked;
  CardList others;
  for (const DeckEntry& entry : entries) {
    (entry.hand0 ? marked : others).push_back(entry.card);
  }
  EXPECT_EQ(textOf(marked), textOf(hand0));

  // The others: hand[1]'s cards, then the unclaimed ones in fixed order.
  CardList hand1ThenRest = hand1;
  hand1ThenRest.splice(hand1ThenRest.end(), unclaimedCards(stacking.hands));
  EXPECT_EQ(textOf(others), textOf(hand1ThenRest));

  // The whole file, byte for byte: while both kinds last they alternate,
  // hand[0]'s first, then the kind that is left follows; each entry with the
  // bytes that follow it.
  const std::size_t n = hand0.size();
  const std::size_t m = std::min(n, 52 - n);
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

  // The empty line, after entry 14 unless the other entries run out first.
  if (n <= 45) {
    EXPECT_EQ(deck.emptyLinesAfter, std::vector<std::size_t>{14});
  } else {
    EXPECT_EQ(deck.emptyLinesAfter, std::vector<std::size_t>{});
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

// Stackings of every size of hand[0], from a fixed seed: a shuffled deck
// shared out between the hands, hand[1] with or without its seven cards.
TEST(WriteDealingOrder, PlacesEachHandsCardsInThousandsOfStackings) {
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
      Stacking stacking{{}, ""};
      for (std::size_t card = 0; card < n + n1; ++card) {
        stacking.hands[card < n ? 0 : 1].push_back(cards[card]);
      }
      CardList deck;
      buildFullDeck(deck);
      ASSERT_FALSE(takeStackedCards(deck, stacking.hands).has_value());
      std::ostringstream layout;
      EXPECT_EQ(writeDealingOrder(layout, stacking.hands, deck), 52);
      stacking.layout = layout.str();
      SCOPED_TRACE("hand[0] " + textOf(stacking.hands[0]) + "; hand[1] " +
                   textOf(stacking.hands[1]));
      expectTheLayoutHolds(stacking);
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
