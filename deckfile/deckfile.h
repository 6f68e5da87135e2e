#ifndef STACKDECK_DECKFILE_DECKFILE_H_
#define STACKDECK_DECKFILE_DECKFILE_H_

// The last stage of a run: lays the stacked hands and the rest of the deck
// out in dealing order, writes them to the deck file and reports on the
// console how that went. It owns the dealing order, the file's layout and
// every message about the file.

#include <cstdint>
#include <ostream>
#include <string>

#include "cards/cards.h"

// The deck file, relative to the working directory.
inline constexpr char kDeckFileName[] = "testGameNew.txt";

// The lines the deck file stage reports, each followed by an empty line: the
// number of entries written, then kWrittenAfterCount; or why the file is not
// written.
inline constexpr char kWrittenAfterCount[] = " cards written to file.";
inline constexpr char kCannotOpenLine[] = "couldn't open file.";
inline constexpr char kCannotWriteLine[] = "couldn't write file.";

// Creates or truncates the file at `path`, writes the dealing order into it,
// closes it, and then reports on `console` the entries written, or that the
// file could not be opened (anything there is left untouched) or could not
// be written to its end (it keeps what was written), and an empty line.
void writeStackedDeck(const Hands& hands, const CardList& deck,
                      const std::string& path, std::ostream& console);

// Writes every card of the hands and the deck to `out` in dealing order, one
// hand[0] entry and then one hand[1] or deck entry a pass, and returns the
// number of entries written. Reads the lists without changing them.
std::int32_t writeDealingOrder(std::ostream& out, const Hands& hands,
                               const CardList& deck);

#endif  // STACKDECK_DECKFILE_DECKFILE_H_
