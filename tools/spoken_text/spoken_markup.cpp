// Prints what the speech engine is given to read for each text, for list_changes.py.
//
// Standard input: one text a line. Standard output: one line for each, the markup the
// program's clean-up makes of it (texts and markup hold no line breaks).
#include <iostream>
#include <string>

#include "speech/spoken_text.h"

int main() {
    for (std::string text; std::getline(std::cin, text);)
        std::cout << dravelo::spoken_markup(text) << '\n';
    return 0;
}
