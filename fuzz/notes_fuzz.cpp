// Any bytes as comments.json: whatever the reader accepts is valid UTF-8 and the
// writer writes it back so that the reader gives the same notes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "notes/notes_store.h"
#include "text/unicode.h"

using namespace dravelo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto notes = parse_notes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!notes)
        return 0;
    for (const auto& [key, note] : *notes)
        if (!is_valid_utf8(key) || !is_valid_utf8(note))
            __builtin_trap();
    const std::string written = format_notes(*notes);
    const auto again = parse_notes(written);
    if (!again || *again != *notes || format_notes(*again) != written)
        __builtin_trap();
    return 0;
}
