/*
 * Builds the deck in its fixed order, turns cards into text and takes stacked cards out of the
 * deck one match at a time. The search relies on the equality defined here, so each stacked card
 * uses up one equal card. When a card has no match, the cards found before it are already gone
 * from the deck.
 */
#include "cards/cards.h"

#include <algorithm>

namespace {

constexpr std::array<char, 4> kSuits = {'H', 'D', 'C', 'S'};
constexpr std::int32_t kLowestFace = 2;
constexpr std::int32_t kHighestFace = 14;

// Removes the first card of `deck` equal to `card`; false when there is none.
bool takeCard(CardList& deck, const Card& card) {
  auto match = std::find(deck.begin(), deck.end(), card);
  if (match == deck.end()) return false;
  deck.erase(match);
  return true;
}

}  // namespace

bool operator==(const Card& a, const Card& b) {
  return a.suit == b.suit && a.face == b.face;
}

std::string formatCard(const Card& card) {
  std::string text = std::to_string(card.face);
  text += ' ';
  text += card.suit;
  return text;
}

void buildFullDeck(CardList& deck) {
  for (char suit : kSuits) {
    for (std::int32_t face = kLowestFace; face <= kHighestFace; ++face) {
      deck.push_back(Card{suit, face});
    }
  }
}

std::optional<MissingCard> takeStackedCards(CardList& deck,
                                            const Hands& hands) {
  for (int hand = 0; hand < static_cast<int>(hands.size()); ++hand) {
    for (const Card& card : hands[hand]) {
      if (!takeCard(deck, card)) return MissingCard{card, hand};
    }
  }
  return std::nullopt;
}

void addToHand(CardList& hand, const Card& card) {
  // Cards past the limit are dropped without any sign to the caller.
  if (hand.size() < kMostCardsKeptPerHand) hand.push_back(card);
}
