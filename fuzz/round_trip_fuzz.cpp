// Values the program can hold, made from the fuzz bytes, written and read back:
// the reader must give exactly what the writer was given.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "notes/notes_store.h"
#include "practice/calendar_day.h"
#include "practice/practice_file.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "text/unicode.h"

using namespace dravelo;

namespace {

// The program only ever holds valid UTF-8 text.
std::string text(FuzzedDataProvider& in) {
    return to_valid_utf8(in.ConsumeRandomLengthString(4096));
}

void check_notes(FuzzedDataProvider& in) {
    Notes notes;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, 64);
    for (std::size_t i = 0; i < count; ++i) {
        std::string key = text(in);
        notes.insert_or_assign(std::move(key), text(in));
    }
    const auto again = parse_notes(format_notes(notes));
    if (!again || *again != notes)
        __builtin_trap();
}

void check_settings(FuzzedDataProvider& in) {
    Settings settings;
    settings.ui_language = in.ConsumeBool() ? UILanguage::Spanish : UILanguage::English;
    settings.show_transcription = in.ConsumeBool();
    settings.show_translation = in.ConsumeBool();
    settings.active_levels.clear();
    const std::size_t levels = in.ConsumeIntegralInRange<std::size_t>(0, 8);
    for (std::size_t i = 0; i < levels; ++i)
        settings.active_levels.push_back(all_levels[in.ConsumeIntegralInRange<std::size_t>(0, 3)]);
    settings.auto_scroll = in.ConsumeBool();
    // Every bit pattern, so subnormals, negative zero and the extremes come up.
    settings.auto_scroll_interval = std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
    settings.index = in.ConsumeIntegral<std::size_t>();

    const auto again = parse_settings(format_settings(settings));
    if (!std::isfinite(settings.auto_scroll_interval)) {
        if (again) // written as null, which the reader refuses
            __builtin_trap();
        return;
    }
    if (!again || !(*again == settings) ||
        std::bit_cast<std::uint32_t>(again->auto_scroll_interval) !=
            std::bit_cast<std::uint32_t>(settings.auto_scroll_interval))
        __builtin_trap();
}

// practice.json's bounds, as its reader applies them.
const Day first_day = *parse_day("0000-01-01");
const Day last_day = *parse_day("9999-12-31");
constexpr int max_count = 1'000'000'000;

// Values of a practice record: within practice.json's rules, or in a wild record now
// and then outside them (just past a bound, or anything at all).
struct PracticeValues {
    FuzzedDataProvider& in;
    bool wild;

    bool spoiled() { return wild && in.ConsumeIntegralInRange(0, 7) == 0; }

    int whole(int low, int high) {
        if (!spoiled())
            return in.ConsumeIntegralInRange(low, high);
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: return low == std::numeric_limits<int>::min() ? low : low - 1;
        case 1: return high == std::numeric_limits<int>::max() ? high : high + 1;
        default: return in.ConsumeIntegral<int>();
        }
    }

    double spoiled_number(double low, double high) {
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: return std::nextafter(low, -std::numeric_limits<double>::infinity());
        case 1: return std::nextafter(high, std::numeric_limits<double>::infinity());
        default: return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
        }
    }

    // Any finite double above zero, every bit pattern alike, so that subnormals, the
    // largest values and every length of shortest decimal come up.
    double stability() {
        if (spoiled())
            return spoiled_number(std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max());
        std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>() & ~(std::uint64_t{1} << 63);
        if ((bits >> 52) == 0x7FF)
            bits &= ~(std::uint64_t{1} << 62); // infinity or NaN: the same digits at a finite scale
        return bits == 0 ? std::numeric_limits<double>::denorm_min() : std::bit_cast<double>(bits);
    }

    // Any double from 1 to 10: a random fraction at one of the four binary scales.
    double difficulty() {
        if (spoiled())
            return spoiled_number(1, 10);
        if (in.ConsumeIntegralInRange(0, 7) == 0)
            return in.ConsumeBool() ? 1 : 10;
        const std::uint64_t exponent = 0x3FF + in.ConsumeIntegralInRange<std::uint64_t>(0, 3);
        const std::uint64_t fraction =
            in.ConsumeIntegral<std::uint64_t>() & ((std::uint64_t{1} << 52) - 1);
        return std::min(std::bit_cast<double>(exponent << 52 | fraction), 10.0);
    }

    Day day() { return whole(first_day, last_day); }

    CardMemory memory() {
        CardMemory memory;
        memory.stability = stability();
        memory.difficulty = difficulty();
        memory.last_review = day();
        // Mostly within a scheduler's intervals of the review, sometimes anywhere after;
        // in 64 bits, as a spoiled review day may be any int.
        const long long latest =
            std::max<long long>(memory.last_review, last_day) - memory.last_review;
        const int span =
            static_cast<int>(std::min<long long>(latest, std::numeric_limits<int>::max()));
        const long long due =
            memory.last_review +
            static_cast<long long>(whole(0, in.ConsumeBool() ? std::min(36500, span) : span));
        memory.due = static_cast<int>(std::clamp<long long>(due, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max()));
        memory.reviews = whole(1, max_count);
        const int most_lapses = std::max(memory.reviews, 0);
        memory.lapses = whole(0, in.ConsumeBool() ? std::min(most_lapses, 3) : most_lapses);
        return memory;
    }
};

bool in_days(Day day) {
    return day >= first_day && day <= last_day;
}

// The rules practice.json's reader applies, stated again independently of the reader.
bool readable(const CardMemory& m) {
    return std::isfinite(m.stability) && m.stability > 0 && m.difficulty >= 1 &&
           m.difficulty <= 10 && in_days(m.last_review) && in_days(m.due) &&
           m.due >= m.last_review && m.reviews >= 1 && m.reviews <= max_count && m.lapses >= 0 &&
           m.lapses <= m.reviews;
}

bool readable(const ReviewLogEntry& entry) {
    return in_days(entry.date) && entry.grade >= Grade::again && entry.grade <= Grade::easy &&
           entry.elapsed_days >= 0 && entry.elapsed_days <= max_count;
}

// A record the program could hold, or in a wild one a value outside the rules here
// and there: the reader must give back exactly the first and refuse the second.
void check_practice(FuzzedDataProvider& in) {
    PracticeValues make{in, in.ConsumeIntegralInRange(0, 3) == 0};
    PracticeRecord record;
    record.new_per_day = make.whole(0, max_new_per_day);
    record.direction =
        in.ConsumeBool() ? Direction::english_to_spanish : Direction::spanish_to_english;
    const std::size_t cards = in.ConsumeIntegralInRange<std::size_t>(0, 16);
    for (std::size_t i = 0; i < cards; ++i) {
        std::string key = text(in);
        CardDirections card;
        const int directions = make.spoiled() ? 0 : in.ConsumeIntegralInRange(1, 3);
        if (directions & 1)
            card.spanish_to_english = make.memory();
        if (directions & 2)
            card.english_to_spanish = make.memory();
        record.cards.insert_or_assign(std::move(key), card);
    }
    const std::size_t grades = in.ConsumeIntegralInRange<std::size_t>(0, 32);
    for (std::size_t i = 0; i < grades; ++i) {
        ReviewLogEntry entry;
        entry.date = make.day();
        entry.spanish = text(in);
        entry.direction =
            in.ConsumeBool() ? Direction::english_to_spanish : Direction::spanish_to_english;
        entry.grade = static_cast<Grade>(make.whole(1, 4));
        entry.elapsed_days = make.whole(0, max_count);
        record.log.push_back(std::move(entry));
    }

    bool valid = record.new_per_day >= 0 && record.new_per_day <= max_new_per_day;
    for (const auto& [key, card] : record.cards) {
        valid &= card.spanish_to_english || card.english_to_spanish;
        for (const auto* m : {&card.spanish_to_english, &card.english_to_spanish})
            valid &= !*m || readable(**m);
    }
    for (const ReviewLogEntry& entry : record.log)
        valid &= readable(entry);

    const std::string written = format_practice(record);
    const auto again = parse_practice(written);
    if (valid != again.has_value())
        __builtin_trap();
    if (again && (*again != record || format_practice(*again) != written))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The low bit chooses as it did before practice.json joined, so the seeds keep
    // their meaning.
    const auto choice = in.ConsumeIntegral<std::uint8_t>();
    if (choice & 1)
        check_settings(in);
    else if (choice & 2)
        check_practice(in);
    else
        check_notes(in);
    return 0;
}
