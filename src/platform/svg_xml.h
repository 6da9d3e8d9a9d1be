// A small, tolerant reader of the tags of an XML document: enough for SVG pictures.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace dravelo {

struct XmlAttribute {
    std::string_view name;
    std::string_view value; // as written: entities are not decoded
};

struct XmlTag {
    std::string_view name;
    std::vector<XmlAttribute> attributes;
    bool closing = false;      // </name>
    bool self_closing = false; // <name ... />
};

// The document's tags in order, views into `text`. Text between tags, comments,
// processing instructions and declarations are skipped. Nothing is returned when a
// tag, comment or quoted value is left unfinished or an attribute has no quoted value.
std::optional<std::vector<XmlTag>> scan_xml_tags(std::string_view text);

// The value of the named attribute, if the tag has it.
std::optional<std::string_view> attribute(const XmlTag& tag, std::string_view name);

} // namespace dravelo
