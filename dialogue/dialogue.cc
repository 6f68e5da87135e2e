#include "dialogue/dialogue.h"

#include <cstdint>
#include <string>

#include "deckfile/deckfile.h"

namespace {

constexpr int kRefusedStatus = 1;

// Cards read for each hand before any draws.
constexpr int kHandSize = 7;

constexpr char kYes = 'y';

// The bytes some editors put at the front of a UTF-8 text file.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The dialogue's console and the hands it fills. Every card, answer and count
// is read afresh, so nothing else carries from one read to the next.
struct Dialogue {
  std::istream& in;
  std::ostream& console;
  Hands& hands;
};

// The card or draw count that could not be read, why, and for which hand.
struct UnreadValue {
  Wanted wanted;
  ReadError error;
  int hand;
};

// Writes `text` and makes it visible before the next read waits.
void prompt(std::ostream& console, const char* text) {
  console << text << std::flush;
}

// True only for the answer 'y'; an answer that cannot be read is no.
bool askYesNo(Dialogue& dialogue, const char* question) {
  prompt(dialogue.console, question);
  char answer = 0;
  return static_cast<bool>(dialogue.in >> answer) && answer == kYes;
}

// Consumes a byte order mark at the front of `in`. Returns false when the
// input begins with only part of one, whose bytes are then consumed.
bool skipByteOrderMark(std::istream& in) {
  for (const char* byte = kByteOrderMark; *byte != '\0'; ++byte) {
    if (in.peek() != std::char_traits<char>::to_int_type(*byte)) {
      return byte == kByteOrderMark;
    }
    in.get();
  }
  return true;
}

// Reads an integer by formatted extraction. Only blanks before the end, or
// input that cannot be read, is kInputEnded; characters that do not make a
// 32-bit integer are kNotANumber, also when the input ends right after them.
std::optional<ReadError> readNumber(std::istream& in, std::int32_t& number) {
  // The sentry skips the blanks and stops on the first other character, or
  // fails at the end of the input or on a read error.
  const std::istream::sentry blanksSkipped(in);
  if (!blanksSkipped) return ReadError::kInputEnded;
  if (in >> number) return std::nullopt;
  return in.bad() ? ReadError::kInputEnded : ReadError::kNotANumber;
}

// Reads one card into `card` by formatted extraction: an integer face, then
// one non-blank suit character. On failure `card` is as the stream left it.
std::optional<ReadError> readCard(std::istream& in, Card& card) {
  if (const std::optional<ReadError> error = readNumber(in, card.face)) {
    return error;
  }
  if (in >> card.suit) return std::nullopt;
  return ReadError::kInputEnded;
}

// Reads `count` cards for `hand`, keeping those that decide the run; stops at
// the first card that cannot be read.
std::optional<UnreadValue> readCards(Dialogue& dialogue, int hand,
                                     std::int32_t count) {
  CardList& cards = dialogue.hands[hand];
  Card card{};
  for (std::int32_t read = 0; read < count; ++read) {
    if (const std::optional<ReadError> error = readCard(dialogue.in, card)) {
      return UnreadValue{Wanted::kCard, *error, hand};
    }
    addToHand(cards, card);
  }
  return std::nullopt;
}

std::optional<UnreadValue> askForDraws(Dialogue& dialogue, int hand,
                                       const char* question) {
  if (!askYesNo(dialogue, question)) return std::nullopt;
  prompt(dialogue.console, kHowMany);
  std::int32_t count = 0;
  if (const std::optional<ReadError> error = readNumber(dialogue.in, count)) {
    return UnreadValue{Wanted::kDrawCount, *error, hand};
  }
  prompt(dialogue.console, kEnterCards);
  return readCards(dialogue, hand, count);
}

// The dialogue step by step; stops at the first card or count not read.
std::optional<UnreadValue> readAllHands(Dialogue& dialogue) {
  dialogue.console << kIntroLine << std::endl;
  prompt(dialogue.console, kHand0Prompt);
  if (!skipByteOrderMark(dialogue.in)) {
    return UnreadValue{Wanted::kCard, ReadError::kNotANumber, 0};
  }
  if (auto unread = readCards(dialogue, 0, kHandSize)) return unread;
  if (askYesNo(dialogue, kAskHand1)) {
    prompt(dialogue.console, kHand1Prompt);
    if (auto unread = readCards(dialogue, 1, kHandSize)) return unread;
  }
  if (auto unread = askForDraws(dialogue, 0, kAskDraws0)) return unread;
  return askForDraws(dialogue, 1, kAskDraws1);
}

// Writes both lines of a refusal: why, then that the run ends here.
void printRefusal(std::ostream& console, const std::string& reason) {
  console << reason << std::endl << kAbortLine << std::endl;
}

}  // namespace

std::string unreadLine(Wanted wanted, ReadError error, int hand) {
  const std::string ofHand = "hand[" + std::to_string(hand) + "]";
  std::string line =
      wanted == Wanted::kCard
          ? "couldn't read a card for " + ofHand + ": "
          : "couldn't read how many cards " + ofHand + " draws: ";
  for (const UnreadReason& reason : kUnreadReasons) {
    if (reason.wanted == wanted && reason.error == error) line += reason.words;
  }
  return line;
}

std::string missingLine(const MissingCard& missing) {
  return formatCard(missing.card) + " in hand[" + std::to_string(missing.hand) +
         "] not found in deck!";
}

std::optional<HandsAndDeck> readHands(std::istream& in, std::ostream& console) {
  HandsAndDeck read;
  buildFullDeck(read.deck);
  Dialogue dialogue{in, console, read.hands};
  if (const std::optional<UnreadValue> unread = readAllHands(dialogue)) {
    printRefusal(console,
                 unreadLine(unread->wanted, unread->error, unread->hand));
    return std::nullopt;
  }
  if (const std::optional<MissingCard> missing =
          takeStackedCards(read.deck, read.hands)) {
    printRefusal(console, missingLine(*missing));
    return std::nullopt;
  }
  return read;
}

int runSession(std::istream& in, std::ostream& console,
               const std::string& deckPath) {
  const std::optional<HandsAndDeck> read = readHands(in, console);
  if (!read) return kRefusedStatus;
  writeStackedDeck(read->hands, read->deck, deckPath, console);
  return 0;
}
