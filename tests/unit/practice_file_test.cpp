// practice.json: strict reading, the canonical format, and keeping a damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "practice/calendar_day.h"
#include "practice/practice_file.h"
#include "support/temp_dir.h"
#include "json/json_tree.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::set_aside_copies;
using testing::TempDir;
using testing::write_text;

// Turns a date text into a Day. A text parse_day refuses fails the test, and 0 is returned so the
// caller can carry on.
Day day(std::string_view text) {
    const auto parsed = parse_day(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(0);
}

// A file as the program writes it, byte for byte.
constexpr std::string_view known_file = R"({
  "version": 1,
  "new_per_day": 10,
  "direction": "spanish_to_english",
  "cards": {
    "Hola": {
      "spanish_to_english": {"stability": 3.1262, "difficulty": 5.31, "last_review": "2026-12-15", "due": "2026-12-18", "reviews": 1, "lapses": 0}
    }
  },
  "log": [
    {"date": "2026-12-15", "spanish": "Hola", "direction": "spanish_to_english", "grade": 3, "elapsed_days": 0}
  ]
})";

// A file with every kind of value, which the invalid cases below each spoil in one place.
constexpr std::string_view valid_file = R"({
  "version": 1,
  "new_per_day": 10,
  "direction": "spanish_to_english",
  "cards": {
    "Hola": {
      "spanish_to_english": {"stability": 3.1262, "difficulty": 5.31, "last_review": "2026-12-15", "due": "2026-12-18", "reviews": 2, "lapses": 1},
      "english_to_spanish": {"stability": 0.4072, "difficulty": 7.2102, "last_review": "2026-12-16", "due": "2026-12-17", "reviews": 1, "lapses": 0}
    }
  },
  "log": [
    {"date": "2026-12-15", "spanish": "Hola", "direction": "spanish_to_english", "grade": 3, "elapsed_days": 0}
  ]
})";

// The record valid_file must read as. The card "Hola" has both directions, filled
// spanish_to_english first. CardMemory takes stability, difficulty, last review, due, reviews and
// lapses in that order. new_per_day and direction keep their defaults, which match the values in
// valid_file.
PracticeRecord valid_record() {
    PracticeRecord record;
    record.cards["Hola"] = {
        CardMemory{3.1262, 5.31, day("2026-12-15"), day("2026-12-18"), 2, 1},
        CardMemory{0.4072, 7.2102, day("2026-12-16"), day("2026-12-17"), 1, 0},
    };
    // A log entry holds date, Spanish text, direction, grade and elapsed days. Grade::good is the
    // grade written as 3 in the file.
    record.log = {{day("2026-12-15"), "Hola", Direction::spanish_to_english, Grade::good, 0}};
    return record;
}

// `text` with the first `from` replaced by `to`; the test fails when there is none.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    // Copies the text so it can be edited in place.
    std::string out(text);
    // Only the first match is spoiled, so each `from` must first occur at the place meant to be
    // changed.
    const std::size_t at = out.find(from);
    // A missing piece fails the test and is printed, and the unchanged text is still returned.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        out.replace(at, from.size(), to);
    return out;
}

// Every reader case starts from valid_file and changes one piece of it.
std::string valid_with(std::string_view from, std::string_view to) {
    return replaced(valid_file, from, to);
}

// known_file has a single direction with one review and no lapses. It is checked both ways: it
// parses to the record built below, and that record formats to the same bytes.
TEST(PracticeFormat, AKnownFileIsWrittenByteExact) {
    const auto record = parse_practice(known_file);
    ASSERT_TRUE(record);
    PracticeRecord expected;
    // cards["Hola"] creates the card with neither direction set, and only spanish_to_english is
    // then filled in.
    expected.cards["Hola"].spanish_to_english =
        CardMemory{3.1262, 5.31, day("2026-12-15"), day("2026-12-18"), 1, 0};
    expected.log = {{day("2026-12-15"), "Hola", Direction::spanish_to_english, Grade::good, 0}};
    EXPECT_EQ(*record, expected);
    EXPECT_EQ(format_practice(*record), known_file);
}

TEST(PracticeFormat, EmptyRecordIsWrittenByteExact) {
    constexpr std::string_view empty = R"({
  "version": 1,
  "new_per_day": 10,
  "direction": "spanish_to_english",
  "cards": {},
  "log": []
})";
    // A default record has no cards and no log, new_per_day 10 and direction spanish_to_english.
    // Empty cards and an empty log are written as {} and [] on their own lines.
    EXPECT_EQ(format_practice(PracticeRecord{}), empty);
    // The optional result equals the default record only when parsing succeeded.
    EXPECT_EQ(parse_practice(empty), PracticeRecord{});
}

// Each direction's memory and each log entry is written on one line. Cards come out sorted by
// their Spanish key: "Adiós" is written before "Hola" even though "Hola" was added first. Within a
// card, spanish_to_english comes before english_to_spanish.
TEST(PracticeFormat, BothDirectionsAndTheLogAreOneLineEach) {
    PracticeRecord record = valid_record();
    // Zero new cards a day is a valid setting and must be written as 0.
    record.new_per_day = 0;
    record.direction = Direction::english_to_spanish;
    // A stability of 1 and a difficulty of 10 are written as "1" and "10", with no fractional
    // part. Reviews and lapses are both 3, the most lapses allowed for three reviews.
    record.cards["Adiós"].english_to_spanish =
        CardMemory{1, 10, day("2026-12-16"), day("2026-12-16"), 3, 3};
    record.log.push_back(
        {day("2026-12-16"), "Adiós", Direction::english_to_spanish, Grade::again, 1});
    EXPECT_EQ(format_practice(record), R"({
  "version": 1,
  "new_per_day": 0,
  "direction": "english_to_spanish",
  "cards": {
    "Adiós": {
      "english_to_spanish": {"stability": 1, "difficulty": 10, "last_review": "2026-12-16", "due": "2026-12-16", "reviews": 3, "lapses": 3}
    },
    "Hola": {
      "spanish_to_english": {"stability": 3.1262, "difficulty": 5.31, "last_review": "2026-12-15", "due": "2026-12-18", "reviews": 2, "lapses": 1},
      "english_to_spanish": {"stability": 0.4072, "difficulty": 7.2102, "last_review": "2026-12-16", "due": "2026-12-17", "reviews": 1, "lapses": 0}
    }
  },
  "log": [
    {"date": "2026-12-15", "spanish": "Hola", "direction": "spanish_to_english", "grade": 3, "elapsed_days": 0},
    {"date": "2026-12-16", "spanish": "Adiós", "direction": "english_to_spanish", "grade": 1, "elapsed_days": 1}
  ]
})");
}

// Extreme numbers and awkward keys must survive a round trip and rewrite to the same bytes.
TEST(PracticeFormat, OddNumbersAndKeysReadBackExactlyAndRewriteByteIdentical) {
    PracticeRecord record;
    record.new_per_day = max_new_per_day;
    // The earliest and latest days that have four-digit years.
    const Day first = day("0000-01-01");
    const Day last = day("9999-12-31");
    // The second memory runs over the whole date range, with a stability near the bottom of the
    // double range. Reviews and lapses are both at the highest count the reader accepts.
    record.cards["Hola"] = {CardMemory{0.1, 1, day("2026-12-15"), day("2026-12-18"), 1, 0},
                            CardMemory{1e-300, 10, first, last, 1'000'000'000, 1'000'000'000}};
    record.cards["¿Qué tal? 日本語 🙂"].spanish_to_english =
        CardMemory{36500.123456789, 1.0000000000000002, day("2024-02-29"), day("2025-03-01"), 7, 2};
    record.cards["Dijo \"sí\"\n\t\\ \x01 \x7f"].english_to_spanish =
        CardMemory{1.0 / 3.0, 9.999999999999998, day("2026-12-31"), day("2027-01-01"), 2, 0};
    // The least double above zero.
    record.cards["denormal"].spanish_to_english =
        CardMemory{5e-324, 2.5, day("1969-12-31"), day("1970-01-01"), 1, 1};
    // 2^64, written whole: one past the integers the reader holds as such, so read as a number.
    record.cards["huge"].spanish_to_english =
        CardMemory{0x1p64, 3, day("2026-01-01"), day("2026-01-01"), 1, 0};
    // Cards whose Spanish text is not in the catalog are still written and read back.
    record.cards["Palabra que ya no está en el catálogo"].english_to_spanish =
        CardMemory{12, 4, day("2020-06-01"), day("2020-06-13"), 4, 1};
    // Log entries may name any Spanish text, even an empty one. Only card keys are tied to stored
    // memories.
    record.log = {
        {day("2026-12-15"), "Hola", Direction::spanish_to_english, Grade::again, 0},
        {day("2026-12-15"), "Dijo \"sí\"\n\t\\ \x01 \x7f", Direction::english_to_spanish,
         Grade::hard, 0},
        {day("2026-12-16"), "¿Qué tal? 日本語 🙂", Direction::spanish_to_english,
         Grade::easy, 1'000'000'000},
        {day("2026-12-16"), "", Direction::english_to_spanish, Grade::good, 1},
    };
    // The pieces show the number form. Each double is written in the shortest text that reads back
    // to it: 0.1 stays 0.1, very small values use an exponent, 2^64 is written as a full integer,
    // and 1.0000000000000002 needs all 17 digits.
    const std::string text = format_practice(record);
    for (const std::string_view piece :
         {R"("stability": 0.1,)", R"("stability": 1e-300,)", R"("stability": 36500.123456789,)",
          R"("stability": 5e-324,)", R"("stability": 18446744073709551616,)",
          R"("difficulty": 1.0000000000000002,)",
          R"("last_review": "0000-01-01", "due": "9999-12-31")",
          "\"Dijo \\\"sí\\\"\\n\\t\\\\ \\u0001 \x7f\": {", "\"¿Qué tal? 日本語 🙂\": {",
          R"("spanish": "", )"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    // The text ends at the closing brace, with no final line break.
    EXPECT_EQ(text.back(), '}') << "no newline at the end";

    const auto again = parse_practice(text);
    ASSERT_TRUE(again);
    // Parsing has to recover every double and day exactly, not just closely.
    EXPECT_EQ(*again, record);
    // A load-and-save cycle must leave the bytes unchanged.
    EXPECT_EQ(format_practice(*again), text);
}

TEST(PracticeFormat, ValuesWithoutAWrittenFormAreWrittenSoTheReaderRefusesThem) {
    // 65,600 years on (164 cycles of 400 years): a year kept in 16 bits reads as 2090.
    const Day wrapping = day("2026-12-15") + 164 * 146'097;
    // Each case pairs a day or stability that has no valid written form with the exact text the
    // writer must produce for it.
    struct Case {
        const char* name;
        Day day;
        double stability;
        const char* written;
    } cases[] = {
        {"the day before 0000-01-01", day("0000-01-01") - 1, 1, R"("last_review": "")"},
        {"the day after 9999-12-31", day("9999-12-31") + 1, 1, R"("last_review": "")"},
        {"a year past 16 bits", wrapping, 1, R"("last_review": "")"},
        {"the last int", std::numeric_limits<int>::max(), 1, R"("last_review": "")"},
        {"the first int", std::numeric_limits<int>::min(), 1, R"("last_review": "")"},
        {"infinite stability", day("2026-12-15"), std::numeric_limits<double>::infinity(),
         R"("stability": null)"},
        {"stability not a number", day("2026-12-15"), std::numeric_limits<double>::quiet_NaN(),
         R"("stability": null)"},
    };
    for (const Case& c : cases) {
        PracticeRecord record;
        // Last review and due are both set to the case's day, so any out-of-range day lands in the
        // written last_review.
        record.cards["Hola"].spanish_to_english = CardMemory{c.stability, 5, c.day, c.day, 1, 0};
        const std::string text = format_practice(record);
        // The writer must produce exactly the refused form, not some other valid date or number.
        EXPECT_NE(text.find(c.written), std::string::npos) << c.name << "\n" << text;
        // A record holding such a value cannot be reloaded from the file it was saved to.
        EXPECT_FALSE(parse_practice(text)) << c.name;
    }
}

// Unlike the phrase file, this reader ignores keys it does not know, at every level. It also takes
// members in any order, and numbers written as whole numbers or with exponents, as long as each
// value lies in its range.
TEST(PracticeReader, AcceptsEveryValidForm) {
    const PracticeRecord base = valid_record();
    // Copies the valid record and changes one field, matching the one change made to the text.
    const auto with = [&](auto change) {
        PracticeRecord record = base;
        change(record);
        return record;
    };
    struct Case {
        const char* name;
        std::string text;
        PracticeRecord expected;
    } cases[] = {
        {"the valid file", std::string(valid_file), base},
        {"keys of a later version at the top",
         valid_with(R"("version": 1,)", R"("version": 1, "goal": {"a": [1]},)"), base},
        {"keys of a later version in a card",
         valid_with(R"("Hola": {)", R"("Hola": {"starred": true,)"), base},
        {"keys of a later version in a card's memory",
         valid_with(R"("reviews": 2,)", R"("reviews": 2, "state": "review",)"), base},
        {"keys of a later version in a log entry",
         valid_with(R"("grade": 3,)", R"("grade": 3, "seconds": 4.5,)"), base},
        {"members in any order", R"({"log": [], "cards": {}, "direction": "english_to_spanish",
                                     "new_per_day": 3, "version": 1})",
         with([](PracticeRecord& r) {
             // The text sets only the top-level values and has no cards or log, so the expected
             // record is a fresh default with those two values set.
             r = PracticeRecord{};
             r.new_per_day = 3;
             r.direction = Direction::english_to_spanish;
         })},
        {"whole-number stability", valid_with("3.1262", "3"),
         with([](PracticeRecord& r) { r.cards["Hola"].spanish_to_english->stability = 3; })},
        {"exponent stability", valid_with("3.1262", "31.262E-1"), base},
        {"whole-number difficulty", valid_with("5.31", "5"),
         with([](PracticeRecord& r) { r.cards["Hola"].spanish_to_english->difficulty = 5; })},
        {"difficulty at its least", valid_with("5.31", "1.0"),
         with([](PracticeRecord& r) { r.cards["Hola"].spanish_to_english->difficulty = 1; })},
        {"difficulty at its most", valid_with("5.31", "10"),
         with([](PracticeRecord& r) { r.cards["Hola"].spanish_to_english->difficulty = 10; })},
        {"due on the day of the review", valid_with("2026-12-18", "2026-12-15"),
         with([](PracticeRecord& r) {
             // Due may equal the last review. Only due before the last review is refused.
             r.cards["Hola"].spanish_to_english->due = day("2026-12-15");
         })},
        {"every review a lapse", valid_with(R"("lapses": 1)", R"("lapses": 2)"),
         with([](PracticeRecord& r) { r.cards["Hola"].spanish_to_english->lapses = 2; })},
        {"the most reviews", valid_with(R"("reviews": 2)", R"("reviews": 1000000000)"),
         with([](PracticeRecord& r) {
             // One billion is the highest review count accepted. One more is refused in the
             // rejection cases.
             r.cards["Hola"].spanish_to_english->reviews = 1'000'000'000;
         })},
        {"the most elapsed days",
         valid_with(R"("elapsed_days": 0)", R"("elapsed_days": 1000000000)"),
         with([](PracticeRecord& r) { r.log[0].elapsed_days = 1'000'000'000; })},
        {"no new cards a day", valid_with(R"("new_per_day": 10)", R"("new_per_day": 0)"),
         with([](PracticeRecord& r) { r.new_per_day = 0; })},
        {"the most new cards a day", valid_with(R"("new_per_day": 10)", R"("new_per_day": 50)"),
         with([](PracticeRecord& r) { r.new_per_day = 50; })},
        {"a card graded English to Spanish only",
         valid_with(
             R"("spanish_to_english": {"stability": 3.1262, "difficulty": 5.31, "last_review": "2026-12-15", "due": "2026-12-18", "reviews": 2, "lapses": 1},)",
             ""),
         with([](PracticeRecord& r) { r.cards["Hola"].spanish_to_english.reset(); })},
        {"every grade", valid_with(R"("grade": 3)", R"("grade": 4)"),
         with([](PracticeRecord& r) { r.log[0].grade = Grade::easy; })},
        {"a log entry of a card not stored",
         valid_with(R"("spanish": "Hola")", R"("spanish": "Nunca")"),
         with([](PracticeRecord& r) { r.log[0].spanish = "Nunca"; })},
        {"negative zero", valid_with(R"("elapsed_days": 0)", R"("elapsed_days": -0)"), base},
    };
    // Stops at the first valid form the reader refuses, printing it. A wrong result is reported
    // per case.
    for (const Case& c : cases) {
        const auto parsed = parse_practice(c.text);
        ASSERT_TRUE(parsed) << c.name << "\n" << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.name;
    }
}

TEST(PracticeReader, AnyFaultRejectsTheWholeFile) {
    // Written exactly as valid_file writes the first memory, so valid_with can find it and replace
    // it whole.
    const std::string s2e_memory =
        R"({"stability": 3.1262, "difficulty": 5.31, "last_review": "2026-12-15", "due": "2026-12-18", "reviews": 2, "lapses": 1})";
    // Written exactly as the one log entry in valid_file, for the same reason.
    const std::string log_entry =
        R"({"date": "2026-12-15", "spanish": "Hola", "direction": "spanish_to_english", "grade": 3, "elapsed_days": 0})";
    // Each case is a text the reader must refuse whole. The groups follow the file's parts:
    // document, version, new_per_day, direction, cards, each memory field, dates, counts, log, and
    // keys written twice.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        // The document
        {"empty", ""},
        {"top-level array", R"([1, 10, "spanish_to_english", {}, []])"},
        {"top-level string", R"("practice")"},
        {"trailing text", std::string(valid_file) + " {}"},
        {"byte order mark", "\xEF\xBB\xBF" + std::string(valid_file)},
        // version
        {"version 2", valid_with(R"("version": 1)", R"("version": 2)")},
        {"version 0", valid_with(R"("version": 1)", R"("version": 0)")},
        {"version written as a fraction", valid_with(R"("version": 1)", R"("version": 1.0)")},
        {"version as text", valid_with(R"("version": 1)", R"("version": "1")")},
        {"version missing", valid_with("\n  \"version\": 1,", "")},
        // new_per_day
        {"51 new cards a day", valid_with(R"("new_per_day": 10)", R"("new_per_day": 51)")},
        {"negative new cards a day", valid_with(R"("new_per_day": 10)", R"("new_per_day": -1)")},
        {"fractional new cards a day",
         valid_with(R"("new_per_day": 10)", R"("new_per_day": 10.5)")},
        {"new cards a day with an exponent",
         valid_with(R"("new_per_day": 10)", R"("new_per_day": 1e1)")},
        {"new cards a day as text", valid_with(R"("new_per_day": 10)", R"("new_per_day": "10")")},
        {"new cards a day missing", valid_with("\n  \"new_per_day\": 10,", "")},
        // direction
        {"unknown direction",
         valid_with(R"("direction": "spanish_to_english")", R"("direction": "both")")},
        {"direction in other case", valid_with(R"("direction": "spanish_to_english")",
                                               R"("direction": "Spanish_to_English")")},
        {"direction null",
         valid_with(R"("direction": "spanish_to_english")", R"("direction": null)")},
        {"direction missing", valid_with("\n  \"direction\": \"spanish_to_english\",", "")},
        // cards
        {"cards missing",
         R"({"version": 1, "new_per_day": 10, "direction": "spanish_to_english", "log": []})"},
        {"cards an array",
         R"({"version": 1, "new_per_day": 10, "direction": "spanish_to_english", "cards": [], "log": []})"},
        {"card an array", valid_with(R"("Hola": {)", R"("Hola": [], "Adiós": {)")},
        {"card null", valid_with(R"("Hola": {)", R"("Hola": null, "Adiós": {)")},
        {"card with neither direction", valid_with(R"("Hola": {)", R"("Adiós": {}, "Hola": {)")},
        {"card with only unknown keys",
         valid_with(R"("Hola": {)", R"("Adiós": {"both": )" + s2e_memory + "}, \"Hola\": {")},
        {"memory an array of the values",
         valid_with(s2e_memory, R"([3.1262, 5.31, "2026-12-15", "2026-12-18", 2, 1])")},
        {"memory null", valid_with(s2e_memory, "null")},
        // stability
        {"stability 0", valid_with("3.1262", "0")},
        {"stability 0.0", valid_with("3.1262", "0.0")},
        {"stability negative", valid_with("3.1262", "-3.1262")},
        {"stability too small for a double", valid_with("3.1262", "1e-400")},
        {"stability beyond a double", valid_with("3.1262", "1e400")},
        {"stability as text", valid_with("3.1262", "\"3.1262\"")},
        {"stability null", valid_with("3.1262", "null")},
        {"stability missing", valid_with(R"("stability": 3.1262, )", "")},
        // difficulty
        {"difficulty 11", valid_with("5.31", "11")},
        {"difficulty just above 10", valid_with("5.31", "10.000000000000002")},
        {"difficulty below 1", valid_with("5.31", "0.99")},
        {"difficulty negative", valid_with("5.31", "-5.31")},
        {"difficulty missing", valid_with(R"("difficulty": 5.31, )", "")},
        // dates
        {"30 February",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "2026-02-30")")},
        {"29 February of a common year",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "2025-02-29")")},
        {"month 13",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "2026-13-01")")},
        {"month 0", valid_with(R"("last_review": "2026-12-15")", R"("last_review": "2026-00-10")")},
        {"day 0", valid_with(R"("last_review": "2026-12-15")", R"("last_review": "2026-12-00")")},
        {"one-digit month",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "2026-1-15")")},
        {"date with a time",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "2026-12-15T00:00")")},
        {"date of another form",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "15/12/2026")")},
        {"date with spaces",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": " 2026-12-15")")},
        {"five-digit year",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "12026-12-15")")},
        {"negative year",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": "-026-12-15")")},
        {"date as a number",
         valid_with(R"("last_review": "2026-12-15")", R"("last_review": 20261215)")},
        {"empty date", valid_with(R"("due": "2026-12-18")", R"("due": "")")},
        {"due before the last review",
         valid_with(R"("due": "2026-12-18")", R"("due": "2026-12-14")")},
        {"last review missing", valid_with(R"("last_review": "2026-12-15", )", "")},
        {"due missing", valid_with(R"("due": "2026-12-18", )", "")},
        // reviews and lapses
        {"no reviews", valid_with(R"("reviews": 2, "lapses": 1)", R"("reviews": 0, "lapses": 0)")},
        {"negative reviews", valid_with(R"("reviews": 2)", R"("reviews": -2)")},
        {"fractional reviews", valid_with(R"("reviews": 2)", R"("reviews": 2.5)")},
        {"reviews written as a fraction", valid_with(R"("reviews": 2)", R"("reviews": 2.0)")},
        {"reviews past the bound", valid_with(R"("reviews": 2)", R"("reviews": 1000000001)")},
        {"reviews past an int", valid_with(R"("reviews": 2)", R"("reviews": 2147483648)")},
        {"reviews past 64 bits",
         valid_with(R"("reviews": 2)", R"("reviews": 99999999999999999999999)")},
        {"reviews missing", valid_with(R"("reviews": 2, )", "")},
        {"more lapses than reviews", valid_with(R"("lapses": 1)", R"("lapses": 3)")},
        {"negative lapses", valid_with(R"("lapses": 1)", R"("lapses": -1)")},
        // 2^32 + 1, which a reader cutting it to 32 bits would take for 1.
        {"lapses past an int",
         valid_with(R"("reviews": 2, "lapses": 1)", R"("reviews": 2, "lapses": 4294967297)")},
        {"lapses missing", valid_with(R"(, "lapses": 1)", "")},
        // log
        {"log missing", valid_with(",\n  \"log\": [\n    " + log_entry + "\n  ]", "")},
        {"log an object", valid_with("\"log\": [\n    " + log_entry + "\n  ]", R"("log": {})")},
        {"log entry a number", valid_with(log_entry, "1")},
        {"log entry an array of the values",
         valid_with(log_entry, R"(["2026-12-15", "Hola", "spanish_to_english", 3, 0])")},
        {"grade 5", valid_with(R"("grade": 3)", R"("grade": 5)")},
        {"grade 0", valid_with(R"("grade": 3)", R"("grade": 0)")},
        {"grade written as a fraction", valid_with(R"("grade": 3)", R"("grade": 3.0)")},
        {"grade as text", valid_with(R"("grade": 3)", R"("grade": "good")")},
        {"grade missing", valid_with(R"("grade": 3, )", "")},
        {"negative elapsed days", valid_with(R"("elapsed_days": 0)", R"("elapsed_days": -1)")},
        {"fractional elapsed days", valid_with(R"("elapsed_days": 0)", R"("elapsed_days": 0.5)")},
        {"elapsed days past the bound",
         valid_with(R"("elapsed_days": 0)", R"("elapsed_days": 1000000001)")},
        {"elapsed days missing", valid_with(R"(, "elapsed_days": 0)", "")},
        {"log date bad", valid_with(R"("date": "2026-12-15")", R"("date": "2026-12-32")")},
        {"log date missing", valid_with(R"("date": "2026-12-15", )", "")},
        {"log Spanish text a number", valid_with(R"("spanish": "Hola")", R"("spanish": 1)")},
        {"log Spanish text null", valid_with(R"("spanish": "Hola")", R"("spanish": null)")},
        {"log Spanish text missing", valid_with(R"("spanish": "Hola", )", "")},
        {"log direction wrong", valid_with(R"("direction": "spanish_to_english", "grade")",
                                           R"("direction": "spanish", "grade")")},
        {"log direction missing",
         valid_with(R"("direction": "spanish_to_english", "grade")", R"("grade")")},
        // keys written twice, read or not
        {"repeated top-level key",
         valid_with(R"("version": 1,)", R"("version": 1, "version": 1,)")},
        {"repeated unknown top-level key",
         valid_with(R"("version": 1,)", R"("version": 1, "x": 1, "x": 1,)")},
        {"repeated key in an unknown record",
         valid_with(R"("version": 1,)", R"("version": 1, "x": [{"a": 1, "a": 1}],)")},
        {"repeated card", valid_with(R"("Hola": {)", R"("Hola": {"spanish_to_english": )" +
                                                         s2e_memory + "}, \"Hola\": {")},
        {"repeated direction in a card",
         valid_with(R"("english_to_spanish": )", R"("spanish_to_english": )")},
        {"repeated unknown key in a card",
         valid_with(R"("Hola": {)", R"("Hola": {"x": 1, "x": 1,)")},
        {"repeated memory field", valid_with(R"("reviews": 2,)", R"("reviews": 2, "reviews": 2,)")},
        {"repeated log field", valid_with(R"("grade": 3,)", R"("grade": 3, "grade": 3,)")},
    };
    // Any fault must refuse the whole file, with no partial record returned. Every case runs and
    // each failure is reported with its text.
    for (const Case& c : cases)
        EXPECT_FALSE(parse_practice(c.text)) << c.name << "\n" << c.text;
}

// The log is read as it comes. A log larger than max_json_values must read back whole, and a fault
// in its final entry must still refuse the file.
TEST(PracticeReader, ALogOfDecadesReadsBackWhole) {
    // Thirty years at twenty grades a day: more values than any JSON document may
    // hold whole, which the log never is.
    PracticeRecord record = valid_record();
    const Day first = day("2026-12-15");
    // 30 × 365 × 20 = 219,000 entries.
    const std::size_t grades = 30 * 365 * 20;
    // Each entry is one object with five values, six in all: 219,000 × 6 = 1,314,000 values, which
    // is more than max_json_values.
    ASSERT_GT(grades * 6, max_json_values);
    // The date advances every 20 grades. Every seventh entry names "Adiós". Directions alternate,
    // grades cycle from 1 to 4, and elapsed days from 0 to 8.
    for (std::size_t i = 0; i < grades; ++i)
        record.log.push_back(
            {first + static_cast<Day>(i / 20), i % 7 == 0 ? "Adiós" : "Hola",
             i % 2 == 0 ? Direction::spanish_to_english : Direction::english_to_spanish,
             static_cast<Grade>(1 + i % 4), static_cast<int>(i % 9)});
    // The first card and its memory come from valid_record, so the cards part is valid and only
    // the log is large.
    std::string text = format_practice(record);
    const auto read = parse_practice(text);
    ASSERT_TRUE(read);
    // EXPECT_TRUE on == so a failure does not print the whole log.
    EXPECT_TRUE(*read == record);
    // A fault in the last entry still refuses the file.
    const std::string grade = "\"grade\": ";
    text[text.rfind(grade) + grade.size()] = '5';
    // The reader must refuse the file even though every entry before the last was valid.
    EXPECT_FALSE(parse_practice(text));
}

TEST(PracticeReader, AMisspelledDirectionIsAnUnknownKeyAndTheCardNeedsAnother) {
    // A card's direction names are its only keys that matter; a misspelled one is a
    // key of some other version, ignored like any other.
    const auto one_left =
        parse_practice(valid_with(R"("english_to_spanish": {)", R"("english_to_Spanish": {)"));
    ASSERT_TRUE(one_left);
    // The misspelled direction is dropped, not read into the real one.
    EXPECT_FALSE(one_left->cards.at("Hola").english_to_spanish);
    EXPECT_TRUE(one_left->cards.at("Hola").spanish_to_english);
}

TEST(PracticeFile, MissingFileGivesTheDefaultsAndWritesNothing) {
    TempDir dir;
    // A path in an empty folder, so the file does not exist.
    DataFile file{dir / "practice.json", false};
    // A missing file yields the default record, with no cards or log.
    EXPECT_EQ(read_practice(file), PracticeRecord{});
    // A missing file is not damage, so nothing is marked to be kept aside.
    EXPECT_FALSE(file.set_aside_before_write);
    // Reading must not create the file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path)) << "reading creates no file";

    // With no path at all, reading still yields the defaults.
    DataFile nowhere;
    EXPECT_EQ(read_practice(nowhere), PracticeRecord{});
    // Saving without a path fails with no_folder instead of writing anywhere.
    EXPECT_EQ(save_practice(PracticeRecord{}, nowhere).failure, WriteFailure::no_folder);
}

TEST(PracticeFile, ReadingMarksAnUnusableFileAndLeavesItAsItIs) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content;
        // An empty optional marks the file as unusable. The read then returns the default record,
        // and the file is marked to be kept aside.
        std::optional<PracticeRecord> expected; // none: unusable
    } cases[] = {
        {"valid", std::string(valid_file), valid_record()},
        {"invalid", valid_with(R"("grade": 3)", R"("grade": 5)"), std::nullopt},
        {"not utf-8", valid_with(R"("spanish": "Hola")", "\"spanish\": \"Hola\xC3\""),
         std::nullopt},
        {"truncated", std::string(valid_file.substr(0, valid_file.size() / 2)), std::nullopt},
        {"empty", "", std::nullopt},
    };
    // One path is reused and a fresh DataFile is made for each case, so each flag reflects only
    // that case's read.
    for (const Case& c : cases) {
        write_text(dir / "practice.json", c.content);
        DataFile file{dir / "practice.json", false};
        EXPECT_EQ(read_practice(file), c.expected.value_or(PracticeRecord{})) << c.name;
        // Exactly the unusable files are marked. The copy is made at the next save.
        EXPECT_EQ(file.set_aside_before_write, !c.expected) << c.name;
        // Reading never changes the bytes on disk.
        EXPECT_EQ(read_text(dir / "practice.json"), c.content)
            << c.name << ": untouched by reading";
        // The folder must hold only this one file: reading makes no copies or temporary files.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1) << c.name;
    }
}

TEST(PracticeFile, FirstSaveKeepsADamagedFileAsideAndWritesTheNewOne) {
    TempDir dir;
    // Three lapses against two reviews makes an otherwise well-formed file invalid.
    const std::string damaged = valid_with(R"("lapses": 1)", R"("lapses": 3)");
    write_text(dir / "practice.json", damaged);
    DataFile file{dir / "practice.json", false};
    PracticeRecord record = read_practice(file);
    // The damaged file reads as the defaults, and the DataFile is marked for the first save.
    EXPECT_EQ(record, PracticeRecord{});

    // Builds on the defaults returned from the damaged file, so the saved record is exactly what
    // known_file holds.
    record.cards["Hola"].spanish_to_english =
        CardMemory{3.1262, 5.31, day("2026-12-15"), day("2026-12-18"), 1, 0};
    record.log.push_back(
        {day("2026-12-15"), "Hola", Direction::spanish_to_english, Grade::good, 0});
    // save_practice formats the record and replaces the file. Because the DataFile is marked, the
    // damaged file is kept aside first.
    ASSERT_TRUE(save_practice(record, file).written());
    // The new file must be the canonical text of the record.
    EXPECT_EQ(read_text(dir / "practice.json"), known_file);
    // Exactly one kept copy, holding the damaged bytes unchanged.
    EXPECT_EQ(set_aside_copies(dir.path, "practice.json"), std::vector<std::string>{damaged});
    // The first save clears the mark on the same DataFile, so later saves do not keep copies.
    EXPECT_FALSE(file.set_aside_before_write);

    // Later saves replace the file and keep nothing more.
    record.log.push_back(
        {day("2026-12-15"), "Hola", Direction::spanish_to_english, Grade::again, 0});
    // A plain replacement, since the DataFile is no longer marked.
    ASSERT_TRUE(save_practice(record, file).written());
    // The file holds the formatted record with the added log entry.
    EXPECT_EQ(read_text(dir / "practice.json"), format_practice(record));
    // Still only the one copy kept by the first save.
    EXPECT_EQ(set_aside_copies(dir.path, "practice.json").size(), 1u);
    // Two entries in the folder: the current file and that one copy, and no temporary file left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);
}

} // namespace
} // namespace dravelo
