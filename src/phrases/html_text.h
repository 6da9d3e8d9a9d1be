// The text of a field that other flash-card programs export as HTML.
#pragma once

#include <string>
#include <string_view>

namespace dravelo {

// The text `html` shows: tags and comments dropped, a line break for each <br> and
// between <div> and <p> blocks, runs of white space as one space (none at the ends of
// a line or of the text), and character references decoded: numeric ones and the named ones a
// Spanish phrase needs (&nbsp; as a plain space). Anything else is kept as written,
// such as an unknown entity or a "<" that opens no tag.
std::string html_to_text(std::string_view html);

} // namespace dravelo
