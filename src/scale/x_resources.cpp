// Resource lines as xrdb writes them: "name:\tvalue", comments starting with '!'.
#include "scale/x_resources.h"

namespace dravelo {
namespace {

// Strips spaces and tabs from both ends, so " \t96 " gives "96"; an empty or all-blank text gives
// an empty view, and once a non-blank exists the last one cannot be missing.
std::string_view without_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

// Every line is read to the end instead of stopping at the first match, which is how a later line
// for the same name replaces an earlier one.
std::optional<std::string_view> resource_value(std::string_view resources, std::string_view name) {
    std::optional<std::string_view> found;
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        // A last line without a newline is still read; after a final newline the rest is empty and
        // the loop ends.
        resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
        const auto colon = line.find(':');
        // The name ends at the first colon, so a value may itself hold colons; lines with no
        // colon, and comments such as "!Xft.dpi: 96" (whose name keeps its '!'), never match.
        if (colon != std::string_view::npos && without_blanks(line.substr(0, colon)) == name)
            found = without_blanks(line.substr(colon + 1));
    }
    return found;
}

} // namespace dravelo
