/*
 * Weaves the two hands and the leftover deck into one text and saves it. writeStackedDeck opens
 * the file, has writeDealingOrder walk the three lists with an iterator each, and closes the file
 * before choosing what to report. The entry count from that walk passes through report to
 * reportLine, which puts it into the matching row of kReportTexts.
 */
#include "deckfile/deckfile.h"

#include <fstream>
#include <string>

namespace {

constexpr char kHand0Separator[] = "  ";
constexpr char kLineSeparator[] = "\n";

// The entry after which the layout has an extra line end.
constexpr std::int32_t kBlankLineAfterEntry = 14;

constexpr char kCountPlaceholder[] = "{count}";

// Writes the line reporting `reported`, then the empty line.
void report(std::ostream& console, Reported reported, std::int32_t count = 0) {
  console << reportLine(reported, count) << std::endl << std::endl;
}

}  // namespace

std::string reportLine(Reported reported, std::int32_t count) {
  for (const ReportText& row : kReportTexts) {
    if (row.reported != reported) continue;
    std::string line = row.words;
    const std::size_t at = line.find(kCountPlaceholder);
    if (at == std::string::npos) return line;
    // sizeof counts the terminating null, so 8 - 1 covers the seven characters of {count}.
    return line.replace(at, sizeof kCountPlaceholder - 1,
                        std::to_string(count));
  }
  return "";
}

void writeStackedDeck(const Hands& hands, const CardList& deck,
                      const std::string& path, std::ostream& console) {
  std::ofstream file(path);
  if (!file.is_open()) return report(console, Reported::kCannotOpen);
  const std::int32_t entries = writeDealingOrder(file, hands, deck);
  // Bytes can stay in the stream's buffer until close flushes them, so a failed write may show
  // only after this call.
  file.close();
  if (file.fail()) return report(console, Reported::kCannotWrite);
  report(console, Reported::kWritten, entries);
}

std::int32_t writeDealingOrder(std::ostream& out, const Hands& hands,
                               const CardList& deck) {
  // The layout is composed in memory and handed to the stream in one write.
  std::string layout;
  std::int32_t count = 0;
  auto writeEntry = [&layout, &count](const Card& card, const char* separator) {
    layout += formatCard(card);
    layout += separator;
    // Entries of both kinds count. With seven cards in each hand, entry 14 is hand[1]'s last, and
    // this second line end leaves an empty line after it.
    if (++count == kBlankLineAfterEntry) layout += '\n';
  };
  auto hand0 = hands[0].begin();
  auto hand1 = hands[1].begin();
  auto rest = deck.begin();
  for (bool wrote = true; wrote;) {
    wrote = false;
    if (hand0 != hands[0].end()) {
      writeEntry(*hand0++, kHand0Separator);
      // The last hand[0] entry ends its own line, so the other entry of the same pass starts a new
      // one.
      if (hand0 == hands[0].end()) layout += '\n';
      wrote = true;
    }
    if (hand1 != hands[1].end()) {
      writeEntry(*hand1++, kLineSeparator);
      wrote = true;
    } else if (rest != deck.end()) {
      writeEntry(*rest++, kLineSeparator);
      wrote = true;
    }
  }
  out.write(layout.data(), static_cast<std::streamsize>(layout.size()));
  return count;
}
