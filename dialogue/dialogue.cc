#include "dialogue/dialogue.h"

#include <string>

#include "deckfile/deckfile.h"

namespace {

constexpr char kYes = 'y';

// The dialogue's console and the hands it fills. Every card, answer and count
// is read afresh, so nothing else carries from one read to the next.
struct Dialogue {
  std::istream& in;
  std::ostream& out;
  Hands& hands;
};

// Writes `text` and makes it visible before the next read waits.
void prompt(std::ostream& out, const char* text) { out << text << std::flush; }

// The bytes some editors put at the front of a UTF-8 text file.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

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
std::optional<ReadFailure> readNumber(std::istream& in, std::int32_t& number) {
  // The sentry skips the blanks and stops on the first other character, or
  // fails at the end of the input or on a read error.
  const std::istream::sentry blanksSkipped(in);
  if (!blanksSkipped) return ReadFailure::kInputEnded;
  if (in >> number) return std::nullopt;
  return in.bad() ? ReadFailure::kInputEnded : ReadFailure::kNotANumber;
}

// Reads `count` cards for `hand`, keeping at most kDecidingHandSize of them;
// stops at the first card that cannot be read.
std::optional<FailedRead> readCards(Dialogue& dialogue, int hand,
                                    std::int32_t count) {
  CardList& cards = dialogue.hands[hand];
  Card card{};
  for (std::int32_t read = 0; read < count; ++read) {
    if (const std::optional<ReadFailure> failure =
            readCard(dialogue.in, card)) {
      return FailedRead{Reading::kCard, *failure, hand};
    }
    if (cards.size() < kDecidingHandSize) cards.push_back(card);
  }
  return std::nullopt;
}

// True only for the answer 'y'; an answer that cannot be read is no.
bool askYesNo(Dialogue& dialogue, const char* question) {
  prompt(dialogue.out, question);
  char answer = 0;
  return static_cast<bool>(dialogue.in >> answer) && answer == kYes;
}

std::optional<FailedRead> askForDraws(Dialogue& dialogue, int hand,
                                      const char* question) {
  if (!askYesNo(dialogue, question)) return std::nullopt;
  prompt(dialogue.out, "how many? ");
  std::int32_t count = 0;
  if (const std::optional<ReadFailure> failure =
          readNumber(dialogue.in, count)) {
    return FailedRead{Reading::kDrawCount, *failure, hand};
  }
  prompt(dialogue.out, "enter the cards: ");
  return readCards(dialogue, hand, count);
}

void printFailedRead(std::ostream& out, const FailedRead& failed) {
  const bool ended = failed.failure == ReadFailure::kInputEnded;
  switch (failed.reading) {
    case Reading::kCard:
      out << "couldn't read a card for hand[" << failed.hand
          << "]: " << (ended ? "input ended." : "its face is not a number.")
          << std::endl;
      break;
    case Reading::kDrawCount:
      out << "couldn't read how many cards hand[" << failed.hand
          << "] draws: " << (ended ? "input ended." : "not a number.")
          << std::endl;
      break;
  }
}

void printMissingCard(std::ostream& out, const MissingCard& missing) {
  out << formatCard(missing.card) << " in hand[" << missing.hand
      << "] not found in deck!" << std::endl;
}

void printAbort(std::ostream& out) { out << "Aborting program" << std::endl; }

void printDeckFileReport(std::ostream& out, const DeckFileResult& result) {
  switch (result.status) {
    case DeckFileStatus::kWritten:
      out << result.entries << " cards written to file." << std::endl;
      break;
    case DeckFileStatus::kOpenFailed:
      out << "couldn't open file." << std::endl;
      break;
    case DeckFileStatus::kWriteFailed:
      out << "couldn't write file." << std::endl;
      break;
  }
  out << std::endl;
}

}  // namespace

std::optional<ReadFailure> readCard(std::istream& in, Card& card) {
  if (const std::optional<ReadFailure> failure = readNumber(in, card.face)) {
    return failure;
  }
  if (in >> card.suit) return std::nullopt;
  return ReadFailure::kInputEnded;
}

std::optional<FailedRead> readStackedHands(std::istream& in, std::ostream& out,
                                           Hands& hands) {
  Dialogue dialogue{in, out, hands};
  dialogue.out << "Enter cards as face suit" << std::endl;
  prompt(dialogue.out, "hand[0] = ");
  if (!skipByteOrderMark(dialogue.in)) {
    return FailedRead{Reading::kCard, ReadFailure::kNotANumber, 0};
  }
  if (auto failed = readCards(dialogue, 0, kHandSize)) return failed;
  if (askYesNo(dialogue, "stack hand[1] too? (y/n): ")) {
    prompt(dialogue.out, "hand[1] = ");
    if (auto failed = readCards(dialogue, 1, kHandSize)) return failed;
  }
  if (auto failed =
          askForDraws(dialogue, 0, "stack draws for hand[0]? (y/n): ")) {
    return failed;
  }
  return askForDraws(dialogue, 1, "stack draws for hand[1]? (y/n): ");
}

std::optional<StackedDeck> stackDeck(std::istream& in, std::ostream& out) {
  StackedDeck stacked;
  buildFullDeck(stacked.deck);
  if (const std::optional<FailedRead> failed =
          readStackedHands(in, out, stacked.hands)) {
    printFailedRead(out, *failed);
    printAbort(out);
    return std::nullopt;
  }
  if (const std::optional<MissingCard> missing =
          takeStackedCards(stacked.deck, stacked.hands)) {
    printMissingCard(out, *missing);
    printAbort(out);
    return std::nullopt;
  }
  return stacked;
}

int runStackingSession(std::istream& in, std::ostream& out,
                       const std::string& deckPath) {
  const std::optional<StackedDeck> stacked = stackDeck(in, out);
  if (!stacked) return kRefusedStatus;
  printDeckFileReport(
      out, writeStackedDeck(stacked->hands, stacked->deck, deckPath));
  return 0;
}
