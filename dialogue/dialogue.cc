#include "dialogue/dialogue.h"

#include <cstdint>
#include <string>

#include "deckfile/deckfile.h"

namespace {

constexpr int kRefusedStatus = 1;

// Cards read for each hand before any draws.
constexpr int kHandSize = 7;

constexpr char kYes = 'y';

// Why a card or count could not be read when the input ends before it.
constexpr char kInputEnded[] = "input ended.";

// The bytes some editors put at the front of a UTF-8 text file.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The dialogue's console and the hands it fills. Every card, answer and count
// is read afresh, so nothing else carries from one read to the next.
struct Dialogue {
  std::istream& in;
  std::ostream& console;
  Hands& hands;
};

// Why a number could not be read.
enum class ReadError { kInputEnded, kNotANumber };

// What the dialogue was reading.
enum class Wanted { kCard, kDrawCount };

// The card or draw count that could not be read, why, and for which hand.
struct UnreadValue {
  Wanted wanted;
  ReadError error;
  int hand;
};

std::optional<UnreadValue> readAllHands(Dialogue& dialogue);
std::optional<UnreadValue> readCards(Dialogue& dialogue, int hand,
                                     std::int32_t count);
std::optional<UnreadValue> askForDraws(Dialogue& dialogue, int hand,
                                       const char* question);
bool askYesNo(Dialogue& dialogue, const char* question);
void prompt(std::ostream& console, const char* text);
bool skipByteOrderMark(std::istream& in);
std::optional<ReadError> readCard(std::istream& in, Card& card);
std::optional<ReadError> readNumber(std::istream& in, std::int32_t& number);
std::string unreadReason(const UnreadValue& unread);
std::string missingReason(const MissingCard& missing);
void printRefusal(std::ostream& console, const std::string& reason);

}  // namespace

int runStackingSession(std::istream& in, std::ostream& console,
                       const std::string& deckPath) {
  const std::optional<StackedDeck> stacked = stackDeck(in, console);
  if (!stacked) return kRefusedStatus;
  writeStackedDeck(stacked->hands, stacked->deck, deckPath, console);
  return 0;
}

std::optional<StackedDeck> stackDeck(std::istream& in, std::ostream& console) {
  StackedDeck stacked;
  buildFullDeck(stacked.deck);
  Dialogue dialogue{in, console, stacked.hands};
  if (const std::optional<UnreadValue> unread = readAllHands(dialogue)) {
    printRefusal(console, unreadReason(*unread));
    return std::nullopt;
  }
  if (const std::optional<MissingCard> missing =
          takeStackedCards(stacked.deck, stacked.hands)) {
    printRefusal(console, missingReason(*missing));
    return std::nullopt;
  }
  return stacked;
}

namespace {

// The dialogue step by step; stops at the first card or count not read.
std::optional<UnreadValue> readAllHands(Dialogue& dialogue) {
  dialogue.console << "Enter cards as face suit" << std::endl;
  prompt(dialogue.console, "hand[0] = ");
  if (!skipByteOrderMark(dialogue.in)) {
    return UnreadValue{Wanted::kCard, ReadError::kNotANumber, 0};
  }
  if (auto unread = readCards(dialogue, 0, kHandSize)) return unread;
  if (askYesNo(dialogue, "stack hand[1] too? (y/n): ")) {
    prompt(dialogue.console, "hand[1] = ");
    if (auto unread = readCards(dialogue, 1, kHandSize)) return unread;
  }
  if (auto unread =
          askForDraws(dialogue, 0, "stack draws for hand[0]? (y/n): ")) {
    return unread;
  }
  return askForDraws(dialogue, 1, "stack draws for hand[1]? (y/n): ");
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
    keepStackedCard(cards, card);
  }
  return std::nullopt;
}

std::optional<UnreadValue> askForDraws(Dialogue& dialogue, int hand,
                                       const char* question) {
  if (!askYesNo(dialogue, question)) return std::nullopt;
  prompt(dialogue.console, "how many? ");
  std::int32_t count = 0;
  if (const std::optional<ReadError> error = readNumber(dialogue.in, count)) {
    return UnreadValue{Wanted::kDrawCount, *error, hand};
  }
  prompt(dialogue.console, "enter the cards: ");
  return readCards(dialogue, hand, count);
}

// True only for the answer 'y'; an answer that cannot be read is no.
bool askYesNo(Dialogue& dialogue, const char* question) {
  prompt(dialogue.console, question);
  char answer = 0;
  return static_cast<bool>(dialogue.in >> answer) && answer == kYes;
}

// Writes `text` and makes it visible before the next read waits.
void prompt(std::ostream& console, const char* text) {
  console << text << std::flush;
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

// Reads one card into `card` by formatted extraction: an integer face, then
// one non-blank suit character. On failure `card` is as the stream left it.
std::optional<ReadError> readCard(std::istream& in, Card& card) {
  if (const std::optional<ReadError> error = readNumber(in, card.face)) {
    return error;
  }
  if (in >> card.suit) return std::nullopt;
  return ReadError::kInputEnded;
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

std::string unreadReason(const UnreadValue& unread) {
  const std::string hand = std::to_string(unread.hand);
  const bool ended = unread.error == ReadError::kInputEnded;
  if (unread.wanted == Wanted::kCard) {
    return "couldn't read a card for hand[" + hand +
           "]: " + (ended ? kInputEnded : "its face is not a number.");
  }
  return "couldn't read how many cards hand[" + hand +
         "] draws: " + (ended ? kInputEnded : "not a number.");
}

std::string missingReason(const MissingCard& missing) {
  return formatCard(missing.card) + " in hand[" + std::to_string(missing.hand) +
         "] not found in deck!";
}

// Writes both lines of a refusal: why, then that the run ends here.
void printRefusal(std::ostream& console, const std::string& reason) {
  console << reason << std::endl << "Aborting program" << std::endl;
}

}  // namespace
