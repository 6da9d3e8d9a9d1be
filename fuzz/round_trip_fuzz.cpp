// Values the program can hold, made from the fuzz bytes, written and read back:
// the reader must give exactly what the writer was given.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "notes/notes_store.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool())
        check_settings(in);
    else
        check_notes(in);
    return 0;
}
