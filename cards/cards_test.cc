/*
 * Checks the card operations against card lists written out as text. Each removal case starts from
 * a freshly built deck, takes both hands out of it and compares either the deck left over or the
 * card and hand reported as missing. The deck after a failed removal is not compared. Comparing
 * whole lists as text also pins the order of the cards, not just which ones are present.
 */
#include "cards/cards.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/card_text.h"

namespace {

TEST(FullDeck, HoldsFiftyTwoCardsBySuitThenAscendingFace) {
  CardList deck;
  buildFullDeck(deck);
  EXPECT_EQ(textOf(deck),
            joinCards({kAllHearts, kAllDiamonds, kAllClubs, kAllSpades}));
}

TEST(FormatCard, WritesFaceSpaceSuit) {
  struct Case {
    Card card;
    const char* text;
  };
  // Faces at both ends of the int range and a suit outside the deck show that formatting does not
  // check the card against the deck.
  const std::vector<Case> cases = {
      {{'H', 2}, "2 H"},
      {{'D', 10}, "10 D"},
      {{'X', -3}, "-3 X"},
      {{'h', 14}, "14 h"},
      {{'S', 0}, "0 S"},
      {{'S', INT_MAX}, "2147483647 S"},
      {{'C', INT_MIN}, "-2147483648 C"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatCard(c.card), c.text);
}

TEST(CardEquality, ComparesSuitByteAndFace) {
  EXPECT_EQ((Card{'H', 14}), (Card{'H', 14}));
  EXPECT_FALSE((Card{'H', 14}) == (Card{'h', 14}));
  EXPECT_FALSE((Card{'H', 14}) == (Card{'H', 13}));
}

struct RemovalCase {
  const char* name;
  std::string hand0;
  std::string hand1;
  std::string deckLeft;  // after success
  const char* missing;   // the card named on failure, or null for success
  int missingHand;
};

TEST(TakeStackedCards, RemovesStackedCardsOrNamesTheFirstMissingOne) {
  // In "first miss wins", 2 H is taken, 1 H has no match and the search ends there, so neither 3 H
  // nor 99 Z is looked for. In "typed in both hands", hand[0] takes the only 14 H, so the miss is
  // reported for hand 1.
  const std::vector<RemovalCase> cases = {
      {"seven spades", kHighSpades, "",
       joinCards(
           {kAllHearts, kAllDiamonds, kAllClubs, "2 S 3 S 4 S 5 S 6 S 7 S"}),
       nullptr, 0},
      {"both hands", "2 H 14 S", "3 D 2 C",
       joinCards({"3 H 4 H 5 H 6 H 7 H 8 H 9 H 10 H 11 H 12 H 13 H 14 H",
                  "2 D 4 D 5 D 6 D 7 D 8 D 9 D 10 D 11 D 12 D 13 D 14 D",
                  "3 C 4 C 5 C 6 C 7 C 8 C 9 C 10 C 11 C 12 C 13 C 14 C",
                  "2 S 3 S 4 S 5 S 6 S 7 S 8 S 9 S 10 S 11 S 12 S 13 S"}),
       nullptr, 0},
      {"hand[1] only", "", "2 H",
       joinCards({"3 H 4 H 5 H 6 H 7 H 8 H 9 H 10 H 11 H 12 H 13 H 14 H",
                  kAllDiamonds, kAllClubs, kAllSpades}),
       nullptr, 0},
      {"all 52 across both hands", joinCards({kAllHearts, kAllDiamonds}),
       joinCards({kAllClubs, kAllSpades}), "", nullptr, 0},
      {"typed twice in hand[0]", "14 H 2 D 14 H", "", "", "14 H", 0},
      {"typed in both hands", "14 H", "14 H", "", "14 H", 1},
      {"face below the deck", "1 H", "", "", "1 H", 0},
      {"face above the deck", "15 S", "", "", "15 S", 0},
      {"lower-case suit", "2 h", "", "", "2 h", 0},
      {"negative face and unknown suit", "-3 X", "", "", "-3 X", 0},
      {"first miss wins", "2 H 1 H 3 H", "99 Z", "", "1 H", 0},
      {"miss in hand[1] after hand[0]", "2 H", "3 H 3 H", "", "3 H", 1},
      {"empty deck in hand[0]",
       joinCards({kAllHearts, kAllDiamonds, kAllClubs, kAllSpades, "5 C"}), "",
       "", "5 C", 0},
      {"empty deck in hand[1]",
       joinCards({kAllHearts, kAllDiamonds, kAllClubs, kAllSpades}), "2 H", "",
       "2 H", 1},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    CardList deck;
    buildFullDeck(deck);
    const Hands hands = {cardsFrom(c.hand0), cardsFrom(c.hand1)};
    const std::optional<MissingCard> missing = takeStackedCards(deck, hands);
    if (c.missing == nullptr) {
      EXPECT_FALSE(missing.has_value());
      EXPECT_EQ(textOf(deck), c.deckLeft);
    } else {
      // ASSERT leaves the test when the optional is empty, so the lines below do not dereference
      // an empty one.
      ASSERT_TRUE(missing.has_value());
      EXPECT_EQ(formatCard(missing->card), c.missing);
      EXPECT_EQ(missing->hand, c.missingHand);
    }
    // Checked after success and failure alike: removal takes cards from the deck and must leave
    // the hands whole.
    EXPECT_EQ(textOf(hands[0]), c.hand0);
    EXPECT_EQ(textOf(hands[1]), c.hand1);
  }
}

// A hand keeps the cards that decide the run and drops the ones typed after.
TEST(AddToHand, KeepsTheFirstFiftyThreeCardsOfAHand) {
  CardList hand;
  for (std::int32_t face = 1; face <= 60; ++face) {
    addToHand(hand, Card{'C', face});
  }
  // Cards 1 C to 53 C fill the hand; 54 C to 60 C find it full and are dropped.
  EXPECT_EQ(hand.size(), 53u);
  EXPECT_EQ(formatCard(hand.front()), "1 C");
  EXPECT_EQ(formatCard(hand.back()), "53 C");
}

}  // namespace
