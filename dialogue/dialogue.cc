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

// Why a read failed: only blanks were left, or the input could not be read;
// or characters are there that do not make a number.
enum class ReadError { kInputEnded, kNotANumber };

// Why a run is refused, for which hand, and the card not found.
struct Refusal {
  Said reason;
  int hand;
  Card card;
};

// The row of kDialogueTexts for `said`; every Said has one.
const DialogueText& rowOf(Said said) {
  for (const DialogueText& row : kDialogueTexts) {
    if (row.said == said) return row;
  }
  return kDialogueTexts[0];
}

// `text` with `placeholder`, where it holds one, replaced by `value`.
std::string filledIn(std::string text, const std::string& placeholder,
                     const std::string& value) {
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

// Writes `said`, a prompt made visible before the next read waits, any other
// text with its line end.
void say(std::ostream& console, Said said, int hand = 0,
         const Card& card = {}) {
  console << dialogueText(said, hand, card);
  if (rowOf(said).kind == Kind::kPrompt) {
    console << std::flush;
  } else {
    console << std::endl;
  }
}

// True only for the answer 'y'; an answer that cannot be read is no.
bool askYesNo(Dialogue& dialogue, Said question) {
  say(dialogue.console, question);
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
std::optional<Refusal> readCards(Dialogue& dialogue, int hand,
                                 std::int32_t count) {
  CardList& cards = dialogue.hands[hand];
  Card card{};
  for (std::int32_t read = 0; read < count; ++read) {
    if (const std::optional<ReadError> error = readCard(dialogue.in, card)) {
      const bool ended = *error == ReadError::kInputEnded;
      return Refusal{
          ended ? Said::kCardInputEnded : Said::kFaceNotANumber, hand, {}};
    }
    addToHand(cards, card);
  }
  return std::nullopt;
}

std::optional<Refusal> askForDraws(Dialogue& dialogue, int hand,
                                   Said question) {
  if (!askYesNo(dialogue, question)) return std::nullopt;
  say(dialogue.console, Said::kHowMany);
  std::int32_t count = 0;
  if (const std::optional<ReadError> error = readNumber(dialogue.in, count)) {
    const bool ended = *error == ReadError::kInputEnded;
    return Refusal{
        ended ? Said::kCountInputEnded : Said::kCountNotANumber, hand, {}};
  }
  say(dialogue.console, Said::kEnterCards);
  return readCards(dialogue, hand, count);
}

// The dialogue step by step; stops at the first card or count not read.
std::optional<Refusal> readAllHands(Dialogue& dialogue) {
  say(dialogue.console, Said::kOpening);
  say(dialogue.console, Said::kHand0Prompt);
  if (!skipByteOrderMark(dialogue.in)) {
    return Refusal{Said::kFaceNotANumber, 0, {}};
  }
  if (auto unread = readCards(dialogue, 0, kHandSize)) return unread;
  if (askYesNo(dialogue, Said::kAskHand1)) {
    say(dialogue.console, Said::kHand1Prompt);
    if (auto unread = readCards(dialogue, 1, kHandSize)) return unread;
  }
  if (auto unread = askForDraws(dialogue, 0, Said::kAskDraws0)) return unread;
  return askForDraws(dialogue, 1, Said::kAskDraws1);
}

// Writes both lines of a refusal: why, then that the run ends here.
void printRefusal(std::ostream& console, const Refusal& refusal) {
  say(console, refusal.reason, refusal.hand, refusal.card);
  say(console, Said::kAborting);
}

}  // namespace

std::string dialogueText(Said said, int hand, const Card& card) {
  const std::string words = rowOf(said).words;
  return filledIn(filledIn(words, kCardPlaceholder, formatCard(card)),
                  kHandPlaceholder, std::to_string(hand));
}

std::optional<HandsAndDeck> readHands(std::istream& in, std::ostream& console) {
  HandsAndDeck read;
  buildFullDeck(read.deck);
  Dialogue dialogue{in, console, read.hands};
  if (const std::optional<Refusal> unread = readAllHands(dialogue)) {
    printRefusal(console, *unread);
    return std::nullopt;
  }
  if (const std::optional<MissingCard> missing =
          takeStackedCards(read.deck, read.hands)) {
    printRefusal(console,
                 Refusal{Said::kCardNotFound, missing->hand, missing->card});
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
