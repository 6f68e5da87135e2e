// Feeds arbitrary bytes to a whole session, the deck file going to
// /dev/null, and aborts unless the run ends one of two ways. Not refused: the
// opening line, prompts that asked for every card and count, the report and
// its empty line, status 0, and a layout of 52 entries, each card once,
// whose two-space entries are hand[0]'s in order. Refused: status 1 and three
// lines: the opening line; the prompts with the refusal line after the last
// one, a couldn't-read line right after a prompt for what could not be read,
// or a not-found line once every card and count was read; Aborting program.
// A line end added to the input changes nothing.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "cards/cards.h"
#include "deckfile/deckfile.h"
#include "dialogue/dialogue.h"
#include "tests/deck_reader.h"

namespace {

void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

bool startsWith(const std::string& text, std::size_t at,
                const std::string& prefix) {
  return text.compare(at, prefix.size(), prefix) == 0;
}

// Skips the prompts the dialogue writes from `at` on; returns where they end
// and sets `last` to the last prompt skipped (empty when none was).
std::size_t skipPrompts(const std::string& console, std::size_t at,
                        std::string& last) {
  last.clear();
  for (bool found = true; found;) {
    found = false;
    for (const DialogueText& text : kDialogueTexts) {
      const std::string prompt = text.words;
      if (text.kind == Kind::kPrompt && startsWith(console, at, prompt)) {
        at += prompt.size();
        last = prompt;
        found = true;
      }
    }
  }
  return at;
}

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         startsWith(text, text.size() - suffix.size(), suffix);
}

// True when `prompts` end as those of a dialogue that read every card and
// count: at hand[1]'s draws question, or where its cards were asked for.
bool askedForEverything(const std::string& prompts) {
  const std::string lastQuestion = dialogueText(Said::kAskDraws1);
  return endsWith(prompts, lastQuestion) ||
         endsWith(prompts, lastQuestion + dialogueText(Said::kHowMany) +
                               dialogueText(Said::kEnterCards));
}

// Checks that `line` names a card missing from hand[0] or hand[1].
void checkNotFoundLine(const std::string& line) {
  std::istringstream text(line);
  Card named{};
  text >> named.face >> named.suit;
  require(static_cast<bool>(text), "a refusal line starts with a card");
  require(line == dialogueText(Said::kCardNotFound, 0, named) ||
              line == dialogueText(Said::kCardNotFound, 1, named),
          "a refusal line names one card's text form and hand 0 or 1");
}

// True when `line` is one of the couldn't-read lines; checks that the prompt
// before it asked for cards, or for a count for the count lines.
bool checkFailedReadLine(const std::string& line,
                         const std::string& lastPrompt) {
  for (const int hand : {0, 1}) {
    const std::string cardsPrompt =
        dialogueText(hand == 0 ? Said::kHand0Prompt : Said::kHand1Prompt);
    const bool afterCardsPrompt = lastPrompt == cardsPrompt ||
                                  lastPrompt == dialogueText(Said::kEnterCards);
    const bool afterCountPrompt = lastPrompt == dialogueText(Said::kHowMany);
    for (const Said card : {Said::kCardInputEnded, Said::kFaceNotANumber}) {
      if (line != dialogueText(card, hand)) continue;
      require(afterCardsPrompt,
              "a card that cannot be read follows a prompt for cards");
      return true;
    }
    for (const Said count : {Said::kCountInputEnded, Said::kCountNotANumber}) {
      if (line != dialogueText(count, hand)) continue;
      require(afterCountPrompt,
              "a count that cannot be read follows the prompt for it");
      return true;
    }
  }
  return false;
}

// Checks that `rest`, what follows the last prompt, is exactly two lines: a
// couldn't-read or a not-found line, then Aborting program. Returns whether it
// was a couldn't-read line.
bool checkRefusal(const std::string& rest, const std::string& lastPrompt) {
  const std::string abort = "\n" + dialogueText(Said::kAborting) + "\n";
  require(
      rest.size() > abort.size() && rest.compare(rest.size() - abort.size(),
                                                 std::string::npos, abort) == 0,
      "a refusal ends with Aborting program");
  const std::string line = rest.substr(0, rest.size() - abort.size());
  require(line.find('\n') == std::string::npos,
          "a refusal is two lines after the prompts");
  if (checkFailedReadLine(line, lastPrompt)) return true;
  checkNotFoundLine(line);
  return false;
}

void checkLayout(const HandsAndDeck& stacked) {
  std::ostringstream layout;
  require(
      writeDealingOrder(layout, stacked.hands, stacked.deck) == kFullDeckSize,
      "a written layout counts 52 entries");
  const ReadDeck deck = readDeck(layout.str());
  require(deck.fault.empty(),
          "every entry is a card's text form, then two "
          "spaces or a line end");
  std::set<std::pair<char, int>> seen;
  std::string hand0;
  for (const DeckEntry& entry : deck.entries) {
    require(seen.insert({entry.card.suit, entry.card.face}).second,
            "every card appears once");
    if (entry.hand0) hand0 += formatCard(entry.card) + ",";
  }
  CardList fullDeck;
  buildFullDeck(fullDeck);
  require(seen.size() == fullDeck.size(), "the layout holds 52 entries");
  for (const Card& card : fullDeck) {
    require(seen.count({card.suit, card.face}) == 1,
            "every card of the full deck appears");
  }
  std::string expected;
  for (const Card& card : stacked.hands[0]) expected += formatCard(card) + ",";
  require(hand0 == expected, "two-space entries are hand[0]'s, in order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  std::istringstream in(input);
  std::ostringstream console;
  const std::optional<HandsAndDeck> stacked = readHands(in, console);
  const std::string shown = console.str();
  const std::string intro = dialogueText(Said::kOpening) + "\n";
  require(startsWith(shown, 0, intro), "the dialogue opens with its line");
  std::string lastPrompt;
  const std::size_t afterPrompts = skipPrompts(shown, intro.size(), lastPrompt);
  const bool askedForAll = askedForEverything(shown.substr(0, afterPrompts));
  if (stacked) {
    require(askedForAll, "a stacked run has read every card and count");
    require(afterPrompts == shown.size(), "a stacked run prints no result");
    checkLayout(*stacked);
  } else {
    // A not-found line comes only once every card and count was read.
    require(checkRefusal(shown.substr(afterPrompts), lastPrompt) || askedForAll,
            "a couldn't-read line exactly when a read failed");
  }

  // Whether a read fails, and why, does not depend on a line end after the
  // last byte of the input.
  std::istringstream endedIn(input + "\n");
  std::ostringstream endedConsole;
  require(readHands(endedIn, endedConsole).has_value() == stacked.has_value() &&
              endedConsole.str() == shown,
          "a line end after the input changes nothing");

  // The whole run, its deck file going nowhere.
  std::istringstream sessionIn(input);
  std::ostringstream sessionConsole;
  const int status = runSession(sessionIn, sessionConsole, "/dev/null");
  const std::string session = sessionConsole.str();
  require(status == (stacked ? 0 : 1), "the status is 0 or 1 as stacked");
  require(startsWith(session, 0, shown),
          "the same input gives the same dialogue");
  const std::string report =
      reportLine(Reported::kWritten, kFullDeckSize) + "\n\n";
  require(session == shown + (stacked ? report : ""),
          "a run reports 52 cards written, or only its refusal");
  return 0;
}
