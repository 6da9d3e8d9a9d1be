// Layout arithmetic of the screens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/layout_math.h"

namespace dravelo {
namespace {

// The cases fit a search of 45% of the width, capped at 260, and a progress bar taking the rest
// less a 12-point gap: 577.7 × 0.45 = 259.965, and 577.7 − 259.965 − 12 = 305.735.
TEST(LayoutMath, SearchAndProgressWidths) {
    struct Case {
        float available, search, progress;
    } cases[] = {
        {1000, 260, 728}, {640, 260, 368}, {577.7f, 259.965f, 305.735f}, {2000, 260, 1728}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(search_width(c.available), c.search) << c.available;
        EXPECT_FLOAT_EQ(progress_width(c.available), c.progress) << c.available;
    }
}

// Width is capped at max_width, and height is what is left less `below`, never under 120: 600 − 96
// = 504, while 150 − 96 = 54 rises to 120.
TEST(LayoutMath, CardAreaNeverTooWideOrTooLow) {
    struct Case {
        float width, height, max_width, below;
        Size2 expected;
    } cases[] = {
        {912, 600, 720, 96, {720, 504}}, {500, 600, 720, 96, {500, 504}},
        {912, 150, 720, 96, {720, 120}}, {1880, 900, 900, 70, {900, 830}},
        {600, 100, 900, 70, {600, 120}},
    };
    for (const Case& c : cases) {
        const Size2 area = card_area(c.width, c.height, c.max_width, c.below);
        EXPECT_EQ(area.width, c.expected.width);
        EXPECT_EQ(area.height, c.expected.height);
    }
}

// Each button is (row − 2 gaps) / 3, with the row capped at max_row, and the lead is half the
// width left over: 912 gives (500 − 24) / 3 and (912 − 500) / 2 = 206. Texts show from 120 points
// a button, so 384 shows them and 383, at 119.67, does not.
TEST(LayoutMath, NavigationRow) {
    struct Case {
        float available, max_row, gap;
        float button, lead;
        bool text;
    } cases[] = {
        {912, 500, 12, 476.0f / 3, 206, true},
        {384, 500, 12, 120, 0, true}, // the smallest row that still shows texts
        {383, 500, 12, 359.0f / 3, 0, false},
        {1880, 520, 14, 164, 680, true},
        {388, 520, 14, 120, 0, true},
        {200, 500, 12, 176.0f / 3, 0, false},
    };
    for (const Case& c : cases) {
        const float width = navigation_button_width(c.available, c.max_row, c.gap);
        EXPECT_FLOAT_EQ(width, c.button) << c.available;
        EXPECT_FLOAT_EQ(navigation_lead_space(c.available, c.max_row), c.lead) << c.available;
        EXPECT_EQ(navigation_shows_text(width), c.text) << c.available;
    }
}

TEST(LayoutMath, SideScrollHeight) {
    // Taking 90 from 700 leaves 610; smaller heights stop at 80 rather than going lower.
    EXPECT_EQ(side_scroll_height(700), 610);
    EXPECT_EQ(side_scroll_height(170), 80);
    EXPECT_EQ(side_scroll_height(100), 80);
}

TEST(LayoutMath, ProgressFractionAndText) {
    struct Case {
        std::size_t index, count;
        const char* text;
    } cases[] = {
        {0, 0, "0%"},   {1, 8, "25%"},  {0, 8, "12%"},  {2, 8, "38%"}, {586, 587, "100%"},
        {0, 587, "0%"}, {0, 200, "0%"}, {0, 1, "100%"}, {4, 8, "62%"}}; // 12.5 and 62.5 round to
                                                                        // even; 37.5 to 38
    for (const Case& c : cases)
        EXPECT_EQ(progress_text(progress_fraction(c.index, c.count)), c.text)
            << c.index << "/" << c.count;
    // The fraction counts the current entry as done, (index + 1) / count: index 1 of 3 gives 2/3,
    // and index 0 of 8 gives 12.5%.
    EXPECT_FLOAT_EQ(progress_fraction(1, 3), 2.0f / 3.0f);
}

TEST(LayoutMath, FadeOpacity) {
    struct Case {
        double now, changed;
        float opacity;
    } cases[] = {{10, 10, 0}, {10.09, 10, 0.5f}, {10.18, 10, 1}, {20, 10, 1}, {5, 10, 0}};
    // Opacity rises linearly from 0 at the change to 1 after 0.18 seconds and is clamped at both
    // ends: 0.09 seconds in gives 0.5, and a time before the change gives 0.
    for (const Case& c : cases)
        EXPECT_NEAR(fade_opacity(c.now, c.changed), c.opacity, 1e-5) << c.now;
    EXPECT_LT(fade_opacity(std::numeric_limits<double>::infinity(), 0), 0)
        << "not finite: left unchanged";
}

TEST(LayoutMath, IntervalSnapsToStepsOfFive) {
    struct Case {
        float raw, snapped;
    } cases[] = {{5, 5},   {7.4f, 5}, {7.6f, 10}, {33, 35}, {37.49f, 35},
                 {60, 60}, {75, 60},  {-3, 5},    {0, 5}};
    // Raw values round to the nearest multiple of 5 and are then held within 5 to 60: 37.49 gives
    // 35, 75 gives 60, and −3 or 0 give 5.
    for (const Case& c : cases)
        EXPECT_EQ(snap_interval(c.raw), c.snapped) << c.raw;
}

TEST(LayoutMath, PartsGiveWayInTheirOrderUntilTheRestFits) {
    const float parts[] = {30, 50, 20}; // in the order they give way
    struct Case {
        float fixed, available;
        std::size_t left_out;
    } cases[] = {
        {100, 200, 0}, // all fit exactly
        {100, 199, 1}, // the first goes, though the last alone would have freed enough
        {100, 150, 2},
        {100, 120, 2}, // 100 + 20 fits
        {100, 119, 3},
        {100, 50, 3}, // what always stays does not fit either: everything optional goes
    };
    // Walking the parts in order with 100 fixed and 150 available: leaving out 30 leaves 170,
    // still too wide, and leaving out 50 as well leaves 120, which fits, so 2 are left out.
    for (const Case& c : cases)
        EXPECT_EQ(parts_left_out(c.fixed, parts, c.available), c.left_out) << c.available;
    // With no optional parts there is nothing to leave out, even when the fixed width alone
    // exceeds what is available.
    EXPECT_EQ(parts_left_out(10, {}, 5), 0u);
}

TEST(LayoutMath, PositionText) {
    // The index counts from 0 and is shown counting from 1.
    EXPECT_EQ(position_text(11, 587), "12/587");
    EXPECT_EQ(position_text(0, 1), "1/1");
    EXPECT_EQ(position_text(1233, 5000), "1234/5000");
}

} // namespace
} // namespace dravelo
