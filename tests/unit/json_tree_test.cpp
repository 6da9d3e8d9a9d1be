// The strict JSON tree and the record-field rules shared by every reader.
#include <gtest/gtest.h>

#include <cstdio>

#include "json/json_tree.h"
#include "json/json_write.h"

namespace dravelo {
namespace {

// Rejected: empty or blank text, an unclosed value, two values, trailing text, trailing commas, a
// cut-off literal, a missing colon, single quotes, a comment and a raw tab inside a string.
TEST(JsonTree, RejectsWhatIsNotExactlyOneValue) {
    const char* invalid[] = {
        "",           "   ", "{",         "{} {}", "{} x",           "[1,]",
        "{\"a\":1,}", "nul", "{\"a\" 1}", "'a'",   "[1] // comment", "\"tab\tinside\""};
    for (const char* text : invalid)
        EXPECT_FALSE(parse_json(text)) << text;
    // Whitespace, including newline and tab, is allowed around the one value.
    EXPECT_TRUE(parse_json(" {\"a\": [1, 2.5, \"x\", true, null]} \n\t"));
}

// Integers keep a sign flag and a 64-bit magnitude, so both the largest unsigned and the most
// negative signed value fit. Other numbers keep their source text, so "2.50" stays "2.50".
TEST(JsonTree, KeepsNumbersAsWritten) {
    const auto node =
        parse_json("[0, -7, 18446744073709551615, -9223372036854775808, 2.50, 1e300]");
    ASSERT_TRUE(node);
    const auto& items = node->items;
    EXPECT_EQ(items[0].kind, JsonKind::integer);
    EXPECT_EQ(items[1].magnitude, 7u);
    EXPECT_TRUE(items[1].negative);
    EXPECT_EQ(items[2].magnitude, 18446744073709551615u);
    // The magnitude 9223372036854775808 with the negative flag is the most negative 64-bit signed
    // value.
    EXPECT_EQ(items[3].magnitude, 9223372036854775808u);
    EXPECT_EQ(items[4].kind, JsonKind::number);
    EXPECT_EQ(items[4].text, "2.50");
    EXPECT_EQ(items[5].text, "1e300");
    // Source text is kept, yet a number a double cannot hold still fails the parse.
    EXPECT_FALSE(parse_json("[1e400]")) << "beyond a double";
    EXPECT_FALSE(parse_json("\xEF\xBB\xBF[]")) << "a byte-order mark is not JSON";
}

// max_json_depth nested arrays parse; wrapping them once more is refused.
TEST(JsonTree, RefusesNestingBeyondTheLimit) {
    const std::string ok = std::string(max_json_depth, '[') + std::string(max_json_depth, ']');
    const std::string deep = "[" + ok + "]";
    EXPECT_TRUE(parse_json(ok));
    EXPECT_FALSE(parse_json(deep));
}

// Worked through the helper: max_json_values - 1 numbers make max_json_values values and pass;
// max_json_values numbers make one too many.
TEST(JsonTree, RefusesMoreValuesThanAnyFileOfOursHolds) {
    // An array of n numbers is n + 1 values.
    const auto array_of = [](std::size_t n) {
        std::string text = "[";
        for (std::size_t i = 0; i < n; ++i)
            text += i == 0 ? "1" : ",1";
        return text + "]";
    };
    EXPECT_TRUE(parse_json(array_of(max_json_values - 1)));
    EXPECT_FALSE(parse_json(array_of(max_json_values)));
}

// For the root object's member with the given name, each element is handed to the taker in order
// and not kept. The tree keeps the member itself as an empty array, and every other value as
// usual.
TEST(JsonTreeStreaming, HandsOverTheRootMembersElementsInOrderAndKeepsTheRest) {
    std::vector<JsonNode> taken;
    const auto take = [&taken](const JsonNode& element) {
        taken.push_back(element);
        return true;
    };
    // The "log" elements are {"x":[2]}, 3 and "t"; "inner" has its own "log", which must not
    // stream.
    const auto root = parse_json_streaming(
        R"({"a": 1, "log": [{"x": [2]}, 3, "t"], "inner": {"log": [4]}, "z": [5]})", "log", take);
    ASSERT_TRUE(root);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].keys, std::vector<std::string>{"x"});
    EXPECT_EQ(taken[0].items[0].items[0].magnitude, 2u);
    EXPECT_EQ(taken[1].magnitude, 3u);
    EXPECT_EQ(taken[2].text, "t");
    ASSERT_EQ(root->keys, (std::vector<std::string>{"a", "log", "inner", "z"}));
    EXPECT_EQ(root->items[1].kind, JsonKind::array);
    // The streamed member stays in the tree, still an array, but empty.
    EXPECT_TRUE(root->items[1].items.empty());
    // Only the root's own member streams: the same name deeper down stays in the tree.
    EXPECT_EQ(root->items[2].items[0].items.size(), 1u);
    EXPECT_EQ(root->items[3].items.size(), 1u);

    taken.clear();
    // A root that is an array, or a "log" that is not an array, parses fine but streams nothing.
    EXPECT_TRUE(parse_json_streaming(R"([{"log": [1]}])", "log", take));
    EXPECT_TRUE(parse_json_streaming(R"({"log": 7})", "log", take));
    EXPECT_TRUE(taken.empty()) << "nothing but an array member of the root streams";
}

// The taker's third call returns false. The parse fails and no fourth element is handed over.
TEST(JsonTreeStreaming, ATakersRefusalOrAFaultLaterOnEndsTheParse) {
    int taken = 0;
    const auto take_two = [&taken](const JsonNode&) { return ++taken <= 2; };
    EXPECT_FALSE(parse_json_streaming(R"({"log": [1, 2, 3, 4, 5]})", "log", take_two));
    EXPECT_EQ(taken, 3) << "nothing is handed over after a refusal";
    const auto take_any = [](const JsonNode&) { return true; };
    // Elements already handed over do not save the parse: trailing text, or an unclosed array
    // later on, still fails it.
    EXPECT_FALSE(parse_json_streaming(R"({"log": [1, 2]} x)", "log", take_any));
    EXPECT_FALSE(parse_json_streaming(R"({"log": [1, 2)", "log", take_any));
}

TEST(JsonTreeStreaming, TheValueLimitHoldsForEachElementAndForTheTreeNotForTheirSum) {
    const auto numbers = [](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
            text += i == 0 ? "1" : ",1";
        return text;
    };
    const auto take_any = [](const JsonNode&) { return true; };
    // As many elements as the limit, each one value.
    EXPECT_TRUE(
        parse_json_streaming(R"({"log": [)" + numbers(max_json_values) + "]}", "log", take_any));
    // One element of n numbers is n + 1 values.
    EXPECT_TRUE(parse_json_streaming(R"({"log": [[)" + numbers(max_json_values - 1) + "]]}", "log",
                                     take_any));
    // One element of max_json_values numbers is max_json_values + 1 values, over the limit for a
    // single element.
    EXPECT_FALSE(
        parse_json_streaming(R"({"log": [[)" + numbers(max_json_values) + "]]}", "log", take_any));
    // The tree keeps the root, "log" and "rest", and the numbers in "rest".
    EXPECT_TRUE(parse_json_streaming(
        R"({"log": [1, 1], "rest": [)" + numbers(max_json_values - 3) + "]}", "log", take_any));
    // The root, "log" and "rest" are 3 values. With max_json_values - 3 numbers the tree holds
    // exactly the limit; with max_json_values - 2 it holds one more and fails. The streamed
    // elements never count toward it.
    EXPECT_FALSE(parse_json_streaming(
        R"({"log": [1, 1], "rest": [)" + numbers(max_json_values - 2) + "]}", "log", take_any));
}

// With names {a, b}, an object matches by key in any order, and unknown keys are ignored. A
// missing or repeated declared key rejects it. An array must hold exactly two items, taken by
// position, and any other kind is rejected.
TEST(JsonTree, RecordFieldsFromObjectOrArray) {
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {
        {R"({"a": 1, "b": 2})", true},
        {R"({"b": 2, "extra": 0, "a": 1})", true},             // order free, unknown keys ignored
        {R"({"a": 1, "b": 2, "extra": 0, "extra": 1})", true}, // unknown repeats: for keys_unique
        {R"({"a": 1})", false},                                // missing
        {R"({"a": 1, "b": 2, "a": 3})", false},                // repeated declared key
        {R"([1, 2])", true},
        {R"([1])", false},
        {R"([1, 2, 3])", false},
        {R"("ab")", false},
    };
    for (const Case& c : cases) {
        const auto node = parse_json(c.text);
        ASSERT_TRUE(node) << c.text;
        const auto fields = record_fields(*node, {"a", "b"});
        EXPECT_EQ(fields.has_value(), c.accepted) << c.text;
        if (fields) {
            // The result points at the field nodes in declared order, whatever their order in the
            // text.
            EXPECT_EQ((*fields)[0]->magnitude, 1u) << c.text;
            EXPECT_EQ((*fields)[1]->magnitude, 2u) << c.text;
        }
    }
}

// keys_unique looks into every object, including those inside arrays at any depth.
TEST(JsonTree, KeysUniqueInEveryObjectAtAnyDepth) {
    struct Case {
        const char* text;
        bool unique;
    } cases[] = {
        {R"({"a": 1, "b": 2})", true},
        {R"({"a": 1, "a": 1})", false},
        {R"({"a": 1, "b": {"x": 1, "y": 2, "x": 3}})", false},
        {R"({"a": [1, [{"x": 1, "x": 1}]]})", false},
        {R"([{"x": 1}, {"x": 2}])", true}, // the same key in two objects
        {R"({"x": {"x": {"x": 1}}})", true},
        {R"({"b": 1, "c": 2, "a": 3, "d": 4, "e": 5, "c": 6})", false},
        {R"([[], {}, "x", null])", true},
    };
    for (const Case& c : cases) {
        const auto node = parse_json(c.text);
        ASSERT_TRUE(node) << c.text;
        EXPECT_EQ(keys_unique(*node), c.unique) << c.text;
    }

    // max_json_depth - 1 arrays around one object is the deepest nesting the parser accepts. The
    // repeated key there must still be found.
    const std::string deep = std::string(max_json_depth - 1, '[') + R"({"x": 1, "x": 2})" +
                             std::string(max_json_depth - 1, ']');
    const auto deepest = parse_json(deep);
    ASSERT_TRUE(deepest);
    EXPECT_FALSE(keys_unique(*deepest)) << "at the deepest level";
}

// The second argument exempts only that one object's own keys; objects below it are still checked.
TEST(JsonTree, KeysUniqueSparesOnlyTheExemptObjectsOwnKeys) {
    const auto node = parse_json(R"({"n": {"x": 1, "x": 2}, "m": {"y": {"z": 1, "z": 2}}})");
    ASSERT_TRUE(node);
    const JsonNode& n = node->items[0];
    const JsonNode& m = node->items[1];
    // n is exempt, but m.y repeats "z".
    EXPECT_FALSE(keys_unique(*node, &n)) << "m still repeats a key deeper down";
    // m's own keys are exempt, but the object in its member y is not.
    EXPECT_FALSE(keys_unique(*node, &m)) << "the exemption does not reach into m's members";
    const auto only_n = parse_json(R"({"n": {"x": 1, "x": 2}, "m": {"y": 1}})");
    ASSERT_TRUE(only_n);
    EXPECT_TRUE(keys_unique(*only_n, &only_n->items[0]));
    EXPECT_FALSE(keys_unique(*only_n));
}

TEST(JsonWrite, EscapesOnlyWhatJsonRequires) {
    std::string out;
    append_json_string(out, "Dijo \"¿qué?\"\n\\ \t\x01\x1f\x7f ñ");
    EXPECT_EQ(out, R"("Dijo \"¿qué?\"\n\\ \t\u0001\u001f)"
                   "\x7f"
                   R"( ñ")");
    const auto back = parse_json(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, "Dijo \"¿qué?\"\n\\ \t\x01\x1f\x7f ñ");
}

// Long runs are looked through eight bytes at a time: every character that needs an
// escape is found at every place in a run, and no other character is escaped.
TEST(JsonWrite, FindsEachEscapeWhereverItStandsInALongRun) {
    // The run mixes ASCII, two-byte letters and a four-byte emoji, so inserted bytes land at many
    // byte offsets.
    const std::string run = "Se dice así, «canción» ñ 😀 x"; // beyond ASCII, as notes are
    const auto escape_of = [](char c) -> std::string {
        switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\b': return "\\b";
        case '\f': return "\\f";
        }
        if (static_cast<unsigned char>(c) >= 0x20)
            return std::string(1, c);
        char code[8];
        std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
        return code;
    };
    // Each of the 128 ASCII bytes is inserted at every character boundary of the run, including
    // its end.
    for (int byte = 0; byte < 128; ++byte) {
        const char c = static_cast<char>(byte);
        for (std::size_t at = 0; at <= run.size(); ++at) {
            // A byte whose top two bits are 10 continues a UTF-8 character. Inserting there would
            // split it, so that place is skipped.
            if (at < run.size() && (static_cast<unsigned char>(run[at]) & 0xC0) == 0x80)
                continue; // inside a character
            std::string out;
            append_json_string(out, run.substr(0, at) + c + run.substr(at));
            EXPECT_EQ(out, "\"" + run.substr(0, at) + escape_of(c) + run.substr(at) + "\"")
                << byte << " at " << at;
        }
    }
}

} // namespace
} // namespace dravelo
