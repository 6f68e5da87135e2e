#ifndef STACKDECK_TESTS_DECK_READER_H_
#define STACKDECK_TESTS_DECK_READER_H_

// Reads a deck file as a game does: an entry is a card's text form, and what
// follows it says whose it is, two spaces after a hand[0] entry and a line
// end after any other. The tests and the fuzzer read every layout with it.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards/cards.h"

struct DeckEntry {
  Card card;
  bool hand0;  // two spaces follow it
};

struct ReadDeck {
  std::vector<DeckEntry> entries;
  // For each empty line, how many entries come before it.
  std::vector<std::size_t> emptyLinesAfter;
  // Where the file breaks the layout's form; empty when it does not.
  std::string fault;
};

inline ReadDeck readDeck(const std::string& file) {
  ReadDeck deck;
  bool lineStart = true;
  std::size_t at = 0;
  while (at < file.size()) {
    if (file[at] == '\n') {
      if (lineStart) deck.emptyLinesAfter.push_back(deck.entries.size());
      lineStart = true;
      ++at;
      continue;
    }
    // Names what breaks the form, where, and the bytes there.
    auto fail = [&deck, &file, at](const char* what) {
      deck.fault = what;
      deck.fault += " at byte ";
      deck.fault += std::to_string(at);
      deck.fault += ": ";
      deck.fault += file.substr(at, 16);
      return deck;
    };
    const std::size_t space = file.find(' ', at);
    if (space == std::string::npos || space + 1 == file.size()) {
      return fail("an entry without a suit");
    }
    const std::string text = file.substr(at, space + 2 - at);
    const Card card{file[space + 1], static_cast<std::int32_t>(std::strtol(
                                         text.c_str(), nullptr, 10))};
    if (formatCard(card) != text) return fail("not a card's text form");
    at = space + 2;
    const bool hand0 = file.compare(at, 2, "  ") == 0;
    if (!hand0 && (at == file.size() || file[at] != '\n')) {
      return fail("an entry followed by neither two spaces nor a line end");
    }
    at += hand0 ? 2 : 1;
    lineStart = !hand0;
    deck.entries.push_back({card, hand0});
  }
  return deck;
}

#endif  // STACKDECK_TESTS_DECK_READER_H_
