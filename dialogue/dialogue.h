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

// The line the dialogue opens with, and the prompts it writes, each before
// the read it waits for.
inline constexpr char kIntroLine[] = "Enter cards as face suit";
inline constexpr char kHand0Prompt[] = "hand[0] = ";
inline constexpr char kAskHand1[] = "stack hand[1] too? (y/n): ";
inline constexpr char kHand1Prompt[] = "hand[1] = ";
inline constexpr char kAskDraws0[] = "stack draws for hand[0]? (y/n): ";
inline constexpr char kAskDraws1[] = "stack draws for hand[1]? (y/n): ";
inline constexpr char kHowMany[] = "how many? ";
inline constexpr char kEnterCards[] = "enter the cards: ";
inline constexpr const char* kPrompts[] = {
    kHand0Prompt, kAskHand1, kHand1Prompt, kAskDraws0,
    kAskDraws1,   kHowMany,  kEnterCards,
};

// The line that follows the reason of every refusal.
inline constexpr char kAbortLine[] = "Aborting program";

// What the dialogue was reading when a read failed, and why it failed.
enum class Wanted { kCard, kDrawCount };
enum class ReadError { kInputEnded, kNotANumber };

// The words that end the line refusing a run for each read that can fail.
struct UnreadReason {
  Wanted wanted;
  ReadError error;
  const char* words;
};
inline constexpr UnreadReason kUnreadReasons[] = {
    {Wanted::kCard, ReadError::kInputEnded, "input ended."},
    {Wanted::kCard, ReadError::kNotANumber, "its face is not a number."},
    {Wanted::kDrawCount, ReadError::kInputEnded, "input ended."},
    {Wanted::kDrawCount, ReadError::kNotANumber, "not a number."},
};

// Runs the whole dialogue on `in` and `console`, then writes the deck file at
// `deckPath`, which reports on `console`. Returns the exit status: 1 when the
// run was refused (the deck file is not touched), otherwise 0, also when the
// deck file could not be opened or written.
int runSession(std::istream& in, std::ostream& console,
               const std::string& deckPath);

// The hands as read and what is left of the deck after taking them out.
struct HandsAndDeck {
  Hands hands;
  CardList deck;
};

// Runs the dialogue on `in` and `console` and takes the hands out of a full
// deck. Returns them with the rest of the deck; or, when a card or draw count
// cannot be read or a card is missing, writes the refusal and returns nothing.
std::optional<HandsAndDeck> readHands(std::istream& in, std::ostream& console);

// The reason, without its line end, for refusing a run whose card or draw
// count (`wanted`) for `hand` could not be read because of `error`: what was
// wanted, then the words of kUnreadReasons.
std::string unreadLine(Wanted wanted, ReadError error, int hand);

// The reason, without its line end, for refusing a run whose stacked card has
// no match left in the deck.
std::string missingLine(const MissingCard& missing);

#endif  // STACKDECK_DIALOGUE_DIALOGUE_H_
