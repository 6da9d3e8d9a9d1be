// The program's widgets in its own look: texts at given sizes, buttons, check boxes,
// selectable buttons, sliders, progress bars, text fields and filled boxes (the note
// editor has a file of its own).
#pragma once

#include <string>
#include <string_view>

#include <imgui.h>

#include "theme/fonts.h"
#include "ui/window_shell.h"

namespace dravelo {

// Tells the shell where the last item was drawn, under `name`.
void note_item(WindowShell& shell, std::string_view name);

// An extra gap of `points` on top of the ordinary spacing, down a column.
void space_down(float points);

ImVec2 text_size(std::string_view text, TextStyle style);
void label(std::string_view text, TextStyle style, ImU32 color);
// A label that wraps at the available width.
void wrapped_label(std::string_view text, TextStyle style, ImU32 color);

// A button in the theme's look: face and outline follow its state, corners rounded
// like every widget. `size` 0 in a direction takes the content plus the button padding.
struct ButtonContent {
    std::string_view text; // may be empty
    TextStyle text_style = text_styles::button_caption;
    const SvgPicture* picture = nullptr; // drawn before the text, without tint
    ImVec2 picture_size{0, 0};
};
bool button(WindowShell& shell, std::string_view id, const ButtonContent& content,
            ImVec2 size = {0, 0});
// A button's size: its content plus the button padding, but never below `minimum`.
ImVec2 button_size(const ButtonContent& content, ImVec2 minimum = {0, 0});

// A check box: the box, the icon gap, the caption in the main text colour.
bool checkbox(std::string_view caption, bool& value);

// A selectable button: filled and framed in the accent when selected, framed when hovered.
bool selectable(std::string_view text, bool selected, ImVec2 size,
                TextStyle style = text_styles::selectable_caption);

// A horizontal slider over `minimum`..`maximum` whose value snaps to multiples of
// `step` from `minimum`; the rail is filled in the accent from its start to the handle.
bool step_slider(std::string_view id, float& value, float minimum, float maximum, float step,
                 float width = 100);

// A bar of the default row height, filled to `fraction` in `fill`, with `text`
// (the progress text style, #78788C) inside it.
void progress_bar(float fraction, std::string_view text, ImU32 fill, float width);

// A single-line text field with a hint, in the field text style; true when changed.
bool text_field(std::string_view id, std::string& text, std::string_view hint, ImVec2 size,
                ImVec2 margin);

// A box drawn behind what is put inside it, sized by that content.
struct BoxStyle {
    ImU32 fill;
    ImU32 outline = 0; // 0: none
    float rounding = 0;
    float margin_left = 0, margin_right = 0, margin_top = 0, margin_bottom = 0;
    bool full_width = false; // claims the whole available width
    float room_right = 0;    // of the available width, kept free right of the box
};
struct Box {
    BoxStyle style;
    ImDrawListSplitter splitter;
    ImVec2 start;
    float outer_right = 0;
    float saved_content_right = 0, saved_work_right = 0;
};
void begin_box(Box& box, const BoxStyle& style);
void end_box(Box& box);

} // namespace dravelo
