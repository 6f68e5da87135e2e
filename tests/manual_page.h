#ifndef STACKDECK_TESTS_MANUAL_PAGE_H_
#define STACKDECK_TESTS_MANUAL_PAGE_H_

// Test helpers that read the manual page's source as a reader sees its text.

#include <sstream>
#include <string>

// `line` as it reads: the escapes \- (a hyphen) and \& (nothing) resolved.
inline std::string withoutEscapes(const std::string& line) {
  std::string text;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '\\' && at + 1 < line.size() &&
        (line[at + 1] == '-' || line[at + 1] == '&')) {
      if (line[++at] == '-') text += '-';
    } else {
      text += line[at];
    }
  }
  return text;
}

// The text of a manual page's plain lines: request lines (those beginning
// with a dot) dropped, each other line as it reads.
inline std::string manualText(const std::string& page) {
  std::istringstream in(page);
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '.') continue;
    text += withoutEscapes(line) + '\n';
  }
  return text;
}

#endif  // STACKDECK_TESTS_MANUAL_PAGE_H_
