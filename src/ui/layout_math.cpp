// Kept free of the toolkit, so every width and threshold is tested as plain numbers.
#include "ui/layout_math.h"

#include <algorithm>
#include <cmath>

#include "app/dravelo_app.h"
#include "settings/settings.h"

namespace dravelo {

// Example: W = 1000 gives min(450, 260) = 260 and a progress width of 1000 − 260 − 12 = 728; W =
// 400 gives 180 and 208.
float search_width(float available_width) {
    return std::min(0.45f * available_width, 260.0f);
}

float progress_width(float available_width) {
    return available_width - search_width(available_width) - 12;
}

Size2 card_area(float available_width, float available_height, float max_width, float below) {
    // The height never falls below 120, even when `below` is larger than the available height.
    return {std::min(available_width, max_width), std::max(available_height - below, 120.0f)};
}

float navigation_button_width(float available_width, float max_row_width, float gap) {
    // Example: 900 available, row at most 600, gap 12: each button is (600 − 24) / 3 = 192, and
    // the lead space is (900 − 600) / 2 = 150.
    return (std::min(available_width, max_row_width) - 2 * gap) / 3;
}

float navigation_lead_space(float available_width, float max_row_width) {
    return std::max(0.0f, (available_width - std::min(available_width, max_row_width)) / 2);
}

bool navigation_shows_text(float button_width) {
    return button_width >= 120;
}

float side_scroll_height(float available_height) {
    return std::max(available_height - 90, 80.0f);
}

float progress_fraction(std::size_t index, std::size_t count) {
    if (count == 0)
        return 0;
    // The index is zero-based, so the last card gives exactly 1.
    return static_cast<float>(index + 1) / static_cast<float>(count);
}

std::string progress_text(float fraction) {
    // The product stays a 32-bit float; nearbyint rounds its exact value half to even.
    const float percent = std::nearbyint(fraction * 100.0f);
    return std::to_string(static_cast<long long>(percent)) + "%";
}

float fade_opacity(double now, double changed_at) {
    const double t = (now - changed_at) / card_fade_seconds;
    // An infinite or NaN time gives a non-finite t and the −1 marker; a change in the future gives
    // a negative t, which is clamped to 0.
    if (!std::isfinite(t))
        return -1;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

float snap_to_step(float value, float minimum, float maximum, float step) {
    if (!std::isfinite(value))
        return value > 0 ? maximum : minimum;
    // Example: 27 between 5 and 60 in steps of 5: (27 − 5) / 5 = 4.4 rounds to 4, giving 25.
    return std::clamp(minimum + std::round((value - minimum) / step) * step, minimum, maximum);
}

float snap_interval(float seconds) {
    return snap_to_step(seconds, min_interval, max_interval, interval_step);
}

std::size_t parts_left_out(float fixed, std::span<const float> parts, float available) {
    float total = fixed;
    for (const float part : parts)
        total += part;
    std::size_t left_out = 0;
    // Parts are dropped from the front. Example: fixed 100, parts {50, 40}, available 160: the
    // total of 190 drops 50 to reach 140, so the result is 1.
    while (left_out < parts.size() && total > available)
        total -= parts[left_out++];
    return left_out;
}

std::string position_text(std::size_t index, std::size_t count) {
    // One-based: index 11 of 587 reads "12/587".
    return std::to_string(index + 1) + "/" + std::to_string(count);
}

} // namespace dravelo
