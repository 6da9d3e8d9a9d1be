// A flat scan rather than an HTML parser: a field holds a few inline tags and line
// breaks, and a parser's repairs (implied elements, moved text) would change what
// the learner wrote.
#include "phrases/html_text.h"

#include <array>
#include <cstdint>
#include <optional>

#include "text/unicode.h"

namespace dravelo {
namespace {

struct NamedCharacter {
    std::string_view name;
    char32_t code_point;
};

// The markup's own characters, Spanish letters and punctuation, and the typographic
// quotes and dashes rich-text editors put in.
constexpr std::array<NamedCharacter, 33> named_characters{{
    {"amp", U'&'},        {"lt", U'<'},         {"gt", U'>'},         {"quot", U'"'},
    {"apos", U'\''},      {"nbsp", U' '},       {"aacute", U'á'},     {"eacute", U'é'},
    {"iacute", U'í'},     {"oacute", U'ó'},     {"uacute", U'ú'},     {"uuml", U'ü'},
    {"ntilde", U'ñ'},     {"Aacute", U'Á'},     {"Eacute", U'É'},     {"Iacute", U'Í'},
    {"Oacute", U'Ó'},     {"Uacute", U'Ú'},     {"Uuml", U'Ü'},       {"Ntilde", U'Ñ'},
    {"iquest", U'¿'},     {"iexcl", U'¡'},      {"laquo", U'«'},      {"raquo", U'»'},
    {"ordf", U'ª'},       {"ordm", U'º'},       {"hellip", U'…'},     {"mdash", U'—'},
    {"ndash", U'–'},      {"lsquo", U'\u2018'}, {"rsquo", U'\u2019'}, {"ldquo", U'\u201C'},
    {"rdquo", U'\u201D'},
}};

constexpr std::size_t longest_name = 6;

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_html_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::optional<int> hex_digit(char c) {
    if (is_ascii_digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

struct Reference {
    char32_t code_point;
    std::size_t length; // bytes from the "&" to the ";" included
};

// "&#233;" or "&#xE9;", up to a value past Unicode's last code point.
std::optional<Reference> numeric_reference(std::string_view text) {
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    std::size_t at = hex ? 3 : 2;
    const std::size_t first_digit = at;
    std::uint32_t value = 0;
    for (; at < text.size() && at - first_digit < 8; ++at) {
        const std::optional<int> digit = hex ? hex_digit(text[at]) : std::optional<int>{};
        if (hex && !digit)
            break;
        if (!hex && !is_ascii_digit(text[at]))
            break;
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(hex ? *digit : text[at] - '0');
    }
    if (at == first_digit || at >= text.size() || text[at] != ';')
        return std::nullopt;
    const bool valid = value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    if (!valid)
        return std::nullopt;
    return Reference{value, at + 1};
}

// The reference `text` starts with ("&..."), if it is one this reads.
std::optional<Reference> character_reference(std::string_view text) {
    if (text.size() > 1 && text[1] == '#')
        return numeric_reference(text);
    // Looked for among the few bytes a name takes, so that a text of many "&" stays linear.
    const std::size_t semicolon = text.substr(0, longest_name + 2).find(';');
    if (semicolon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = text.substr(1, semicolon - 1);
    for (const NamedCharacter& named : named_characters)
        if (named.name == name)
            return Reference{named.code_point, semicolon + 1};
    return std::nullopt;
}

// What a tag that starts at `text`'s "<" does to the lines of text.
enum class TagEffect { none, line_break, block_boundary };

TagEffect tag_effect(std::string_view tag) {
    std::size_t at = tag[1] == '/' ? 2 : 1;
    const std::size_t name_start = at;
    while (at < tag.size() && (is_ascii_letter(tag[at]) || is_ascii_digit(tag[at])))
        ++at;
    std::string name(tag.substr(name_start, at - name_start));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (name == "br")
        return TagEffect::line_break;
    if (name == "div" || name == "p")
        return TagEffect::block_boundary;
    return TagEffect::none;
}

bool opens_tag(std::string_view text) {
    if (text.size() < 2)
        return false;
    const char next = text[1];
    return is_ascii_letter(next) || (next == '/' && text.size() > 2 && is_ascii_letter(text[2]));
}

struct TextOut {
    std::string text;
    bool space_pending = false;

    void add(std::string_view piece) {
        if (space_pending && !text.empty() && text.back() != '\n')
            text += ' ';
        space_pending = false;
        text += piece;
    }
    void line_break() {
        text += '\n';
        space_pending = false;
    }
    void block_boundary() {
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        space_pending = false;
    }
};

} // namespace

std::string html_to_text(std::string_view html) {
    TextOut out;
    out.text.reserve(html.size());
    // The next ">" at or after the byte read, kept so that a text of many "<" without
    // one is searched once.
    std::size_t tag_end = html.find('>');
    for (std::size_t at = 0; at < html.size();) {
        const std::string_view rest = html.substr(at);
        const char c = rest[0];
        if (tag_end != std::string_view::npos && tag_end < at)
            tag_end = html.find('>', at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = rest.find("-->", 4);
            at = end == std::string_view::npos ? html.size() : at + end + 3;
        } else if (c == '<' && opens_tag(rest) && tag_end != std::string_view::npos) {
            switch (tag_effect(html.substr(at, tag_end - at))) {
            case TagEffect::line_break: out.line_break(); break;
            case TagEffect::block_boundary: out.block_boundary(); break;
            case TagEffect::none: break;
            }
            at = tag_end + 1;
        } else if (is_html_space(c)) {
            out.space_pending = true;
            ++at;
        } else if (const auto reference = c == '&' ? character_reference(rest) : std::nullopt) {
            std::string character;
            append_utf8(character, reference->code_point);
            out.add(character);
            at += reference->length;
        } else {
            out.add(rest.substr(0, 1));
            ++at;
        }
    }
    return std::string(trim(out.text));
}

} // namespace dravelo
