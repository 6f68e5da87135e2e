// Checks that the manual page's DIAGNOSTICS has an entry for every message
// the program prints, and no entry for a message it does not print. An entry
// is the tag of a .TP paragraph: its bold parts are the message's text, and
// its italic parts stand for the hand (N) or a card (card).

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "deckfile/deckfile.h"
#include "dialogue/dialogue.h"
#include "tests/test_files.h"

namespace {

// Every line the program prints that is not a prompt.
std::vector<std::string> messages() {
  std::vector<std::string> lines;
  for (const UnreadReason& reason : kUnreadReasons) {
    for (const int hand : {0, 1}) {
      lines.push_back(unreadLine(reason.wanted, reason.error, hand));
    }
  }
  lines.push_back(missingLine({{'S', 14}, 0}));
  lines.push_back(missingLine({{'X', -3}, 1}));
  lines.push_back(kAbortLine);
  lines.push_back(std::to_string(kFullDeckSize) + kWrittenAfterCount);
  lines.push_back(kCannotOpenLine);
  lines.push_back(kCannotWriteLine);
  return lines;
}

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

std::string withoutEscapes(std::string text) {
  for (std::size_t at = text.find("\\-"); at != std::string::npos;
       at = text.find("\\-", at)) {
    text.replace(at, 2, "-");
  }
  return text;
}

// The pattern a tag line such as `.BI "couldn't read ... hand[" N "]: ..."`
// stands for: bold parts literally, N a hand, card a card's text form.
std::string patternOf(const std::string& tag) {
  const std::string macro = tag.substr(0, tag.find(' '));
  const std::vector<std::string> parts = macroArguments(tag);
  std::string pattern;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool italic = macro == ".I" || (macro == ".BI" && i % 2 == 1) ||
                        (macro == ".IB" && i % 2 == 0);
    const std::string part = withoutEscapes(parts[i]);
    if (macro == ".B" && i > 0) pattern += ' ';
    if (!italic) {
      pattern += std::regex_replace(part, std::regex(R"([.^$|()\[\]{}*+?\\])"),
                                    R"(\$&)");
    } else {
      // A blank after a placeholder is part of the text.
      const std::size_t end = part.find_last_not_of(' ') + 1;
      const std::string name = part.substr(0, end);
      if (name == "N") {
        pattern += "[01]";
      } else if (name == "card") {
        pattern += "-?[0-9]+ [^ ]";
      } else {
        ADD_FAILURE() << "an entry stands for something unknown: " << tag;
      }
      pattern += part.substr(end);
    }
  }
  return pattern;
}

// The tags of the .TP paragraphs of the manual page's DIAGNOSTICS.
std::vector<std::string> diagnosticsTags() {
  std::istringstream page(testFile(STACKDECK_SOURCE_DIR "/man", "stackdeck.1"));
  std::vector<std::string> tags;
  bool inDiagnostics = false;
  bool tagNext = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH", 0) == 0) inDiagnostics = line == ".SH DIAGNOSTICS";
    if (!inDiagnostics) continue;
    if (tagNext) tags.push_back(line);
    tagNext = line == ".TP";
  }
  return tags;
}

TEST(ManualPage, HasADiagnosticsEntryForEveryMessageAndNoOther) {
  const std::vector<std::string> tags = diagnosticsTags();
  ASSERT_FALSE(tags.empty()) << "the manual page has no DIAGNOSTICS entries";
  std::vector<bool> tagUsed(tags.size(), false);
  for (const std::string& message : messages()) {
    bool found = false;
    for (std::size_t i = 0; i < tags.size(); ++i) {
      if (std::regex_match(message, std::regex(patternOf(tags[i])))) {
        found = tagUsed[i] = true;
      }
    }
    EXPECT_TRUE(found) << "DIAGNOSTICS has no entry for: " << message;
  }
  for (std::size_t i = 0; i < tags.size(); ++i) {
    EXPECT_TRUE(tagUsed[i])
        << "DIAGNOSTICS has an entry for no message: " << tags[i];
  }
}

}  // namespace
