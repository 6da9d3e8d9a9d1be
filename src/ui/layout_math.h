// Layout arithmetic of the screens: numbers in, numbers out.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace dravelo {

struct Size2 {
    float width, height;
};

// Normal layout, wide arrangement: the search field and the progress bar beside it.
float search_width(float available_width);   // min(0.45 W, 260)
float progress_width(float available_width); // W − search width − 12

// The card area: min(width, max_width) × max(height − below, 120).
Size2 card_area(float available_width, float available_height, float max_width, float below);

// The navigation row: width of each of the three buttons, and the gap before them that centres
// them.
float navigation_button_width(float available_width, float max_row_width, float gap);
float navigation_lead_space(float available_width, float max_row_width);
bool navigation_shows_text(float button_width); // at least 120 wide

// The options panel's scroll area: available height − 90, at least 80.
float side_scroll_height(float available_height);

// (index + 1) / count in 32-bit float; 0 for an empty selection.
float progress_fraction(std::size_t index, std::size_t count);
// "12%": the fraction × 100 without decimals, ties to even.
std::string progress_text(float fraction);

// The card's opacity: (now − changed_at) / 0.18 limited to 0..1; negative when not finite.
float fade_opacity(double now, double changed_at);

// The nearest of minimum, minimum + step, … within minimum..maximum; a value that
// is not finite goes to the end it points at (NaN to the minimum).
float snap_to_step(float value, float minimum, float maximum, float step);

// The interval slider's value: the nearest of 5, 10, …, 60.
float snap_interval(float seconds);

// How many of a row's optional parts must be left out, taken in the order they give
// way, for the rest to fit `available`: `fixed` is the width of what always stays and
// `parts` the widths of the others, first to give way first.
std::size_t parts_left_out(float fixed, std::span<const float> parts, float available);

// "12/587".
std::string position_text(std::size_t index, std::size_t count);

} // namespace dravelo
