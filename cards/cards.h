#ifndef STACKDECK_CARDS_CARDS_H_
#define STACKDECK_CARDS_CARDS_H_

// What the rest of the program knows about cards: the card as typed or
// dealt, its text form, the owning card list that serves as the deck and as
// each hand, the full deck in its fixed order, taking the stacked cards out
// of it, and how many cards a hand keeps.

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>

// A playing card as typed or dealt: any suit byte and any face value.
struct Card {
  char suit;
  std::int32_t face;
};

// Cards are equal when suit bytes (case-sensitive) and faces are equal.
bool operator==(const Card& a, const Card& b);

// An ordered list that owns its cards.
using CardList = std::list<Card>;

// The two stacked hands, hand[0] and hand[1].
using Hands = std::array<CardList, 2>;

constexpr int kFullDeckSize = 52;

// The card's text form: the face in decimal, one space, the suit letter
// ("14 S", "-3 X").
std::string formatCard(const Card& card);

// Appends the 52 cards of the full deck to `deck`: suits H, D, C, S in turn,
// each with faces 2 to 14 ascending.
void buildFullDeck(CardList& deck);

// A stacked card with no match left in the deck, and the hand holding it.
struct MissingCard {
  Card card;
  int hand;
};

// Removes every card of hand[0], then of hand[1], from `deck`, each taking the
// first equal card. Returns nothing on success; otherwise stops at the first
// card without a match and returns it. The hands are not changed.
std::optional<MissingCard> takeStackedCards(CardList& deck, const Hands& hands);

// The most cards a hand keeps. One more than the deck holds is sure to hold
// a card missing from it, so further cards cannot change how the run ends.
constexpr std::size_t kMostCardsKeptPerHand = kFullDeckSize + 1;

// Appends `card` to `hand` unless the hand already keeps
// kMostCardsKeptPerHand cards.
void addToHand(CardList& hand, const Card& card);

#endif  // STACKDECK_CARDS_CARDS_H_
