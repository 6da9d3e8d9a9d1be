// Replays review histories through the program's scheduler, for replay.py to compare
// with its own reading of the formulas.
//
// Standard input: one history a line, its grades in order as `day:grade` words, the day
// counted from 1970-01-01 and the grade 1 (Again) to 4 (Easy):
//     20000:3 20003:3 20003:1 20010:4
// Standard output: a line after every grade,
//     <history> <grade> <stability> <difficulty> <due> <reviews> <lapses>
// where history and grade are numbered from 0 and the stability and difficulty have 17
// significant digits. A word that is not day:grade ends the program with status 2.
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "practice/fsrs.h"

namespace {

// The day and grade of a `day:grade` word; none when it is not one.
std::optional<std::pair<dravelo::Day, dravelo::Grade>> parse_word(const std::string& word) {
    int day = 0;
    int grade = 0;
    char end = 0;
    if (std::sscanf(word.c_str(), "%d:%d%c", &day, &grade, &end) != 2 || grade < 1 || grade > 4)
        return std::nullopt;
    return std::pair{day, static_cast<dravelo::Grade>(grade)};
}

} // namespace

int main() {
    std::string line;
    for (std::size_t history = 0; std::getline(std::cin, line); ++history) {
        std::istringstream words(line);
        std::optional<dravelo::CardMemory> card;
        std::string word;
        for (std::size_t step = 0; words >> word; ++step) {
            const auto review = parse_word(word);
            if (!review) {
                std::fprintf(stderr, "Error: history %zu: \"%s\" is not day:grade\n", history,
                             word.c_str());
                return 2;
            }
            card = dravelo::graded_card(card, review->second, review->first);
            std::printf("%zu %zu %.17g %.17g %d %d %d\n", history, step, card->stability,
                        card->difficulty, card->due, card->reviews, card->lapses);
        }
    }
    return 0;
}
