#include <iostream>

#include "deckfile/deckfile.h"
#include "dialogue/dialogue.h"

int main() {
  // The dialogue flushes each prompt itself, so the console streams need
  // neither C stdio synchronisation nor the tie between them.
  std::ios_base::sync_with_stdio(false);
  std::cin.tie(nullptr);
  return runSession(std::cin, std::cout, kDeckFileName);
}
