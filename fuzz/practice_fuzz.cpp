// Any bytes as practice.json: whatever the reader accepts keeps the file's rules and
// is valid UTF-8, and the writer writes it back so that the reader gives the same
// record and the writer the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "practice/practice_file.h"
#include "text/unicode.h"

using namespace dravelo;

namespace {

bool keeps_the_rules(const CardMemory& memory) {
    return std::isfinite(memory.stability) && memory.stability > 0 && memory.difficulty >= 1 &&
           memory.difficulty <= 10 && memory.due >= memory.last_review && memory.reviews >= 1 &&
           memory.lapses >= 0 && memory.lapses <= memory.reviews;
}

bool keeps_the_rules(const PracticeRecord& record) {
    if (record.new_per_day < 0 || record.new_per_day > max_new_per_day)
        return false;
    for (const auto& [spanish, card] : record.cards) {
        if (!is_valid_utf8(spanish) || (!card.spanish_to_english && !card.english_to_spanish))
            return false;
        for (const auto* memory : {&card.spanish_to_english, &card.english_to_spanish})
            if (*memory && !keeps_the_rules(**memory))
                return false;
    }
    for (const ReviewLogEntry& entry : record.log)
        if (!is_valid_utf8(entry.spanish) || entry.grade < Grade::again ||
            entry.grade > Grade::easy || entry.elapsed_days < 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = parse_practice(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record)
        return 0;
    if (!keeps_the_rules(*record))
        __builtin_trap();
    const std::string written = format_practice(*record);
    const auto again = parse_practice(written);
    if (!again || *again != *record || format_practice(*again) != written)
        __builtin_trap();
    return 0;
}
