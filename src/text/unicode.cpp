// Unicode helpers built on utf8proc's character database.
#include "text/unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace dravelo {
namespace {

// Continuation bytes have the form 10xxxxxx. For example, 0xA9 & 0xC0 is 0x80.
bool is_continuation_byte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

// The caller must have at < text.size(). An ill-formed sequence gives {-1, 1}, so every caller
// steps past one byte.
DecodedCharacter decode_character(std::string_view text, std::size_t at) {
    // ASCII without the library's call: most of the text the program reads.
    if (static_cast<unsigned char>(text[at]) < 0x80)
        return {static_cast<unsigned char>(text[at]), 1};
    utf8proc_int32_t code_point = -1;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + at;
    const utf8proc_ssize_t length =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &code_point);
    if (length <= 0)
        return {-1, 1};
    return {code_point, static_cast<std::size_t>(length)};
}

void append_utf8(std::string& out, char32_t code_point) {
    // Four bytes hold any UTF-8 encoding.
    utf8proc_uint8_t buffer[4];
    const utf8proc_ssize_t length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(code_point), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter d = decode_character(text, at);
        if (d.code_point < 0)
            return false;
        at += d.length;
    }
    return true;
}

bool is_white_space(char32_t code_point) {
    // 0x09 to 0x0D are tab through carriage return, and 0x85 is the next-line control. Code points
    // past U+10FFFF return before the library lookup.
    if ((code_point >= 0x09 && code_point <= 0x0D) || code_point == 0x85)
        return true;
    if (code_point < 0x80)
        return code_point == 0x20;
    if (code_point > 0x10FFFF)
        return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(code_point))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return false;
    }
}

std::string_view trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const DecodedCharacter d = decode_character(text, begin);
        if (d.code_point < 0 || !is_white_space(static_cast<char32_t>(d.code_point)))
            break;
        begin += d.length;
    }
    // Walk back by whole characters, so that a long text costs only its ends; bytes
    // that do not decode as one character ending where the walk stands are no white
    // space, as they are not on the way forward.
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        // At most three continuation bytes are stepped over. For example, with "a" followed by C2
        // A0 and end at 3, start falls back to 1, U+00A0 decodes with length 2 to reach 3, and end
        // becomes 1.
        while (start > begin && end - start < 4 && is_continuation_byte(text[start]))
            --start;
        const DecodedCharacter d = decode_character(text, start);
        // A decode that ends short of end means the bytes under the walk are not one character, so
        // trimming stops there.
        if (d.code_point < 0 || start + d.length != end ||
            !is_white_space(static_cast<char32_t>(d.code_point)))
            break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string to_lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter d = decode_character(text, at);
        if (d.code_point < 0) {
            // An ill-formed byte is copied alone, because its length is 1.
            out += text[at];
        } else if (d.code_point == 0x130) {
            // The one unconditional lower-case mapping to two characters: İ → i + combining dot.
            out += "i\xCC\x87";
        } else {
            append_utf8(out, static_cast<char32_t>(utf8proc_tolower(d.code_point)));
        }
        at += d.length;
    }
    return out;
}

std::string without_marks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter d = decode_character(text, at);
        // The buffer holds eight parts. The library reports the count needed even when that is
        // larger, so a count over 8 keeps the original bytes, as does an error. For example, ñ
        // decomposes to n plus a combining tilde, the tilde is stripped, and count is 1.
        utf8proc_int32_t parts[8];
        utf8proc_int32_t boundary = UTF8PROC_BOUNDCLASS_START;
        const utf8proc_ssize_t count =
            d.code_point < 0 ? -1
                             : utf8proc_decompose_char(d.code_point, parts, 8,
                                                       static_cast<utf8proc_option_t>(
                                                           UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK),
                                                       &boundary);
        if (count < 0 || count > 8)
            out.append(text, at, d.length);
        else
            for (utf8proc_ssize_t i = 0; i < count; ++i)
                append_utf8(out, static_cast<char32_t>(parts[i]));
        at += d.length;
    }
    return out;
}

std::string to_composed(std::string_view text) {
    // Validating first means utf8proc_map can then fail only on allocation.
    const std::string valid = to_valid_utf8(text);
    // Plain ASCII is composed already: no need for utf8proc's two passes and its copy.
    if (std::all_of(valid.begin(), valid.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return valid;
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                     static_cast<utf8proc_ssize_t>(valid.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // The text is valid by now, so only memory can fail.
    if (length < 0)
        throw std::bad_alloc();
    std::string out(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
    // utf8proc_map allocates its result with malloc, so it is freed once copied.
    std::free(composed);
    return out;
}

std::size_t count_code_points(std::string_view text) {
    std::size_t count = 0;
    // Each ill-formed byte counts as one code point.
    for (std::size_t at = 0; at < text.size(); at += decode_character(text, at).length)
        ++count;
    return count;
}

std::string_view first_code_points(std::string_view text, std::size_t limit) {
    std::size_t at = 0;
    // A limit of 0 gives an empty view. The cut always falls between decoded characters.
    for (std::size_t taken = 0; taken < limit && at < text.size(); ++taken)
        at += decode_character(text, at).length;
    return text.substr(0, at);
}

std::string to_valid_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const DecodedCharacter d = decode_character(bytes, at);
        if (d.code_point < 0) {
            out += "\xEF\xBF\xBD";
            // Skip the rest of a broken sequence so one fault gives one replacement.
            at += 1;
            while (at < bytes.size() && is_continuation_byte(bytes[at]))
                ++at;
        } else {
            out.append(bytes.substr(at, d.length));
            at += d.length;
        }
    }
    return out;
}

} // namespace dravelo
