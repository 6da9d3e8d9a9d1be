// Attribute values as SVG writes them; numbers are read without the C locale getting a say.
#include "platform/svg_values.h"

#include <charconv>
#include <cmath>

namespace dravelo {
namespace {

// Only these four characters count as white space; any other byte stops skipping.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digits_from(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

} // namespace

void skip_spaces(std::string_view& text) {
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
}

std::string_view trim_spaces(std::string_view text) {
    skip_spaces(text);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

// A second comma is left in place, so in "1,,2" the next take_number meets ',' and fails.
void skip_separator(std::string_view& text) {
    skip_spaces(text);
    if (!text.empty() && text.front() == ',') {
        text.remove_prefix(1);
        skip_spaces(text);
    }
}

std::optional<double> take_number(std::string_view& text) {
    // The extent is found by hand: from_chars alone would also take "inf", "nan" and
    // a point without digits, and it does not accept a leading '+'.
    std::size_t at = 0;
    // At most one sign is taken, so "+-1" gives nothing.
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integer_end = digits_from(text, at);
    std::size_t end = integer_end;
    // Digits may stand before or after the point but not be absent from both: "-.5" passes, while
    // "." and "-" give nothing.
    bool has_digits = integer_end > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction_end = digits_from(text, end + 1);
        has_digits = has_digits || fraction_end > end + 1;
        end = fraction_end;
    }
    if (!has_digits)
        return std::nullopt;
    // The exponent is taken only when digits follow it, so in "2em" the number is 2 and "em" is
    // left for the caller, which parse_number then refuses.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponent_end = digits_from(text, exponent);
        if (exponent_end > exponent)
            end = exponent_end;
    }

    // from_chars refuses a leading '+', so it is stepped over. text cannot be empty here, because
    // digits were found.
    const std::size_t sign = text[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + sign, text.data() + end, value);
    // A value outside double range, such as "1e999", gives nothing rather than infinity.
    if (error != std::errc{} || stop != text.data() + end || !std::isfinite(value))
        return std::nullopt;
    // text advances only on success, so a failed read leaves it unchanged.
    text.remove_prefix(end);
    return value;
}

std::optional<double> parse_number(std::string_view text) {
    skip_spaces(text);
    const std::optional<double> value = take_number(text);
    skip_spaces(text);
    if (!value || !text.empty())
        return std::nullopt;
    return value;
}

// Empty or all-space text gives an empty list, and a trailing comma is accepted: "1," gives {1}.
std::optional<std::vector<double>> parse_number_list(std::string_view text) {
    std::vector<double> numbers;
    skip_spaces(text);
    while (!text.empty()) {
        const std::optional<double> value = take_number(text);
        if (!value)
            return std::nullopt;
        numbers.push_back(*value);
        skip_separator(text);
    }
    return numbers;
}

} // namespace dravelo
