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

// What each line the deck file stage reports says.
enum class Reported { kWritten, kCannotOpen, kCannotWrite };

struct ReportText {
  Reported reported;
  const char* words;  // {count} is the number of entries written
};

// Every line the deck file stage reports, each followed by an empty line:
// the entries written, or why the file is not written.
inline constexpr ReportText kReportTexts[] = {
    {Reported::kWritten, "{count} cards written to file."},
    {Reported::kCannotOpen, "couldn't open file."},
    {Reported::kCannotWrite, "couldn't write file."},
};

// The words of `reported` in kReportTexts, without a line end, with {count}
// filled in from `count`.
std::string reportLine(Reported reported, std::int32_t count = 0);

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
