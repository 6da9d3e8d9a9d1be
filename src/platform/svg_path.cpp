// Path data into absolute steps, resolving relative coordinates and reflected controls.
#include "platform/svg_path.h"

#include "platform/svg_values.h"

namespace dravelo {
namespace {

PathStep move_to(Point end) {
    return {PathStep::Kind::move, {}, {}, end};
}
PathStep line_to(Point end) {
    return {PathStep::Kind::line, {}, {}, end};
}
PathStep cubic_to(Point control1, Point control2, Point end) {
    return {PathStep::Kind::cubic, control1, control2, end};
}
PathStep close_path() {
    return {PathStep::Kind::close, {}, {}, {}};
}

Point plus(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

// The point a fraction `t` of the way from a to b.
Point between(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}

char to_upper(char c) {
    return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// An argument of a command, after the separator that may come before it.
std::optional<double> take_argument(std::string_view& text) {
    skip_separator(text);
    return take_number(text);
}

std::optional<Point> take_point(std::string_view& text, Point origin) {
    const std::optional<double> x = take_argument(text);
    const std::optional<double> y = x ? take_argument(text) : std::nullopt;
    if (!y)
        return std::nullopt;
    return plus(origin, {*x, *y});
}

// A cubic curve's arguments; the first control point is read too unless given.
std::optional<PathStep> take_cubic(std::string_view& text, Point origin,
                                   std::optional<Point> control1) {
    if (!control1)
        control1 = take_point(text, origin);
    const std::optional<Point> control2 = control1 ? take_point(text, origin) : std::nullopt;
    const std::optional<Point> end = control2 ? take_point(text, origin) : std::nullopt;
    if (!end)
        return std::nullopt;
    return cubic_to(*control1, *control2, *end);
}

// The cubic with controls two thirds of the way to the quadratic's control is the same curve.
std::optional<PathStep> take_quadratic(std::string_view& text, Point origin, Point start) {
    const std::optional<Point> control = take_point(text, origin);
    const std::optional<Point> end = control ? take_point(text, origin) : std::nullopt;
    if (!end)
        return std::nullopt;
    return cubic_to(between(start, *control, 2.0 / 3.0), between(*end, *control, 2.0 / 3.0), *end);
}

// Where the reading of one path stands between commands.
struct PathReader {
    PathData steps;
    Point current;
    Point subpath_start;
    // The second control point of the curve just read by C or S, which S reflects.
    std::optional<Point> last_cubic_control;
};

// Reads one argument group of `command`; false on malformed arguments or an unknown command.
bool read_group(char command, std::string_view& text, PathReader& reader) {
    const char kind = to_upper(command);
    const Point origin = is_lower(command) ? reader.current : Point{};
    std::optional<PathStep> step;
    switch (kind) {
    case 'M':
        if (const std::optional<Point> end = take_point(text, origin))
            step = move_to(*end);
        break;
    case 'L':
        if (const std::optional<Point> end = take_point(text, origin))
            step = line_to(*end);
        break;
    case 'H':
        if (const std::optional<double> x = take_argument(text))
            step = line_to({origin.x + *x, reader.current.y});
        break;
    case 'V':
        if (const std::optional<double> y = take_argument(text))
            step = line_to({reader.current.x, origin.y + *y});
        break;
    case 'C':
        step = take_cubic(text, origin, std::nullopt);
        break;
    case 'S':
        step = take_cubic(text, origin,
                          reader.last_cubic_control
                              ? between(*reader.last_cubic_control, reader.current, 2.0)
                              : reader.current);
        break;
    case 'Q':
        step = take_quadratic(text, origin, reader.current);
        break;
    case 'Z':
        step = close_path();
        break;
    }
    if (!step)
        return false;
    reader.steps.push_back(*step);
    reader.last_cubic_control =
        kind == 'C' || kind == 'S' ? std::optional<Point>(step->control2) : std::nullopt;
    if (kind == 'M')
        reader.subpath_start = step->end;
    reader.current = kind == 'Z' ? reader.subpath_start : step->end;
    return true;
}

} // namespace

std::optional<PathData> parse_path_data(std::string_view text) {
    PathReader reader;
    char command = 0;
    skip_spaces(text);
    while (!text.empty()) {
        if (is_letter(text.front())) {
            command = text.front();
            text.remove_prefix(1);
            skip_spaces(text);
        } else if (command == 0 || to_upper(command) == 'Z') {
            return std::nullopt; // numbers with no command to take them
        }
        if (reader.steps.empty() && to_upper(command) != 'M')
            return std::nullopt;
        if (!read_group(command, text, reader))
            return std::nullopt;
        // Coordinates repeated after a move are lines.
        if (to_upper(command) == 'M')
            command = is_lower(command) ? 'l' : 'L';
        skip_spaces(text);
    }
    return reader.steps;
}

PathData rectangle_path(double x, double y, double width, double height, double rx, double ry) {
    const double right = x + width;
    const double bottom = y + height;
    if (rx <= 0 || ry <= 0)
        return {move_to({x, y}), line_to({right, y}), line_to({right, bottom}),
                line_to({x, bottom}), close_path()};

    // Quarter ellipses as cubic curves, off the true ones by under 0.03 % of the radius.
    constexpr double k = 0.5522847498307936;
    const double kx = rx * k;
    const double ky = ry * k;
    return {move_to({x + rx, y}),
            line_to({right - rx, y}),
            cubic_to({right - rx + kx, y}, {right, y + ry - ky}, {right, y + ry}),
            line_to({right, bottom - ry}),
            cubic_to({right, bottom - ry + ky}, {right - rx + kx, bottom}, {right - rx, bottom}),
            line_to({x + rx, bottom}),
            cubic_to({x + rx - kx, bottom}, {x, bottom - ry + ky}, {x, bottom - ry}),
            line_to({x, y + ry}),
            cubic_to({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y}),
            close_path()};
}

} // namespace dravelo
