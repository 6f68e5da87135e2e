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

// Why a card or draw count could not be read: only blanks were left, or the
// input could not be read at all; or characters stood there that do not make
// a 32-bit integer, wherever in the input they stand.
enum class ReadFailure { kInputEnded, kNotANumber };

// Reads one card into `card` by formatted extraction: an integer face, then
// one non-blank suit character. Returns nothing on success; otherwise why it
// failed, with `card` as the stream left it.
std::optional<ReadFailure> readCard(std::istream& in, Card& card);

// What the dialogue was reading when a read failed.
enum class Reading { kCard, kDrawCount };

// A card or draw count that could not be read, and the hand it was read for.
struct FailedRead {
  Reading reading;
  ReadFailure failure;
  int hand;
};

// Asks for hand[0], hand[1] and the draws of each on `out`, reading the answers
// and cards from `in` and appending the cards to `hands`; a hand keeps at most
// kDecidingHandSize of them. A UTF-8 byte order mark as the first bytes of
// `in` is skipped; an answer that cannot be read is no. Returns nothing when
// the dialogue is over; otherwise stops at the first card or draw count that
// cannot be read, without another prompt, and returns it.
std::optional<FailedRead> readStackedHands(std::istream& in, std::ostream& out,
                                           Hands& hands);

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

// Exit status of a refused run.
constexpr int kRefusedStatus = 1;

// Runs the whole stacking dialogue on `in` and `out`, then writes the deck file
// at `deckPath` and reports on `out` how that went. Returns the exit status:
// kRefusedStatus when the run was refused (the deck file is not touched),
// otherwise 0, also when the deck file could not be opened or written.
int runStackingSession(std::istream& in, std::ostream& out,
                       const std::string& deckPath);

#endif  // STACKDECK_DIALOGUE_DIALOGUE_H_
