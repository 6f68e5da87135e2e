#include "deckfile/deckfile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/card_text.h"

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

}  // namespace
