// Walks the tags, carrying styles and transforms down through <svg> and <g> to each shape.
#include "platform/svg_document.h"

#include <algorithm>

#include "platform/svg_style.h"
#include "platform/svg_values.h"

namespace dravelo {
namespace {

// A numeric attribute; absent gives zero.
std::optional<double> read_coordinate(const XmlTag& tag, std::string_view name) {
    const std::optional<std::string_view> text = attribute(tag, name);
    return text ? parse_number(*text) : 0.0;
}

// A numeric attribute that may not be below zero; absent gives zero.
std::optional<double> read_length(const XmlTag& tag, std::string_view name) {
    const std::optional<double> value = read_coordinate(tag, name);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

// The view box, or the width and height as one when there is none.
std::optional<ViewBox> read_view_box(const XmlTag& svg) {
    if (const std::optional<std::string_view> text = attribute(svg, "viewBox")) {
        const std::optional<std::vector<double>> n = parse_number_list(*text);
        if (!n || n->size() != 4 || (*n)[2] <= 0 || (*n)[3] <= 0)
            return std::nullopt;
        return ViewBox{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
    }
    const std::optional<double> width = read_length(svg, "width");
    const std::optional<double> height = read_length(svg, "height");
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return ViewBox{0, 0, *width, *height};
}

std::optional<PathData> rect_outline(const XmlTag& rect) {
    const std::optional<double> x = read_coordinate(rect, "x");
    const std::optional<double> y = read_coordinate(rect, "y");
    const std::optional<double> width = read_length(rect, "width");
    const std::optional<double> height = read_length(rect, "height");
    const std::optional<double> rx = read_length(rect, "rx");
    const std::optional<double> ry = read_length(rect, "ry");
    if (!x || !y || !width || !height || !rx || !ry)
        return std::nullopt;
    if (*width == 0 || *height == 0)
        return PathData{};
    // A radius left out takes the other's value.
    const bool has_rx = attribute(rect, "rx").has_value();
    const bool has_ry = attribute(rect, "ry").has_value();
    const double radius_x = std::min(has_rx ? *rx : *ry, *width / 2);
    const double radius_y = std::min(has_ry ? *ry : *rx, *height / 2);
    return rectangle_path(*x, *y, *width, *height, radius_x, radius_y);
}

std::optional<PathData> shape_outline(const XmlTag& tag) {
    if (tag.name == "rect")
        return rect_outline(tag);
    const std::optional<std::string_view> data = attribute(tag, "d");
    return data ? parse_path_data(*data) : PathData{};
}

// An element whose end tag is still to come.
struct OpenElement {
    std::string_view name;
    SvgStyle style;
    Affine transform;
    bool draws_content = false; // false for shapes and for elements we do not draw
};

// A <g>, <path> or <rect> inside a drawn element: false when it cannot be drawn as written.
bool read_drawn_element(const XmlTag& tag, OpenElement& element, SvgDocument& document) {
    if (!read_style(tag, element.style))
        return false;
    if (const std::optional<std::string_view> text = attribute(tag, "transform")) {
        const std::optional<Affine> own = parse_transform(*text);
        if (!own)
            return false;
        element.transform = multiply(element.transform, *own);
    }
    element.draws_content = tag.name == "g";
    if (tag.name == "g")
        return true;
    std::optional<PathData> outline = shape_outline(tag);
    if (!outline)
        return false;
    if (!outline->empty())
        document.shapes.push_back({std::move(*outline), element.transform, element.style});
    return true;
}

} // namespace

std::optional<SvgDocument> read_svg_document(std::string_view text) {
    const std::optional<std::vector<XmlTag>> tags = scan_xml_tags(text);
    if (!tags)
        return std::nullopt;
    SvgDocument document;
    bool has_root = false;
    std::vector<OpenElement> open;
    for (const XmlTag& tag : *tags) {
        if (tag.closing) {
            if (open.empty() || open.back().name != tag.name)
                return std::nullopt;
            open.pop_back();
            continue;
        }
        OpenElement element{tag.name, {}, {}, false};
        if (open.empty()) {
            // One root, and it is the picture.
            if (has_root || tag.name != "svg")
                return std::nullopt;
            has_root = true;
            const std::optional<ViewBox> view_box = read_view_box(tag);
            if (!view_box || !read_style(tag, element.style))
                return std::nullopt;
            document.view_box = *view_box;
            element.draws_content = true;
        } else if (open.back().draws_content) {
            element.style = open.back().style;
            element.transform = open.back().transform;
            // A nested picture would need a viewport of its own.
            if (tag.name == "svg")
                return std::nullopt;
            const bool drawn = tag.name == "g" || tag.name == "path" || tag.name == "rect";
            if (drawn && !read_drawn_element(tag, element, document))
                return std::nullopt;
        }
        if (!tag.self_closing)
            open.push_back(element);
    }
    if (!has_root || !open.empty())
        return std::nullopt;
    return document;
}

} // namespace dravelo
