// Holds the manual page's entries against the program's tables of texts,
// both ways: DESCRIPTION's against the dialogue's opening line and prompts,
// DIAGNOSTICS' against every line that refuses a run or reports on the deck
// file, and FILES' against the deck file's name. Also holds them against
// every text the consoles of the session fixtures show. An entry is the tag
// of a .TP paragraph: its bold parts are literal text, and an italic N or
// card stands for a hand's index or a card's text form.

#include "tests/manual_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "deckfile/deckfile.h"
#include "dialogue/dialogue.h"
#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

// The arguments of a manual page macro line: quoted or blank-separated.
std::vector<std::string> macroArguments(const std::string& line) {
  std::vector<std::string> arguments;
  std::size_t at = line.find(' ');
  while (at != std::string::npos && at < line.size()) {
    if (line[at] == ' ') {
      ++at;
    } else if (line[at] == '"') {
      const std::size_t end = line.find('"', at + 1);
      arguments.push_back(line.substr(at + 1, end - at - 1));
      at = end == std::string::npos ? end : end + 1;
    } else {
      const std::size_t end = line.find(' ', at);
      arguments.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  return arguments;
}

// The text a tag line such as `.BI "couldn't read ... hand[" N "]: ..."`
// stands for, as the program's tables write it: its bold parts as they
// read, N as {hand}, card as {card}.
std::string entryText(const std::string& tag) {
  const std::string macro = tag.substr(0, tag.find(' '));
  const std::vector<std::string> parts = macroArguments(tag);
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool italic = macro == ".I" || (macro == ".BI" && i % 2 == 1) ||
                        (macro == ".IB" && i % 2 == 0);
    std::string part = asItReads(parts[i]);
    // A blank after a placeholder is part of the text.
    const std::size_t end = part.find_last_not_of(' ') + 1;
    const std::string name = part.substr(0, end);
    if (italic && name == "N") part = kHandPlaceholder + part.substr(end);
    if (italic && name == "card") part = kCardPlaceholder + part.substr(end);
    text += (macro == ".B" && i > 0 ? " " : "") + part;
  }
  return text;
}

// The tags of the .TP paragraphs of the manual page's `section`.
std::vector<std::string> tagsIn(const std::string& section) {
  std::istringstream page(readFile(STACKDECK_SOURCE_DIR "/man/stackdeck.1"));
  std::vector<std::string> tags;
  bool inSection = false;
  bool tagNext = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH", 0) == 0) inSection = line == ".SH " + section;
    if (!inSection) continue;
    if (tagNext) tags.push_back(line);
    tagNext = line == ".TP";
  }
  return tags;
}

// The texts of the entries of `section`.
std::vector<std::string> entriesIn(const std::string& section) {
  std::vector<std::string> entries;
  for (const std::string& tag : tagsIn(section)) {
    entries.push_back(entryText(tag));
  }
  return entries;
}

// Fails for each of `texts` that no entry of `section` stands for, and for
// each entry that stands for none of them.
void expectEntryForEachAndNoOther(const std::string& section,
                                  const std::vector<std::string>& texts) {
  const std::vector<std::string> entries = entriesIn(section);
  ASSERT_FALSE(entries.empty())
      << "the manual page has no " << section << " entries";
  for (const std::string& text : texts) {
    EXPECT_NE(std::find(entries.begin(), entries.end(), text), entries.end())
        << "the manual page's " << section << " has no entry for: " << text;
  }
  for (const std::string& entry : entries) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), entry), texts.end())
        << "the manual page's " << section
        << " has an entry for nothing the program prints: " << entry;
  }
}

// The texts of the dialogue's table that are, or are not, refusal lines.
std::vector<std::string> dialogueTexts(bool refusals) {
  std::vector<std::string> texts;
  for (const DialogueText& text : kDialogueTexts) {
    if ((text.kind == Kind::kRefusalLine) == refusals) {
      texts.push_back(text.words);
    }
  }
  return texts;
}

// The length of the text at `at` of `shown` that `entry` stands for, {hand}
// as 0 or 1 and {card} as a card's text form; 0 when it stands for none.
std::size_t lengthAt(const std::string& entry, const std::string& shown,
                     std::size_t at) {
  std::size_t next = at;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (entry.compare(i, sizeof kHandPlaceholder - 1, kHandPlaceholder) == 0) {
      if (next == shown.size() || (shown[next] != '0' && shown[next] != '1')) {
        return 0;
      }
      ++next;
      i += sizeof kHandPlaceholder - 2;
    } else if (entry.compare(i, sizeof kCardPlaceholder - 1,
                             kCardPlaceholder) == 0) {
      const std::size_t space = shown.find_first_not_of("-0123456789", next);
      if (space == next || space == std::string::npos ||
          space + 1 == shown.size() || shown[space] != ' ') {
        return 0;
      }
      next = space + 2;
      i += sizeof kCardPlaceholder - 2;
    } else if (next < shown.size() && shown[next] == entry[i]) {
      ++next;
    } else {
      return 0;
    }
  }
  return next - at;
}

// `shown` with each text one of `entries` stands for cut out as a \x01.
std::string withKnownTextsCut(const std::string& shown,
                              const std::vector<std::string>& entries) {
  std::string rest;
  for (std::size_t at = 0; at < shown.size();) {
    std::size_t length = 0;
    for (const std::string& entry : entries) {
      length = std::max(length, lengthAt(entry, shown, at));
    }
    rest += length == 0 ? shown[at] : '\x01';
    at += std::max<std::size_t>(length, 1);
  }
  return rest;
}

TEST(ManualPage, HasADescriptionEntryForEveryPromptAndNoOther) {
  expectEntryForEachAndNoOther("DESCRIPTION", dialogueTexts(false));
}

TEST(ManualPage, HasADiagnosticsEntryForEveryMessageAndNoOther) {
  std::vector<std::string> messages = dialogueTexts(true);
  for (const ReportText& text : kReportTexts) {
    messages.push_back(reportLine(text.reported, kFullDeckSize));
  }
  expectEntryForEachAndNoOther("DIAGNOSTICS", messages);
}

TEST(ManualPage, NamesTheDeckFileInFiles) {
  expectEntryForEachAndNoOther("FILES", {kDeckFileName});
}

// Every console of the fixtures is texts with entries, line ends between
// them. A text without one is named: as a message where it ends its line,
// otherwise as a prompt.
TEST(ManualPage, HasAnEntryForEveryTextTheFixturesShow) {
  std::vector<std::string> entries = entriesIn("DESCRIPTION");
  const std::vector<std::string> messages = entriesIn("DIAGNOSTICS");
  entries.insert(entries.end(), messages.begin(), messages.end());
  int consoles = 0;
  for (const auto& file :
       fs::recursive_directory_iterator(STACKDECK_FIXTURES)) {
    if (file.path().extension() != ".console" || file.is_symlink()) continue;
    ++consoles;
    const std::string rest = withKnownTextsCut(readFile(file.path()), entries);
    for (std::size_t at = 0; at < rest.size();) {
      const std::size_t end =
          std::min(rest.find_first_of("\x01\n", at), rest.size());
      if (end > at) {
        const bool endsLine = end < rest.size() && rest[end] == '\n';
        ADD_FAILURE() << file.path().filename() << ": the manual page's "
                      << (endsLine ? "DIAGNOSTICS" : "DESCRIPTION")
                      << " has no entry for: " << rest.substr(at, end - at);
      }
      at = end + 1;
    }
  }
  EXPECT_GT(consoles, 0);
}

}  // namespace
