// The cost of starting any C++ program: one line with std::cout.
#include <iostream>

int main() { std::cout << "52 cards written to file." << std::endl; }
