// Presentation attributes and transforms as our pictures write them.
#include "platform/svg_style.h"

#include <algorithm>

#include "platform/svg_values.h"

namespace dravelo {
namespace {

// Gives -1 for any character that is not a hex digit, which parse_colour treats as a bad colour.
int hex_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rgb" or "#rrggbb".
std::optional<Rgb> parse_colour(std::string_view text) {
    // Only these two lengths pass, so "#rgba", "#rrggbbaa" and untrimmed text fail here;
    // read_paint trims before calling.
    if (text.size() != 4 && text.size() != 7)
        return std::nullopt;
    if (text.front() != '#')
        return std::nullopt;
    const bool short_form = text.size() == 4;
    float channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // In the short form each digit serves as both high and low nibble: "#f80" gives 0xff, 0x88
        // and 0x00, so green becomes 136/255.
        const int high = hex_value(text[short_form ? 1 + i : 1 + 2 * i]);
        const int low = hex_value(text[short_form ? 1 + i : 2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

// A fill or stroke: "none" or a colour; false for anything else.
bool read_paint(std::string_view text, std::optional<Rgb>& paint) {
    text = trim_spaces(text);
    // "none" empties the paint, which turns off a colour the element would otherwise inherit.
    if (text == "none") {
        paint.reset();
        return true;
    }
    // A bad colour also empties the paint, but read_style then returns false for the whole tag.
    paint = parse_colour(text);
    return paint.has_value();
}

bool read_opacity(std::string_view text, float& opacity) {
    const std::optional<double> value = parse_number(text);
    if (!value)
        return false;
    // Out-of-range opacities are clamped rather than refused: "1.5" becomes 1 and "-0.2" becomes
    // 0.
    opacity = static_cast<float>(std::clamp(*value, 0.0, 1.0));
    return true;
}

bool read_stroke_width(std::string_view text, double& width) {
    const std::optional<double> value = parse_number(text);
    // A negative width makes the tag unreadable. Zero is kept, and the rasteriser then draws no
    // stroke because the half width is not above zero.
    if (!value || *value < 0)
        return false;
    width = *value;
    return true;
}

bool read_line_cap(std::string_view text, LineCap& cap) {
    text = trim_spaces(text);
    if (text == "butt")
        cap = LineCap::butt;
    else if (text == "round")
        cap = LineCap::round;
    else
        return false;
    return true;
}

// One item of a transform list, "name(arguments)".
std::optional<Affine> transform_item(std::string_view name, const std::vector<double>& n) {
    // With one argument, translate moves along x only and scale scales both axes alike, so
    // scale(2) equals scale(2, 2).
    if (name == "translate" && (n.size() == 1 || n.size() == 2))
        return translation(n[0], n.size() == 2 ? n[1] : 0);
    if (name == "scale" && (n.size() == 1 || n.size() == 2))
        return scaling(n[0], n.size() == 2 ? n[1] : n[0]);
    if (name == "matrix" && n.size() == 6)
        return Affine{n[0], n[1], n[2], n[3], n[4], n[5]};
    return std::nullopt;
}

} // namespace

bool read_style(const XmlTag& tag, SvgStyle& style) {
    for (const XmlAttribute& a : tag.attributes) {
        // Attributes are applied in their written order, so a repeated one ends with its last
        // value. Names not listed here keep readable true and are ignored.
        bool readable = true;
        if (a.name == "fill")
            readable = read_paint(a.value, style.fill);
        else if (a.name == "fill-opacity")
            readable = read_opacity(a.value, style.fill_opacity);
        else if (a.name == "stroke")
            readable = read_paint(a.value, style.stroke);
        else if (a.name == "stroke-opacity")
            readable = read_opacity(a.value, style.stroke_opacity);
        else if (a.name == "stroke-width")
            readable = read_stroke_width(a.value, style.stroke_width);
        else if (a.name == "stroke-linecap")
            readable = read_line_cap(a.value, style.line_cap);
        // The first bad value stops reading, and attributes of this tag read before it have
        // already been written into style.
        if (!readable)
            return false;
    }
    return true;
}

std::optional<Affine> parse_transform(std::string_view text) {
    Affine transform;
    skip_spaces(text);
    while (!text.empty()) {
        // The first '(' and the first ')' of the remaining text bound one item, so an item's
        // arguments can never contain a parenthesis.
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            return std::nullopt;
        const std::optional<std::vector<double>> arguments =
            parse_number_list(text.substr(open + 1, close - open - 1));
        const std::optional<Affine> item =
            arguments ? transform_item(trim_spaces(text.substr(0, open)), *arguments)
                      : std::nullopt;
        if (!item)
            return std::nullopt;
        // The list so far is the outer transform and the new item the inner one, so the last item
        // acts first: "translate(10) scale(2)" takes x = 1 to 2, then to 12.
        transform = multiply(transform, *item);
        text.remove_prefix(close + 1);
        // Items may be separated by white space with at most one comma; empty text leaves the
        // identity transform.
        skip_separator(text);
    }
    return transform;
}

} // namespace dravelo
