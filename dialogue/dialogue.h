#ifndef STACKDECK_DIALOGUE_DIALOGUE_H_
#define STACKDECK_DIALOGUE_DIALOGUE_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cards/cards.h"

// Cards read for each hand before any draws.
constexpr int kHandSize = 7;

// A hand this long already holds a card that is missing from the deck, so the
// cards read for a hand beyond this many cannot change the outcome of a run.
constexpr std::size_t kDecidingHandSize = kFullDeckSize + 1;

// Reads one card into `buffer` by formatted extraction: an integer face, then
// one non-blank suit character. A failed read leaves the buffer as the stream
// leaves it.
void readCard(std::istream& in, Card& buffer);

// Asks for hand[0], hand[1] and the draws of each on `out`, reading the answers
// and cards from `in`, and returns the hands. Every counted read appends the
// card buffer, whether or not the read succeeded; a hand keeps at most
// kDecidingHandSize cards. Returns without waiting once `in` has failed.
Hands readStackedHands(std::istream& in, std::ostream& out);

// The hands as read and what is left of the deck after taking them out.
struct StackedDeck {
  Hands hands;
  CardList deck;
};

// Reads the hands and takes their cards out of a full deck. Returns them with
// the rest of the deck, or writes the two refusal lines to `out` and returns
// nothing when a stacked card is missing from the deck.
std::optional<StackedDeck> stackDeck(std::istream& in, std::ostream& out);

// Exit status of a run that was refused for a missing card.
constexpr int kRefusedStatus = 1;

// Runs the whole stacking dialogue on `in` and `out`, then writes the deck file
// at `deckPath` and reports on `out` how that went. Returns the exit status:
// kRefusedStatus when the run was refused (the deck file is not touched),
// otherwise 0, also when the deck file could not be opened or written.
int runStackingSession(std::istream& in, std::ostream& out,
                       const std::string& deckPath);

#endif  // STACKDECK_DIALOGUE_DIALOGUE_H_
