// The "#key:value" lines other flash-card programs put at the top of their plain-text
// exports, such as "#separator:tab" and "#html:true".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace dravelo {

struct RowDirectives {
    std::optional<char> separator; // '\t' or ','
    bool html = false;             // fields are HTML, to be reduced to their text
    std::string_view columns;      // the names of "#columns:", as written; empty when none
    std::size_t rows_start = 0;    // byte offset of the first line after the directives
    std::size_t rows_first_line = 1;
};

// The directives of the lines that open `text`, blank lines among them; a key it does
// not know, or a value it does not know for a key it knows, is passed over.
RowDirectives read_directives(std::string_view text);

} // namespace dravelo
