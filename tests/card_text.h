#ifndef STACKDECK_TESTS_CARD_TEXT_H_
#define STACKDECK_TESTS_CARD_TEXT_H_

// Test helpers that turn card lists into text and back.

#include <sstream>
#include <string>

#include "cards/cards.h"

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
