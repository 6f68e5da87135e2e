#ifndef STACKDECK_TESTS_PROMPTS_H_
#define STACKDECK_TESTS_PROMPTS_H_

// Every prompt the dialogue writes before it reads an answer, a card or a
// count.
inline const char* const kPrompts[] = {
    "hand[0] = ",
    "stack hand[1] too? (y/n): ",
    "hand[1] = ",
    "stack draws for hand[0]? (y/n): ",
    "stack draws for hand[1]? (y/n): ",
    "how many? ",
    "enter the cards: ",
};

#endif  // STACKDECK_TESTS_PROMPTS_H_
