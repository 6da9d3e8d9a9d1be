// What the learner's practice has produced: each card's memory in each direction,
// the daily limit of new cards, the chosen direction and the log of every grade.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dravelo {

// A local calendar day, counted from 1970-01-01 (day 0).
using Day = int;

enum class Direction { spanish_to_english, english_to_spanish };

enum class Grade { again = 1, hard = 2, good = 3, easy = 4 };

// A card's memory in one direction.
struct CardMemory {
    double stability = 0;  // days until the chance of recall falls to 90 %
    double difficulty = 0; // 1 to 10
    Day last_review = 0;
    Day due = 0;
    int reviews = 0;
    int lapses = 0;

    bool operator==(const CardMemory&) const = default;
};

// A card's memory in each direction it was graded in.
struct CardDirections {
    std::optional<CardMemory> spanish_to_english;
    std::optional<CardMemory> english_to_spanish;

    bool operator==(const CardDirections&) const = default;
};

struct ReviewLogEntry {
    Day date = 0;
    std::string spanish;
    Direction direction = Direction::spanish_to_english;
    Grade grade = Grade::good;
    int elapsed_days = 0; // since the card's previous grade in this direction; 0 for the first

    bool operator==(const ReviewLogEntry&) const = default;
};

inline constexpr int default_new_per_day = 10;
inline constexpr int max_new_per_day = 50;

struct PracticeRecord {
    int new_per_day = default_new_per_day; // 0 to max_new_per_day
    Direction direction = Direction::spanish_to_english;
    // Keyed by the Spanish text, like the notes; keys no catalog entry has are kept.
    std::map<std::string, CardDirections, std::less<>> cards;
    std::vector<ReviewLogEntry> log; // oldest first; only ever grows

    bool operator==(const PracticeRecord&) const = default;
};

// The card's memory in `direction`, which may be none.
inline std::optional<CardMemory>& memory_in(CardDirections& card, Direction direction) {
    return direction == Direction::spanish_to_english ? card.spanish_to_english
                                                      : card.english_to_spanish;
}
inline const std::optional<CardMemory>& memory_in(const CardDirections& card, Direction direction) {
    return direction == Direction::spanish_to_english ? card.spanish_to_english
                                                      : card.english_to_spanish;
}

} // namespace dravelo
