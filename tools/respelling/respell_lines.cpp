// Prints respell() of each line of standard input, one line each, for compare.py.
#include <iostream>
#include <string>

#include "respelling/respelling.h"

int main() {
    for (std::string text; std::getline(std::cin, text);)
        std::cout << dravelo::respell(text) << '\n';
    return 0;
}
