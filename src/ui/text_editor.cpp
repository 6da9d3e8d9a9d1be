// The note editor, built on the toolkit's items, active id, draw lists and input
// queue, since the toolkit's own multi-line editor cannot wrap. It looks as that one
// did inside the program's frame: the text, selection and caret in its colours, its
// blink, and its scroll bar when the text is taller than the editor.
#include "ui/text_editor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <imgui_internal.h>

#include "theme/fonts.h"
#include "theme/metrics.h"
#include "theme/palette.h"
#include "ui/text_area.h"
#include "ui/text_editor_input.h"
#include "ui/text_editor_memory.h"

namespace dravelo {
namespace {

void activate(ImGuiID id, ImGuiWindow* window, const std::string& text, TextEditorMemory& memory) {
    if (memory.id != id) {
        memory = TextEditorMemory{};
        memory.id = id;
    }
    adopt_text(memory.editing, text);
    memory.caret_time = caret_rest;
    ImGui::SetActiveID(id, window);
    ImGui::SetFocusID(id, window);
    ImGui::FocusWindow(window);
    // Keys the editor uses are not the toolkit's navigation keys meanwhile.
    ImGuiContext& g = *GImGui;
    g.ActiveIdUsingNavDirMask |=
        (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right) | (1 << ImGuiDir_Up) | (1 << ImGuiDir_Down);
    g.ActiveIdUsingNavInputMask |= 1 << ImGuiNavInput_Cancel;
    for (ImGuiKey key : {ImGuiKey_Home, ImGuiKey_End, ImGuiKey_PageUp, ImGuiKey_PageDown})
        g.ActiveIdUsingKeyInputMask |= ImU64(1) << key;
}

// Keeps the view inside the text and, when given a caret, brings the caret's line into
// it, after scrolling by `scroll_by`.
void scroll_view(const TextArea& area, const WrappedText& wrapped, std::optional<std::size_t> caret,
                 float scroll_by) {
    const float height = area.view.GetHeight();
    float scroll = area.window->Scroll.y;
    if (caret) {
        scroll += scroll_by;
        const float top = static_cast<float>(line_of(wrapped, *caret)) * area.line_height;
        if (top < scroll)
            scroll = top;
        else if (top + area.line_height > scroll + height)
            scroll = top + area.line_height - height;
    }
    const float content = static_cast<float>(wrapped.lines.size()) * area.line_height;
    // Set at once rather than for the next frame, so that the caret never lags behind.
    area.window->Scroll.y = std::clamp(scroll, 0.0f, std::max(0.0f, content - height));
}

// The selection's part of each line in view, as the toolkit fills it: a line's selected
// text, or half a space where that is empty, so that a selected empty line shows.
void draw_selection(const TextArea& area, const WrappedText& wrapped, TextRange selected,
                    std::size_t first, std::size_t last) {
    ImDrawList* list = area.window->DrawList;
    const ImVec2 origin = text_origin(area);
    const float least = std::floor(area.layout.advance(' ') * 0.5f);
    for (std::size_t i = first; i <= last; ++i) {
        const VisualLine& line = wrapped.lines[i];
        const std::size_t range_end =
            i + 1 < wrapped.lines.size() ? wrapped.lines[i + 1].begin : wrapped.text.size();
        if (selected.begin >= range_end || selected.end <= line.begin)
            continue;
        const float left = x_on_line(wrapped, i, selected.begin);
        const float right = x_on_line(wrapped, i, selected.end);
        const float top = origin.y + static_cast<float>(i) * area.line_height;
        const float width = right > left ? right - left : least;
        list->AddRectFilled(ImVec2(origin.x + left, top),
                            ImVec2(origin.x + left + width, top + area.line_height),
                            ImGui::GetColorU32(ImGuiCol_TextSelectedBg));
    }
}

void draw_lines(const TextArea& area, const WrappedText& wrapped, std::size_t first,
                std::size_t last) {
    ImDrawList* list = area.window->DrawList;
    const ImVec2 origin = text_origin(area);
    const ImU32 color = ImGui::GetColorU32(ImGuiCol_Text);
    for (std::size_t i = first; i <= last; ++i) {
        const VisualLine& line = wrapped.lines[i];
        const char* text = wrapped.text.data();
        list->AddText(area.font, area.line_height,
                      ImVec2(origin.x, origin.y + static_cast<float>(i) * area.line_height), color,
                      text + line.begin, text + line.end);
    }
}

// The caret as the toolkit draws it, blinking as its own, and where input methods show.
void draw_caret(const TextArea& area, const WrappedText& wrapped, std::size_t cursor,
                TextEditorMemory& memory) {
    const ImGuiIO& io = ImGui::GetIO();
    memory.caret_time += io.DeltaTime;
    const bool visible = !io.ConfigInputTextCursorBlink || memory.caret_time <= 0 ||
                         std::fmod(memory.caret_time, 1.20f) <= 0.80f;
    const ImVec2 origin = text_origin(area);
    const ImVec2 bottom = ImFloor(
        ImVec2(origin.x + x_of(wrapped, cursor),
               origin.y + static_cast<float>(line_of(wrapped, cursor) + 1) * area.line_height));
    const ImRect caret(bottom.x, bottom.y - area.line_height + 0.5f, bottom.x + 1, bottom.y - 1.5f);
    if (visible && caret.Overlaps(area.view))
        area.window->DrawList->AddLine(caret.Min, caret.GetBL(), ImGui::GetColorU32(ImGuiCol_Text));
    GImGui->PlatformImePos = ImVec2(bottom.x - 1, bottom.y - area.line_height);
}

// How the editor stands with the keyboard in a frame.
struct Focus {
    bool active;    // it has the keyboard
    bool scrolling; // its scroll bar is being dragged: the caret and selection still show
    bool clicked;   // pressed on its text or margins
    bool tabbed_in; // reached by Tab: what was typed with the Tab is not for it
};

// Takes the keyboard on a click or Tab and gives it up on a click elsewhere, as the
// toolkit's editor does. Dragging the scroll bar takes the active id for a while; the
// editor takes the keyboard back once the bar is let go.
Focus update_focus(ImGuiID id, ImGuiWindow* outer, bool hovered, const TextArea& area,
                   const std::string& text, TextEditorMemory& memory) {
    ImGuiContext& g = *GImGui;
    const ImGuiIO& io = g.IO;
    const ImGuiID scroll_bar = ImGui::GetWindowScrollbarID(area.window, ImGuiAxis_Y);
    const bool remembered = memory.id == id;
    const bool scrolled = remembered && g.ActiveId == 0 && g.ActiveIdPreviousFrame == scroll_bar;
    Focus focus{};
    focus.clicked = hovered && io.MouseClicked[0];
    focus.tabbed_in = g.ActiveId != id &&
                      (g.NavActivateInputId == id ||
                       (g.NavActivateId == id && g.NavInputSource == ImGuiInputSource_Keyboard));
    if (g.ActiveId != id && (focus.clicked || scrolled || focus.tabbed_in))
        activate(id, outer, text, memory);
    else if (g.ActiveId == id && io.MouseClicked[0] && !hovered)
        ImGui::ClearActiveID();
    focus.active = g.ActiveId == id;
    focus.scrolling = remembered && g.ActiveId == scroll_bar;
    if (focus.active) {
        g.ActiveIdAllowOverlap = !io.MouseDown[0]; // other items still answer the pointer
        g.WantTextInputNextFrame = 1;
    }
    return focus;
}

// The lines in view, with the selection and the caret of `caret_memory` when given,
// after scrolling the view to the caret when `follow` asks.
void draw_text_area(const TextArea& area, std::string_view text, TextEditorMemory* caret_memory,
                    bool follow, float scroll_by) {
    const WrappedText wrapped = wrap(area, text);
    const bool follows = caret_memory && follow;
    scroll_view(area, wrapped, follows ? std::optional(caret_memory->editing.cursor) : std::nullopt,
                scroll_by);
    const float scroll = area.window->Scroll.y;
    const std::size_t last_line = wrapped.lines.size() - 1;
    const std::size_t first =
        std::min(last_line, static_cast<std::size_t>(scroll / area.line_height));
    const std::size_t last = std::min(
        last_line, static_cast<std::size_t>((scroll + area.view.GetHeight()) / area.line_height));
    if (caret_memory && has_selection(caret_memory->editing))
        draw_selection(area, wrapped, selection(caret_memory->editing), first, last);
    draw_lines(area, wrapped, first, last);
    if (caret_memory)
        draw_caret(area, wrapped, caret_memory->editing.cursor, *caret_memory);

    // The text's height is the area's content, so the area scrolls as far as it reaches.
    ImGui::Dummy(ImVec2(0, static_cast<float>(wrapped.lines.size()) * area.line_height));
}

// Inside the text area: takes the input when the editor has the keyboard and draws the
// text; true when the input changed `text`.
bool edit_and_draw(ImGuiID id, ImGuiWindow* outer, std::string& text, bool margins_hovered,
                   bool& text_hovered) {
    const TextArea area = current_text_area();
    text_hovered = ImGui::ItemHoverable(area.view, id);
    if (text_hovered)
        ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);
    TextEditorMemory& memory = text_editor_memory();
    const Focus focus =
        update_focus(id, outer, text_hovered || margins_hovered, area, text, memory);

    bool follow = false;
    float scroll_by = 0;
    if ((focus.active || focus.scrolling) && memory.editing.text != text) {
        adopt_text(memory.editing, text);
        follow = true;
    }
    if (focus.active)
        follow = take_input(area, focus.clicked, focus.tabbed_in, memory, scroll_by) || follow;
    else
        memory.dragging = false;
    if (memory.id == id) {
        // A scroll bar that came or went rewraps the text, which may move the caret.
        follow = follow || memory.wrap_width != area.layout.width;
        memory.wrap_width = area.layout.width;
    }

    const bool changed = focus.active && memory.editing.text != text;
    if (changed)
        text = memory.editing.text;
    draw_text_area(area, text, focus.active || focus.scrolling ? &memory : nullptr, follow,
                   scroll_by);
    return changed;
}

} // namespace

bool text_editor(std::string_view id, std::string& text, std::string_view hint, float width,
                 int rows, ImVec2 margin) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems)
        return false;
    ImGui::PushID(id.data(), id.data() + id.size());
    const ImGuiID editor_id = window->GetID("editor"); // also keeps it active from frame to frame
    const ImGuiID area_id = window->GetID("text");
    ImGui::PopID();

    const TextStyle style = text_styles::field_text;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImRect frame(
        min, ImVec2(min.x + width, min.y + static_cast<float>(rows) * style.size + 2 * margin.y));
    // A click on the margins counts as one on the text.
    const bool margins_hovered = ImGui::ItemHoverable(frame, editor_id);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(frame.Min, frame.Max, ImGui::GetColorU32(palette::side_panel_fill),
                        metrics::widget_rounding);

    // The text scrolls in a child window inside the margins, which clips it there and
    // gives it the toolkit's scroll bar and mouse wheel.
    ImGui::SetCursorScreenPos(ImVec2(frame.Min.x + margin.x, frame.Min.y + margin.y));
    ImGui::PushFont(baked_font(style));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, ImGui::GetStyle().FrameRounding);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    const ImVec2 inner(frame.GetWidth() - 2 * margin.x, frame.GetHeight() - 2 * margin.y);
    bool changed = false, text_hovered = false;
    if (ImGui::BeginChildEx("text", area_id, inner, false, ImGuiWindowFlags_NoMove))
        changed = edit_and_draw(editor_id, window, text, margins_hovered, text_hovered);
    ImGui::EndChild();
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();
    ImGui::PopFont();

    const bool highlighted = margins_hovered || text_hovered || ImGui::GetActiveID() == editor_id;
    list->AddRect(frame.Min, frame.Max,
                  ImGui::GetColorU32(highlighted ? palette::accent : palette::outline),
                  metrics::widget_rounding);
    if (text.empty())
        list->AddText(
            baked_font(style), style.size, ImVec2(frame.Min.x + margin.x, frame.Min.y + margin.y),
            ImGui::GetColorU32(palette::text_tertiary), hint.data(), hint.data() + hint.size());

    // The frame with its margins is the item that follows in the layout, and the one
    // that tabbing reaches.
    ImGui::SetCursorScreenPos(min);
    ImGui::ItemSize(frame);
    ImGui::ItemAdd(frame, editor_id, nullptr, ImGuiItemFlags_Inputable);
    if (changed)
        ImGui::MarkItemEdited(editor_id);
    return changed;
}

const EditableText* active_text_editing() {
    const TextEditorMemory& memory = text_editor_memory();
    return memory.id != 0 && ImGui::GetActiveID() == memory.id ? &memory.editing : nullptr;
}

} // namespace dravelo
