#ifndef STACKDECK_TESTS_CARD_TEXT_H_
#define STACKDECK_TESTS_CARD_TEXT_H_

// Test helpers that turn card lists into text and back.

#include <sstream>
#include <string>
#include <vector>

#include "cards/cards.h"

// The seven highest spades and hearts, as a session types them.
inline const std::string kHighSpades = "14 S 13 S 12 S 11 S 10 S 9 S 8 S";
inline const std::string kHighHearts = "14 H 13 H 12 H 11 H 10 H 9 H 8 H";

// Every card of a suit, in full-deck order.
inline const std::string kAllHearts =
    "2 H 3 H 4 H 5 H 6 H 7 H 8 H 9 H 10 H 11 H 12 H 13 H 14 H";
inline const std::string kAllDiamonds =
    "2 D 3 D 4 D 5 D 6 D 7 D 8 D 9 D 10 D 11 D 12 D 13 D 14 D";
inline const std::string kAllClubs =
    "2 C 3 C 4 C 5 C 6 C 7 C 8 C 9 C 10 C 11 C 12 C 13 C 14 C";
inline const std::string kAllSpades =
    "2 S 3 S 4 S 5 S 6 S 7 S 8 S 9 S 10 S 11 S 12 S 13 S 14 S";

// Joins card texts with single spaces, leaving out the empty ones.
inline std::string joinCards(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

// Parses "14 S 13 S ..." into cards.
inline CardList cardsFrom(const std::string& text) {
  std::istringstream in(text);
  CardList cards;
  Card card{};
  while (in >> card.face >> card.suit) cards.push_back(card);
  return cards;
}

// Joins the text forms of `cards` with single spaces.
inline std::string textOf(const CardList& cards) {
  std::string text;
  for (const Card& card : cards) {
    if (!text.empty()) text += ' ';
    text += formatCard(card);
  }
  return text;
}

#endif  // STACKDECK_TESTS_CARD_TEXT_H_
