// The order of the scale's sources and what each must look like to count.
#include "scale/desktop_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "scale/x_resources.h"

namespace dravelo {
namespace {

// The whole text as a number above 0; "2x", "inf", "-1" and "" are no scale.
template <class Number> std::optional<double> positive(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value)) ||
        !(value > 0))
        return std::nullopt;
    return static_cast<double>(value);
}

// Xft's unit: the dots per inch at which a desktop draws at its natural size.
constexpr double natural_dpi = 96;

std::optional<double> from_xft_dpi(std::string_view resources) {
    const auto dpi = resource_value(resources, "Xft.dpi");
    if (!dpi)
        return std::nullopt;
    const auto value = positive<double>(*dpi);
    return value ? std::optional(*value / natural_dpi) : std::nullopt;
}

} // namespace

float choose_desktop_scale(const ScaleSources& sources) {
    std::optional<double> scale = positive<double>(sources.dravelo_scale);
    if (!scale)
        scale = positive<int>(sources.gdk_scale);
    if (!scale)
        scale = from_xft_dpi(sources.x_resources);
    return std::clamp(static_cast<float>(scale.value_or(1.0)), min_desktop_scale,
                      max_desktop_scale);
}

} // namespace dravelo
