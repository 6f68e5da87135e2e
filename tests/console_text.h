#ifndef STACKDECK_TESTS_CONSOLE_TEXT_H_
#define STACKDECK_TESTS_CONSOLE_TEXT_H_

// Every prompt and message the program writes, as the tests expect them.
// The fixtures under tests/fixtures hold the same text as whole consoles.

#include <string>

inline const std::string kIntro = "Enter cards as face suit\n";
inline const std::string kHand0Prompt = "hand[0] = ";
inline const std::string kAskHand1 = "stack hand[1] too? (y/n): ";
inline const std::string kHand1Prompt = "hand[1] = ";
inline const std::string kAskDraws0 = "stack draws for hand[0]? (y/n): ";
inline const std::string kAskDraws1 = "stack draws for hand[1]? (y/n): ";
inline const std::string kHowMany = "how many? ";
inline const std::string kEnterCards = "enter the cards: ";

// Every prompt the dialogue writes before it reads an answer, a card or a
// count.
inline const std::string kPrompts[] = {
    kHand0Prompt, kAskHand1, kHand1Prompt, kAskDraws0,
    kAskDraws1,   kHowMany,  kEnterCards,
};

inline const std::string kAbort = "Aborting program\n";

// The reasons a card or count could not be read.
inline const std::string kInputEnded = "input ended.";
inline const std::string kFaceNotANumber = "its face is not a number.";
inline const std::string kCountNotANumber = "not a number.";

// The line for a card of `hand` that could not be read, and why.
inline std::string cardNotRead(int hand, const std::string& why) {
  return "couldn't read a card for hand[" + std::to_string(hand) + "]: " + why +
         "\n";
}

// The line for a draw count of `hand` that could not be read, and why.
inline std::string countNotRead(int hand, const std::string& why) {
  return "couldn't read how many cards hand[" + std::to_string(hand) +
         "] draws: " + why + "\n";
}

// The line for a stacked card missing from the deck; `card` as "15 H".
inline std::string notFound(const std::string& card, int hand) {
  return card + " in hand[" + std::to_string(hand) + "] not found in deck!\n";
}

// The deck file stage's reports, each with its empty line.
inline const std::string kWrittenReport = "52 cards written to file.\n\n";
inline const std::string kCannotOpenReport = "couldn't open file.\n\n";
inline const std::string kCannotWriteReport = "couldn't write file.\n\n";

// `text` as a terminal shows it: every line end as CR LF.
inline std::string onTerminal(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

#endif  // STACKDECK_TESTS_CONSOLE_TEXT_H_
