#include "dialogue/dialogue.h"

#include <string>

#include "deckfile/deckfile.h"

namespace {

constexpr char kYes = 'y';
constexpr char kInitialAnswer = 'n';
constexpr Card kInitialBuffer = {'H', 2};

// Writes `text` and makes it visible before the next read waits.
void prompt(std::ostream& out, const char* text) { out << text << std::flush; }

// Appends `copies` copies of `card`, never growing `hand` past
// kDecidingHandSize.
void appendUpTo(CardList& hand, const Card& card, std::int32_t copies) {
  for (; copies > 0 && hand.size() < kDecidingHandSize; --copies) {
    hand.push_back(card);
  }
}

// Reads `count` cards, appending the buffer to `hand` after each read. Once
// the stream has failed every further read leaves the buffer as it is, so the
// remaining appends are done at once.
void readCards(std::istream& in, std::int32_t count, Card& buffer,
               CardList& hand) {
  for (std::int32_t read = 0; read < count; ++read) {
    if (!in.good()) {
      appendUpTo(hand, buffer, count - read);
      return;
    }
    readCard(in, buffer);
    appendUpTo(hand, buffer, 1);
  }
}

bool askYesNo(std::istream& in, std::ostream& out, const char* question,
              char& answer) {
  prompt(out, question);
  in >> answer;
  return answer == kYes;
}

void askForDraws(std::istream& in, std::ostream& out, const char* question,
                 char& answer, std::int32_t& drawCount, Card& buffer,
                 CardList& hand) {
  if (!askYesNo(in, out, question, answer)) return;
  prompt(out, "how many? ");
  in >> drawCount;
  prompt(out, "enter the cards: ");
  readCards(in, drawCount, buffer, hand);
}

void printRefusal(std::ostream& out, const MissingCard& missing) {
  out << formatCard(missing.card) << " in hand[" << missing.hand
      << "] not found in deck!" << std::endl;
  out << "Aborting program" << std::endl;
}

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

void readCard(std::istream& in, Card& buffer) {
  in >> buffer.face >> buffer.suit;
}

Hands readStackedHands(std::istream& in, std::ostream& out) {
  Hands hands;
  Card buffer = kInitialBuffer;
  out << "Enter cards as face suit" << std::endl;
  prompt(out, "hand[0] = ");
  readCards(in, kHandSize, buffer, hands[0]);

  char answer = kInitialAnswer;
  if (askYesNo(in, out, "stack hand[1] too? (y/n): ", answer)) {
    prompt(out, "hand[1] = ");
    readCards(in, kHandSize, buffer, hands[1]);
  }
  std::int32_t drawCount = 0;
  askForDraws(in, out, "stack draws for hand[0]? (y/n): ", answer, drawCount,
              buffer, hands[0]);
  askForDraws(in, out, "stack draws for hand[1]? (y/n): ", answer, drawCount,
              buffer, hands[1]);
  return hands;
}

std::optional<StackedDeck> stackDeck(std::istream& in, std::ostream& out) {
  StackedDeck stacked;
  buildFullDeck(stacked.deck);
  stacked.hands = readStackedHands(in, out);
  if (const std::optional<MissingCard> missing =
          takeStackedCards(stacked.deck, stacked.hands)) {
    printRefusal(out, *missing);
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
