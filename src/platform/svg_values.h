// Reading SVG attribute values: white space, numbers and lists of numbers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace dravelo {

void skip_spaces(std::string_view& text);

// The value without the white space around it.
std::string_view trim_spaces(std::string_view text);

// Skips the white space between two numbers of a list, with at most one comma in it.
void skip_separator(std::string_view& text);

// Takes the number at the front of `text`: an optional sign, digits with at most one
// point, an optional exponent. So "-.5" is one number and ".5.5" two. Nothing is taken
// when the front is no number or its value is out of range.
std::optional<double> take_number(std::string_view& text);

// The whole value as one number, white space around it allowed.
std::optional<double> parse_number(std::string_view text);

// The whole value as a list of numbers separated by white space or commas.
std::optional<std::vector<double>> parse_number_list(std::string_view text);

} // namespace dravelo
