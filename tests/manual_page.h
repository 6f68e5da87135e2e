#ifndef STACKDECK_TESTS_MANUAL_PAGE_H_
#define STACKDECK_TESTS_MANUAL_PAGE_H_

// Reads the manual page's source as a reader sees its text: the one place
// the tests resolve its escapes.

#include <string>

// `line` as it reads: font changes (\fB, \fI, \fP, \fR) dropped, \e read as a
// backslash, \- as a hyphen, "\ " as a space and \& as nothing. Any other
// escape is kept as written, so that a comparison with it fails.
inline std::string asItReads(const std::string& line) {
  std::string text;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char next = at + 1 < line.size() ? line[at + 1] : '\0';
    const bool font = next == 'f' && at + 2 < line.size();
    const bool read = next == 'e' || next == '-' || next == ' ' || next == '&';
    if (line[at] != '\\' || !(font || read)) {
      text += line[at];
    } else if (font) {
      at += 2;
    } else {
      if (next != '&') text += next == 'e' ? '\\' : next;
      ++at;
    }
  }
  return text;
}

#endif  // STACKDECK_TESTS_MANUAL_PAGE_H_
