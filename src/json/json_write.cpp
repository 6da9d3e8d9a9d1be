// JSON string escaping for the files the program writes.
#include "json/json_write.h"

#include <cstdint>
#include <cstring>

namespace dravelo {
namespace {

bool needs_escape(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
}

// Where the next character that needs an escape is, from `from` on; the text's size
// when there is none. The notes file is written at every keystroke, hundreds of
// kilobytes of text with hardly an escape in it, and looking for one is most of making
// it: eight bytes are looked at at a time, with the usual test for a byte below a
// limit (its high bit survives the subtraction only then; characters beyond ASCII have
// it set already and are masked out).
std::size_t next_escape(std::string_view text, std::size_t from) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    const auto any_byte_below = [](std::uint64_t bytes, std::uint64_t limit) {
        return ((bytes - ones * limit) & ~bytes & highs) != 0;
    };
    std::size_t at = from;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + at, 8);
        if (any_byte_below(bytes, 0x20) || any_byte_below(bytes ^ (ones * '"'), 1) ||
            any_byte_below(bytes ^ (ones * '\\'), 1))
            break;
    }
    for (; at < text.size(); ++at)
        if (needs_escape(text[at]))
            return at;
    return text.size();
}

} // namespace

void append_json_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    // Runs of characters written unchanged are appended whole.
    std::size_t unchanged = 0;
    for (std::size_t at = next_escape(text, 0); at < text.size(); at = next_escape(text, at + 1)) {
        out.append(text, unchanged, at - unchanged);
        unchanged = at + 1;
        const char c = text[at];
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            const auto byte = static_cast<unsigned char>(c);
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    out.append(text, unchanged);
    out += '"';
}

} // namespace dravelo
