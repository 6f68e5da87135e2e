#ifndef STACKDECK_DECKFILE_DECKFILE_H_
#define STACKDECK_DECKFILE_DECKFILE_H_

#include <cstdint>
#include <ostream>
#include <string>

#include "cards/cards.h"

// The deck file, relative to the working directory.
constexpr char kDeckFileName[] = "testGameNew.txt";

// The entry after which the layout has an extra line end.
constexpr std::int32_t kBlankLineAfterEntry = 14;

// Writes every card of the hands and the deck to `out` in dealing order, one
// hand[0] entry and then one hand[1] or deck entry a pass, and returns the
// number of entries written. Reads the lists without changing them.
std::int32_t writeDealingOrder(std::ostream& out, const Hands& hands,
                               const CardList& deck);

enum class DeckFileStatus { kWritten, kOpenFailed, kWriteFailed };

struct DeckFileResult {
  DeckFileStatus status;
  std::int32_t entries;  // entries handed to the file stream
};

// Creates or truncates the file at `path`, writes the dealing order into it
// and closes it. kOpenFailed leaves any file there untouched; kWriteFailed
// means writing or closing failed after the file was truncated.
DeckFileResult writeStackedDeck(const Hands& hands, const CardList& deck,
                                const std::string& path);

#endif  // STACKDECK_DECKFILE_DECKFILE_H_
