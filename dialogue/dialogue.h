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

// What each text the dialogue prints is for.
enum class Said {
  kOpening,
  kHand0Prompt,
  kAskHand1,
  kHand1Prompt,
  kAskDraws0,
  kAskDraws1,
  kHowMany,
  kEnterCards,
  kCardInputEnded,
  kFaceNotANumber,
  kCountInputEnded,
  kCountNotANumber,
  kCardNotFound,
  kAborting,
};

// How a text is written: the opening line and a refusal's lines end their
// line; a prompt has no line end and is flushed before the read it waits for.
enum class Kind { kOpeningLine, kPrompt, kRefusalLine };

// Where a text holds the hand's index and a card's text form.
inline constexpr char kHandPlaceholder[] = "{hand}";
inline constexpr char kCardPlaceholder[] = "{card}";

struct DialogueText {
  Said said;
  Kind kind;
  const char* words;  // with kHandPlaceholder and kCardPlaceholder
};

// Every text the dialogue prints. A refusal is a reason, then kAborting.
inline constexpr DialogueText kDialogueTexts[] = {
    {Said::kOpening, Kind::kOpeningLine, "Enter cards as face suit"},
    {Said::kHand0Prompt, Kind::kPrompt, "hand[0] = "},
    {Said::kAskHand1, Kind::kPrompt, "stack hand[1] too? (y/n): "},
    {Said::kHand1Prompt, Kind::kPrompt, "hand[1] = "},
    {Said::kAskDraws0, Kind::kPrompt, "stack draws for hand[0]? (y/n): "},
    {Said::kAskDraws1, Kind::kPrompt, "stack draws for hand[1]? (y/n): "},
    {Said::kHowMany, Kind::kPrompt, "how many? "},
    {Said::kEnterCards, Kind::kPrompt, "enter the cards: "},
    {Said::kCardInputEnded, Kind::kRefusalLine,
     "couldn't read a card for hand[{hand}]: input ended."},
    {Said::kFaceNotANumber, Kind::kRefusalLine,
     "couldn't read a card for hand[{hand}]: its face is not a number."},
    {Said::kCountInputEnded, Kind::kRefusalLine,
     "couldn't read how many cards hand[{hand}] draws: input ended."},
    {Said::kCountNotANumber, Kind::kRefusalLine,
     "couldn't read how many cards hand[{hand}] draws: not a number."},
    {Said::kCardNotFound, Kind::kRefusalLine,
     "{card} in hand[{hand}] not found in deck!"},
    {Said::kAborting, Kind::kRefusalLine, "Aborting program"},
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

// The words of `said` in kDialogueTexts, without a line end, with {hand}
// and {card} filled in from `hand` and `card`.
std::string dialogueText(Said said, int hand = 0, const Card& card = {});

#endif  // STACKDECK_DIALOGUE_DIALOGUE_H_
