#ifndef STACKDECK_DIALOGUE_DIALOGUE_H_
#define STACKDECK_DIALOGUE_DIALOGUE_H_

// The run itself: asks on the console for the cards of hand[0], hand[1] and
// their draws, takes them out of a full deck, refuses the run when a card or
// draw count cannot be read or a card is missing from the deck, and hands the
// rest to the deck file stage. An answer that cannot be read is no, and a
// UTF-8 byte order mark at the front of the input is skipped. It owns the
// prompts, the refusal messages and the exit status.

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cards/cards.h"

// Runs the whole dialogue on `in` and `console`, then writes the deck file at
// `deckPath`, which reports on `console`. Returns the exit status: 1 when the
// run was refused (the deck file is not touched), otherwise 0, also when the
// deck file could not be opened or written.
int runStackingSession(std::istream& in, std::ostream& console,
                       const std::string& deckPath);

// The hands as read and what is left of the deck after taking them out.
struct StackedDeck {
  Hands hands;
  CardList deck;
};

// Runs the dialogue on `in` and `console` and takes the hands out of a full
// deck. Returns them with the rest of the deck; or, when a card or draw count
// cannot be read or a card is missing, writes the refusal and returns nothing.
std::optional<StackedDeck> stackDeck(std::istream& in, std::ostream& console);

#endif  // STACKDECK_DIALOGUE_DIALOGUE_H_
