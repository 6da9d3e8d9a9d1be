// A centred column: the message, the forecast chart drawn bar by bar, the retention.
#include "ui/practice_done.h"

#include <algorithm>
#include <array>
#include <string>

#include "practice/calendar_day.h"
#include "practice/practice_queue.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

// Widest the centred column grows; narrower areas use their full width.
constexpr float column_max_width = 560;
constexpr float chart_height = 120; // the tallest bar
constexpr float bar_gap = 8;
constexpr float bar_rounding = 3;

// Moves the cursor so the text is centred in [left, left + width] and keeps its height. Text wider
// than the span starts at left instead of spilling to its left: with a width of 560 and text 200
// wide, it starts at left + 180.
void centred_label(std::string_view text, TextStyle style, ImU32 color, float left, float width) {
    const float text_width = text_size(text, style).x;
    ImGui::SetCursorScreenPos(
        ImVec2(left + std::max(0.0f, (width - text_width) / 2), ImGui::GetCursorScreenPos().y));
    label(text, style, color);
}

// "16" for the 16th of the month.
std::string day_of_month(Day day) {
    // Takes the last two characters of the formatted day and drops a leading zero, so "07" becomes
    // "7".
    const std::string date = format_day(day);
    const std::string digits = date.substr(date.size() - 2);
    return digits.front() == '0' ? digits.substr(1) : digits;
}

// One bar a day, its count above it and the day of the month below; a day without
// cards keeps its place with a flat mark on the base line.
void forecast_chart(const std::array<int, forecast_days>& counts, Day today, float left,
                    float width, WindowShell& shell) {
    ImDrawList* list = ImGui::GetWindowDrawList();
    // The height of a label line, used both for the count above a bar and for the day below it.
    const float label_height = text_size("0", text_styles::practice_chart_label).y;
    const float top = ImGui::GetCursorScreenPos().y;
    // The base line sits one label line plus 4 pixels plus the tallest bar's height below the top,
    // so the count of the tallest bar ends up right at the top.
    const float base = top + label_height + 4 + chart_height;
    // Splits the width into equal bars once the gaps between them are taken out.
    const float bar_width = (width - bar_gap * (forecast_days - 1)) / forecast_days;
    // At least 1, so that all-zero counts give flat bars rather than a division by zero.
    const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
    for (int i = 0; i < forecast_days; ++i) {
        const float x = left + static_cast<float>(i) * (bar_width + bar_gap);
        // Scales each count against the largest one: a count equal to most fills 120 pixels, and
        // half of it fills 60.
        const float height = chart_height *
                             static_cast<float>(counts[static_cast<std::size_t>(i)]) /
                             static_cast<float>(most);
        const ImVec2 min(x, base - height), max(x + bar_width, base);
        // A zero count draws no bar, but its rectangle is still noted and its "0" still sits just
        // above the base line.
        if (height > 0)
            list->AddRectFilled(min, max, palette::accent, bar_rounding,
                                ImDrawFlags_RoundCornersTop);
        shell.note_control("forecast_bar_" + std::to_string(i + 1), min, max);
        const std::string count = std::to_string(counts[static_cast<std::size_t>(i)]);
        // The count goes one label line plus 4 pixels above the top of the bar.
        ImGui::SetCursorScreenPos(ImVec2(x, min.y - label_height - 4));
        centred_label(count, text_styles::practice_chart_label, palette::text_tertiary, x,
                      bar_width);
        ImGui::SetCursorScreenPos(ImVec2(x, base + 4));
        // Bar 0 stands for tomorrow, today + 1.
        centred_label(day_of_month(today + i + 1), text_styles::practice_chart_label,
                      palette::text_tertiary, x, bar_width);
    }
    list->AddLine(ImVec2(left, base), ImVec2(left + width, base), palette::outline);
    ImGui::SetCursorScreenPos(ImVec2(left, top));
    // Draw-list shapes do not move the cursor, so a dummy the size of the whole chart reserves its
    // space and whatever follows goes below it.
    ImGui::Dummy(ImVec2(width, base + 4 + label_height - top));
    note_item(shell, "forecast_chart");
}

} // namespace

void draw_practice_done(const DraveloApp& app, const PracticeLabels& words, WindowShell& shell) {
    const PracticeMode& practice = app.practice;
    const Direction direction = practice.record.direction;
    const float available = ImGui::GetContentRegionAvail().x;
    const float width = std::min(column_max_width, available);
    // The screen x of the centred column's left edge.
    const float left = ImGui::GetCursorScreenPos().x + (available - width) / 2;

    space_down(24);
    centred_label(words.all_done, text_styles::practice_done_title, palette::text, left, width);
    note_item(shell, "practice_all_done");
    space_down(6);
    // No day at all gives the "nothing scheduled" text instead.
    const std::optional<Day> next =
        next_due_day(practice.record, app.catalog, practice.pool, direction, practice.today);
    const std::string when = next ? next_due_text(app.settings.ui_language, *next, practice.today)
                                  : std::string(words.nothing_scheduled);
    centred_label(when, text_styles::practice_done_detail, palette::text_secondary, left, width);
    note_item(shell, "practice_next_due");

    space_down(36);
    ImGui::SetCursorScreenPos(ImVec2(left, ImGui::GetCursorScreenPos().y));
    label(words.forecast_heading, text_styles::section_heading, palette::text_secondary);
    space_down(12);
    forecast_chart(
        due_forecast(practice.record, app.catalog, practice.pool, direction, practice.today),
        practice.today, left, width, shell);

    space_down(36);
    ImGui::SetCursorScreenPos(ImVec2(left, ImGui::GetCursorScreenPos().y));
    label(words.retention_heading, text_styles::section_heading, palette::text_secondary);
    space_down(8);
    ImGui::SetCursorScreenPos(ImVec2(left, ImGui::GetCursorScreenPos().y));
    const Retention retention = retention_last_30_days(practice.record, direction, practice.today);
    // With no reviews in the last 30 days there is no ratio to show, so what was learned so far is
    // shown when there is any.
    if (retention.reviews == 0) {
        // Before any review on a later day, what was done so far.
        const std::optional<std::string> learned = learned_text(
            app.settings.ui_language, new_cards_started(practice.record, direction, practice.today),
            cards_learned(practice.record, direction));
        if (learned)
            label(*learned, text_styles::practice_done_detail, palette::text);
        else
            label(words.no_reviews_yet, text_styles::practice_done_detail, palette::text_secondary);
    } else {
        // reviews is nonzero on this path; for example, 27 recalled out of 30 gives 0.9.
        label(retention_text(app.settings.ui_language,
                             static_cast<double>(retention.recalled) / retention.reviews,
                             retention.reviews),
              text_styles::practice_done_detail, palette::text);
    }
    note_item(shell, "practice_retention");
}

} // namespace dravelo
