#ifndef STACKDECK_DIALOGUE_DIALOGUE_H_
#define STACKDECK_DIALOGUE_DIALOGUE_H_

// The run itself: asks on the console for the cards of hand[0], hand[1] and
// their draws, takes them out of a full deck, refuses the run when a card or
// draw count cannot be read or a card is missing from the deck, and hands the
// rest to the deck file stage. It owns the prompts, the refusal messages and
// the exit status.

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cards/cards.h"

// Runs the whole dialogue on `in` and `out`, then writes the deck file at
// `deckPath`, which reports on `out`. Returns the exit status: 1 when the run
// was refused (the deck file is not touched), otherwise 0, also when the
// deck file could not be opened or written.
int runStackingSession(std::istream& in, std::ostream& out,
                       const std::string& deckPath);

// The hands as read and what is left of the deck after taking them out.
struct StackedDeck {
  Hands hands;
  CardList deck;
};

// Reads the hands and takes their cards out of a full deck. Returns them with
// the rest of the deck; or, when a card or draw count cannot be read or a
// stacked card is missing from the deck, writes the two refusal lines to
// `out` and returns nothing.
std::optional<StackedDeck> stackDeck(std::istream& in, std::ostream& out);

// Asks for hand[0], hand[1] and the draws of each on `out`, reading the
// answers and cards from `in` and appending the cards to `hands`. A UTF-8 byte
// order mark as the first bytes of `in` is skipped; an answer that cannot be
// read is no. Returns true when the dialogue is over; false, after writing
// why on `out`, at the first card or draw count that cannot be read.
bool readStackedHands(std::istream& in, std::ostream& out, Hands& hands);

#endif  // STACKDECK_DIALOGUE_DIALOGUE_H_
