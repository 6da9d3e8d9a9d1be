// Grapheme cluster and word boundaries in UTF-8 text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/boundaries.h"

namespace dravelo {
namespace {

// `marked` without its '|', and where the '|' stood.
struct Marked {
    std::string text;
    std::size_t at;
};
// The argument must hold a '|'; only the first one is removed, so "ho|la" gives {"hola", 2}.
Marked unmark(std::string marked) {
    const std::size_t at = marked.find('|');
    marked.erase(at, 1);
    return {marked, at};
}
// Puts a '|' back at a byte offset, so the results can be compared with the marked strings in the
// cases.
std::string mark(std::string text, std::size_t at) {
    return text.insert(at, "|");
}

TEST(Boundaries, GraphemeClustersAreWalkedWholeBothWays) {
    struct Case {
        const char* name;
        std::string text;
        // The boundaries are byte offsets: "ñ" takes two bytes, giving 0, 1, 3, and each flag is
        // two 4-byte letters, giving 8 and 16, while the family is three 4-byte emoji joined by
        // two 3-byte joiners, 18 bytes in all.
        std::vector<std::size_t> boundaries;
    } cases[] = {
        {"empty", "", {0}},
        {"precomposed letters", "añ", {0, 1, 3}},
        {"a letter and its combining accent", "e\u0301x", {0, 3, 4}},
        {"two flags", "🇪🇸🇲🇽", {0, 8, 16}},
        {"a family joined by zero-width joiners", "👩‍👩‍👧!", {0, 18, 19}},
        {"an emoji with a skin tone", "👍🏽a", {0, 8, 9}},
        {"a line feed stands alone, even after a carriage return", "a\r\nb", {0, 1, 2, 3, 4}},
        {"an ill-formed byte stands alone",
         "a\xFF"
         "b",
         {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The forward walk starts with 0 and calls the next boundary until it reaches the end, so
        // empty text leaves just {0}.
        std::vector<std::size_t> forward{0};
        for (std::size_t at = 0; at < c.text.size();)
            forward.push_back(at = next_grapheme_boundary(c.text, at));
        EXPECT_EQ(forward, c.boundaries) << c.name;

        // The backward walk starts at the end and inserts each earlier boundary at the front, so
        // the list ends up ascending, just like the forward one.
        std::vector<std::size_t> backward{c.text.size()};
        for (std::size_t at = c.text.size(); at > 0;)
            backward.insert(backward.begin(), at = previous_grapheme_boundary(c.text, at));
        EXPECT_EQ(backward, c.boundaries) << c.name;

        // Every byte inside a cluster snaps to the cluster's ends.
        for (std::size_t i = 0; i + 1 < c.boundaries.size(); ++i)
            for (std::size_t at = c.boundaries[i]; at < c.boundaries[i + 1]; ++at) {
                // Inside a cluster, "at or before" snaps down to its start, and "at or after"
                // stays put on a boundary but otherwise jumps to the next one.
                EXPECT_EQ(grapheme_boundary_at_or_before(c.text, at), c.boundaries[i])
                    << c.name << " at " << at;
                EXPECT_EQ(grapheme_boundary_at_or_after(c.text, at),
                          at == c.boundaries[i] ? at : c.boundaries[i + 1])
                    << c.name << " at " << at;
            }
        // An offset past the end clamps to the text's size.
        EXPECT_EQ(grapheme_boundary_at_or_after(c.text, c.text.size() + 3), c.text.size())
            << c.name;
    }
}

TEST(Boundaries, WordMovesStopAtWordStarts) {
    struct Case {
        const char* from;
        const char* previous; // where a move back to a word's start lands
        const char* next;     // where a move to the next word's start lands
    } cases[] = {
        {"hola mun|do", "hola |mundo", "hola mundo|"},
        {"hola |mundo", "|hola mundo", "hola mundo|"},
        {"|hola mundo", "|hola mundo", "hola |mundo"},
        {"ho|la, ¿qué tal?", "|hola, ¿qué tal?", "hola, ¿|qué tal?"},
        {"hola,| ¿qué tal?", "|hola, ¿qué tal?", "hola, ¿|qué tal?"},
        {"uno\n|dos", "|uno\ndos", "uno\ndos|"},
        {"uno|\ndos", "|uno\ndos", "uno\n|dos"},
        {"son |12_3 años", "|son 12_3 años", "son 12_3 |años"}, // digits and '_' are part of words
        {"cafe\u0301 co|n", "cafe\u0301 |con", "cafe\u0301 con|"},
        {"cafe\u0301| con", "|cafe\u0301 con", "cafe\u0301 |con"},
        {"   |", "|   ", "   |"},
    };
    for (const Case& c : cases) {
        const Marked from = unmark(c.from);
        // Both moves are checked from the same starting point, for example from "mun|do" back to
        // "|mundo", and on to the text's end when no later word exists.
        EXPECT_EQ(mark(from.text, previous_word_start(from.text, from.at)), c.previous) << c.from;
        EXPECT_EQ(mark(from.text, next_word_start(from.text, from.at)), c.next) << c.from;
    }
}

TEST(Boundaries, ADoubleClickTakesTheWordOrTheRunItLandsOn) {
    struct Case {
        const char* at;
        const char* selected; // the range in brackets
    } cases[] = {
        {"ho|la mundo", "[hola] mundo"},
        {"|hola mundo", "[hola] mundo"},
        {"hola| mundo", "[hola] mundo"}, // just after a word: that word
        {"hola |mundo", "hola [mundo]"},
        {"hola mundo|", "hola [mundo]"},
        {"uno |  dos", "uno[   ]dos"},
        {"uno  | dos", "uno[   ]dos"},
        {"¡|¿qué?", "[¡¿]qué?"},
        {"qué|?!", "[qué]?!"},
        {"uno\n|\ndos", "uno\n[]\ndos"}, // an empty line selects nothing
        {"|", "[]"},
        {"a\u0301b|c", "[a\u0301bc]"},
    };
    for (const Case& c : cases) {
        const Marked at = unmark(c.at);
        const TextRange word = word_at(at.text, at.at);
        std::string shown = at.text;
        // The closing bracket goes in first so that word.begin still points at the right byte,
        // since inserting "[" first would shift the end by one.
        shown.insert(word.end, "]");
        shown.insert(word.begin, "[");
        EXPECT_EQ(shown, c.selected) << c.at;
    }
}

} // namespace
} // namespace dravelo
