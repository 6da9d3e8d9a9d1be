// Tags, attributes and the things between them that an SVG picture may hold.
#include "platform/svg_xml.h"

#include "platform/svg_values.h"

namespace dravelo {
namespace {

// A name runs until white space, '/', '>' or '=', so it may be empty, which each caller treats as
// malformed.
bool ends_name(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>' || c == '=';
}

std::string_view take_name(std::string_view& text) {
    std::size_t end = 0;
    while (end < text.size() && !ends_name(text[end]))
        ++end;
    const std::string_view name = text.substr(0, end);
    text.remove_prefix(end);
    return name;
}

// Skips past `terminator`; false when it never comes.
bool skip_past(std::string_view& text, std::string_view terminator) {
    const std::size_t found = text.find(terminator);
    if (found == std::string_view::npos)
        return false;
    text.remove_prefix(found + terminator.size());
    return true;
}

bool take_char(std::string_view& text, char c) {
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// What ends the comment, processing instruction or declaration that follows a '<',
// or nothing when a tag follows.
std::string_view markup_end(std::string_view text) {
    if (text.starts_with("!--"))
        return "-->";
    if (text.starts_with("![CDATA["))
        return "]]>";
    if (text.starts_with("?"))
        return "?>";
    if (text.starts_with("!"))
        return ">";
    return {};
}

// The rest of a start tag after its name, up to and including '>' or "/>".
bool take_attributes(std::string_view& text, XmlTag& tag) {
    while (true) {
        skip_spaces(text);
        // This ends the tag. If the text runs out instead, an empty name is read below and the tag
        // fails.
        if (take_char(text, '>'))
            return true;
        if (text.starts_with("/>")) {
            text.remove_prefix(2);
            tag.self_closing = true;
            return true;
        }
        XmlAttribute attribute{take_name(text), {}};
        skip_spaces(text);
        // Each attribute needs '=' and a quoted value, so a bare attribute as in "<svg a>" makes
        // the whole scan fail.
        if (attribute.name.empty() || !take_char(text, '='))
            return false;
        skip_spaces(text);
        if (text.empty() || (text.front() != '"' && text.front() != '\''))
            return false;
        const char quote = text.front();
        // The value ends at the next quote of the same kind, so the other kind of quote may appear
        // inside it.
        const std::size_t end = text.find(quote, 1);
        if (end == std::string_view::npos)
            return false;
        attribute.value = text.substr(1, end - 1);
        text.remove_prefix(end + 1);
        tag.attributes.push_back(attribute);
    }
}

} // namespace

// Text between tags is ignored. Tags come out flat in document order, with closing ones only
// marked; nesting is not checked here. A '<' followed by white space fails, since no name follows
// it.
std::optional<std::vector<XmlTag>> scan_xml_tags(std::string_view text) {
    std::vector<XmlTag> tags;
    while (skip_past(text, "<")) {
        if (const std::string_view end = markup_end(text); !end.empty()) {
            // An unterminated comment, CDATA section or declaration fails the whole scan.
            if (!skip_past(text, end))
                return std::nullopt;
            continue;
        }
        XmlTag tag;
        tag.closing = take_char(text, '/');
        tag.name = take_name(text);
        if (tag.name.empty())
            return std::nullopt;
        // A closing tag may have white space before its '>' but no attributes.
        if (tag.closing) {
            skip_spaces(text);
            if (!take_char(text, '>'))
                return std::nullopt;
        } else if (!take_attributes(text, tag)) {
            return std::nullopt;
        }
        tags.push_back(std::move(tag));
    }
    return tags;
}

// When a name is repeated, the first value is returned.
std::optional<std::string_view> attribute(const XmlTag& tag, std::string_view name) {
    for (const XmlAttribute& attribute : tag.attributes)
        if (attribute.name == name)
            return attribute.value;
    return std::nullopt;
}

} // namespace dravelo
