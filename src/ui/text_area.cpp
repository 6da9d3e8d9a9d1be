// The text area's measures, taken from the toolkit's font as it draws.
#include "ui/text_area.h"

#include <algorithm>

namespace dravelo {
namespace {

// The pen moves as the toolkit draws: without kerning, carriage returns taking no room,
// and characters its build cannot hold drawn as U+FFFD.
Advance advance_of(const ImFont* font, float size) {
    const float scale = size / font->FontSize;
    return [font, scale](char32_t c) {
        if (c == '\r')
            return 0.0f;
        const ImWchar shown = c > IM_UNICODE_CODEPOINT_MAX ? ImWchar(IM_UNICODE_CODEPOINT_INVALID)
                                                           : static_cast<ImWchar>(c);
        return font->GetCharAdvance(shown) * scale;
    };
}

} // namespace

TextArea current_text_area() {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImRect view = window->InnerRect;
    ImFont* font = ImGui::GetFont();
    const float line_height = ImGui::GetFontSize();
    const int page_rows = std::max(1, static_cast<int>(view.GetHeight() / line_height));
    return {window,
            view,
            font,
            line_height,
            {view.GetWidth(), advance_of(font, line_height), page_rows}};
}

WrappedText wrap(const TextArea& area, std::string_view text) {
    return wrap_text(text, area.layout.width, area.layout.advance);
}

ImVec2 text_origin(const TextArea& area) {
    return {area.view.Min.x, area.view.Min.y - area.window->Scroll.y};
}

} // namespace dravelo
