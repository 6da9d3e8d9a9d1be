// The pointer and the keyboard, read from the toolkit's input state and queue, turned
// into moves and edits of the editing model.
#include "ui/text_editor_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/unicode.h"

namespace dravelo {
namespace {

// The cursor position under the pointer; `inside` first brings the pointer into the
// text area, so that a click on the margins lands on the nearest line and character.
std::size_t position_at_pointer(const TextArea& area, std::string_view text, bool inside) {
    ImVec2 pointer = ImGui::GetIO().MousePos;
    if (inside)
        pointer = ImClamp(pointer, area.view.Min, ImVec2(area.view.Max.x, area.view.Max.y - 1));
    const WrappedText wrapped = wrap(area, text);
    const ImVec2 origin = text_origin(area);
    const float row = std::floor((pointer.y - origin.y) / area.line_height);
    const float last = static_cast<float>(wrapped.lines.size() - 1);
    return offset_at(wrapped, static_cast<std::size_t>(std::clamp(row, 0.0f, last)),
                     pointer.x - origin.x);
}

// Clicks, double clicks and drags; true when they moved the cursor.
bool use_pointer(const TextArea& area, bool clicked, TextEditorMemory& memory) {
    const ImGuiIO& io = ImGui::GetIO();
    EditableText& editing = memory.editing;
    bool used = false;
    if (clicked) {
        const std::size_t at = position_at_pointer(area, editing.text, true);
        if (ImGui::GetMouseClickedCount(ImGuiMouseButton_Left) >= 2 && !io.KeyShift)
            select_word(editing, at);
        else
            place_cursor(editing, at, io.KeyShift);
        memory.dragging = used = true;
    } else if (memory.dragging && io.MouseDown[0] &&
               (io.MouseDelta.x != 0 || io.MouseDelta.y != 0)) {
        place_cursor(editing, position_at_pointer(area, editing.text, false), true);
        used = true;
    }
    if (!io.MouseDown[0])
        memory.dragging = false;
    return used;
}

// Typed characters, except with Ctrl alone held (AltGr, which is Ctrl and Alt, types).
// Characters are code points of any size; the queue is consumed either way.
bool use_characters(EditableText& editing) {
    ImGuiIO& io = ImGui::GetIO();
    if (io.InputQueueCharacters.empty())
        return false;
    std::string typed;
    if (!io.KeyCtrl || io.KeyAlt)
        for (const ImWchar c : io.InputQueueCharacters)
            if (is_insertable_character(c))
                append_utf8(typed, c);
    io.InputQueueCharacters.resize(0);
    type_text(editing, typed);
    return !typed.empty();
}

bool pressed(ImGuiKey key) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key));
}

// One key a frame; true when one was pressed.
bool use_keys(const TextArea& area, EditableText& editing, float& scroll_by) {
    const ImGuiIO& io = ImGui::GetIO();
    const bool ctrl = io.KeyCtrl, shift = io.KeyShift;
    const bool shortcut = io.KeyCtrl && !io.KeyAlt && !io.KeySuper;
    const float page = static_cast<float>(area.layout.page_rows) * area.line_height;
    const auto move = [&](Motion motion) { move_cursor(editing, motion, shift, area.layout); };
    if (pressed(ImGuiKey_LeftArrow)) {
        move(ctrl ? Motion::previous_word : Motion::previous_grapheme);
    } else if (pressed(ImGuiKey_RightArrow)) {
        move(ctrl ? Motion::next_word : Motion::next_grapheme);
    } else if (pressed(ImGuiKey_UpArrow)) {
        move(Motion::line_up);
    } else if (pressed(ImGuiKey_DownArrow)) {
        move(Motion::line_down);
    } else if (pressed(ImGuiKey_PageUp)) {
        move(Motion::page_up);
        scroll_by = -page;
    } else if (pressed(ImGuiKey_PageDown)) {
        move(Motion::page_down);
        scroll_by = page;
    } else if (pressed(ImGuiKey_Home)) {
        move(ctrl ? Motion::text_start : Motion::line_start);
    } else if (pressed(ImGuiKey_End)) {
        move(ctrl ? Motion::text_end : Motion::line_end);
    } else if (pressed(ImGuiKey_Delete)) {
        erase_forward(editing, ctrl);
    } else if (pressed(ImGuiKey_Backspace)) {
        erase_backward(editing, ctrl);
    } else if (pressed(ImGuiKey_Enter) || pressed(ImGuiKey_KeyPadEnter)) {
        type_text(editing, "\n");
    } else if (shortcut && pressed(ImGuiKey_Z)) {
        shift ? redo(editing) : undo(editing);
    } else if (shortcut && pressed(ImGuiKey_Y)) {
        redo(editing);
    } else if (shortcut && pressed(ImGuiKey_A)) {
        select_all(editing);
    } else if (shortcut && (pressed(ImGuiKey_C) || pressed(ImGuiKey_X))) {
        if (!has_selection(editing))
            return false;
        const TextRange selected = selection(editing);
        ImGui::SetClipboardText(
            editing.text.substr(selected.begin, selected.end - selected.begin).c_str());
        if (pressed(ImGuiKey_X))
            erase_selection(editing);
    } else if (shortcut && pressed(ImGuiKey_V)) {
        if (const char* clipboard = ImGui::GetClipboardText())
            paste_text(editing, clipboard);
    } else {
        return false;
    }
    return true;
}

} // namespace

bool take_input(const TextArea& area, bool clicked, bool tabbed_in, TextEditorMemory& memory,
                float& scroll_by) {
    bool input = use_pointer(area, clicked, memory);
    if (!tabbed_in)
        input = use_characters(memory.editing) || input;
    if (!GImGui->ActiveIdIsJustActivated)
        input = use_keys(area, memory.editing, scroll_by) || input;
    if (input)
        memory.caret_time = caret_rest;
    return input;
}

} // namespace dravelo
