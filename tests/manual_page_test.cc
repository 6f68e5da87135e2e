// Holds the manual page's lists against the program's texts, both ways:
// DESCRIPTION's dialogue against the opening line and the prompts, and
// DIAGNOSTICS against every message. An entry of a list is the tag of a .TP
// paragraph: its bold parts are the text, and its italic parts stand for the
// hand (N) or a card (card).

#include "tests/manual_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "deckfile/deckfile.h"
#include "dialogue/dialogue.h"
#include "tests/test_files.h"

namespace {

// The cards the not-found messages are checked with.
const Card kNamedCards[] = {{'S', 14}, {'X', -3}};

// Every line the program prints that is not a prompt.
std::vector<std::string> messages() {
  std::vector<std::string> lines;
  for (const UnreadReason& reason : kUnreadReasons) {
    for (const int hand : {0, 1}) {
      lines.push_back(unreadLine(reason.wanted, reason.error, hand));
    }
  }
  for (const Card& card : kNamedCards) {
    for (const int hand : {0, 1}) lines.push_back(missingLine({card, hand}));
  }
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

// Every text a tag line such as `.BI "couldn't read ... hand[" N "]: ..."`
// stands for: its bold parts as they read, N each hand, card each of
// kNamedCards in its text form.
std::vector<std::string> textsOf(const std::string& tag) {
  const std::string macro = tag.substr(0, tag.find(' '));
  const std::vector<std::string> parts = macroArguments(tag);
  std::vector<std::string> texts = {""};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool italic = macro == ".I" || (macro == ".BI" && i % 2 == 1) ||
                        (macro == ".IB" && i % 2 == 0);
    const std::string part = asItReads(parts[i]);
    std::vector<std::string> values;
    if (!italic) {
      values = {(macro == ".B" && i > 0 ? " " : "") + part};
    } else {
      // A blank after a placeholder is part of the text.
      const std::size_t end = part.find_last_not_of(' ') + 1;
      const std::string name = part.substr(0, end);
      const std::string blanks = part.substr(end);
      if (name == "N") {
        values = {"0" + blanks, "1" + blanks};
      } else if (name == "card") {
        for (const Card& card : kNamedCards) {
          values.push_back(formatCard(card) + blanks);
        }
      } else {
        ADD_FAILURE() << "an entry stands for something unknown: " << tag;
      }
    }
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      for (const std::string& value : values) longer.push_back(text + value);
    }
    texts = longer;
  }
  return texts;
}

// The tags of the .TP paragraphs of the manual page's `section`.
std::vector<std::string> tagsIn(const std::string& section) {
  std::istringstream page(testFile(STACKDECK_SOURCE_DIR "/man", "stackdeck.1"));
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

// Fails for each of `texts` that no tag of `section` stands for, and for
// each tag that stands for none of them.
void expectEntryForEachAndNoOther(const std::string& section,
                                  const std::vector<std::string>& texts) {
  const std::vector<std::string> tags = tagsIn(section);
  ASSERT_FALSE(tags.empty())
      << "the manual page has no " << section << " entries";
  std::vector<bool> tagUsed(tags.size(), false);
  for (const std::string& text : texts) {
    bool found = false;
    for (std::size_t i = 0; i < tags.size(); ++i) {
      const std::vector<std::string> meant = textsOf(tags[i]);
      if (std::find(meant.begin(), meant.end(), text) != meant.end()) {
        found = tagUsed[i] = true;
      }
    }
    EXPECT_TRUE(found) << section << " has no entry for: " << text;
  }
  for (std::size_t i = 0; i < tags.size(); ++i) {
    EXPECT_TRUE(tagUsed[i])
        << section << " has an entry for nothing printed: " << tags[i];
  }
}

TEST(ManualPage, HasADescriptionEntryForEveryPromptAndNoOther) {
  std::vector<std::string> texts = {kIntroLine};
  texts.insert(texts.end(), std::begin(kPrompts), std::end(kPrompts));
  expectEntryForEachAndNoOther("DESCRIPTION", texts);
}

TEST(ManualPage, HasADiagnosticsEntryForEveryMessageAndNoOther) {
  expectEntryForEachAndNoOther("DIAGNOSTICS", messages());
}

}  // namespace
