// The program's widgets, drawn with ImGui's draw lists in the theme's colours.
#include "ui/widgets.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "theme/metrics.h"
#include "theme/palette.h"
#include "ui/layout_math.h"

namespace dravelo {
namespace {

using metrics::button_padding;
using metrics::icon_gap;
using metrics::row_height;
constexpr float rounding = metrics::widget_rounding;

struct StateColors {
    ImU32 fill, outline, foreground;
};

// The widget looks per state: at rest, hovered, pressed.
StateColors widget_colors(bool hovered, bool active) {
    // Pressed wins over hovered: the fill and outline both take the outline colour, and the
    // foreground becomes the full text colour.
    if (active)
        return {palette::outline, palette::outline, palette::text};
    if (hovered)
        return {palette::hovered_fill, palette::accent, palette::text};
    return {palette::widget_fill, palette::outline, palette::text_secondary};
}

ImU32 button_face(bool hovered, bool active) {
    if (active)
        return palette::button_face_active;
    return hovered ? palette::button_face_hovered : palette::button_face;
}

// Colours drawn straight into a draw list take the style's alpha here, so that a
// fading card fades everything in it.
ImU32 faded(ImU32 color) {
    return ImGui::GetColorU32(color);
}

// The text is passed as a start and an end pointer, so the view needs no terminating null.
void draw_text(ImDrawList* list, ImVec2 at, std::string_view text, TextStyle style, ImU32 color) {
    list->AddText(baked_font(style), style.size, at, faded(color), text.data(),
                  text.data() + text.size());
}

// An invisible interactive item of `size` and how the pointer treats it this frame.
struct Item {
    bool clicked, hovered, active;
    ImVec2 min, max;
};

// The caller's id scopes the fixed `kind` label, so two widgets of the same kind get distinct
// toolkit ids; hovered, active and the rectangle are read straight away, while they still describe
// this invisible button.
Item interactive_item(std::string_view id, const char* kind, ImVec2 size) {
    ImGui::PushID(id.data(), id.data() + id.size());
    const bool clicked = ImGui::InvisibleButton(kind, size);
    ImGui::PopID();
    return {clicked, ImGui::IsItemHovered(), ImGui::IsItemActive(), ImGui::GetItemRectMin(),
            ImGui::GetItemRectMax()};
}

} // namespace

void note_item(WindowShell& shell, std::string_view name) {
    // Reads the last item's rectangle, so it must come right after the item it names.
    shell.note_control(name, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

void space_down(float points) {
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + points);
}

ImVec2 text_size(std::string_view text, TextStyle style) {
    // With unlimited maximum width and a wrap width of zero, this is the size of the text on one
    // line, apart from any line breaks it holds.
    return baked_font(style)->CalcTextSizeA(style.size, FLT_MAX, 0, text.data(),
                                            text.data() + text.size());
}

void label(std::string_view text, TextStyle style, ImU32 color) {
    ImGui::PushFont(baked_font(style));
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void wrapped_label(std::string_view text, TextStyle style, ImU32 color) {
    // A wrap position of zero wraps at the right edge of the current content, which begin_box
    // narrows to a box's margin.
    ImGui::PushTextWrapPos(0);
    label(text, style, color);
    ImGui::PopTextWrapPos();
}

// A size of zero or less in either axis fits the content: with a picture 16 wide and text 40 wide,
// the width is 16 + icon_gap + 40 plus padding on both sides, and a fitted height is never under
// an interactive row.
bool button(WindowShell& shell, std::string_view id, const ButtonContent& content, ImVec2 size) {
    const ImVec2 text_extent =
        content.text.empty() ? ImVec2(0, 0) : text_size(content.text, content.text_style);
    const ImVec2 picture = content.picture ? content.picture_size : ImVec2(0, 0);
    // The icon gap only separates a picture from text, so it is zero when either is missing.
    const float gap = content.picture && !content.text.empty() ? icon_gap : 0;
    const ImVec2 inner(picture.x + gap + text_extent.x, std::max(picture.y, text_extent.y));
    if (size.x <= 0)
        size.x = inner.x + 2 * button_padding.x;
    if (size.y <= 0)
        size.y = std::max(inner.y + 2 * button_padding.y, row_height);

    const auto [clicked, hovered, active, min, max] = interactive_item(id, "button", size);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(min, max, faded(button_face(hovered, active)), rounding);
    list->AddRect(min, max, faded(widget_colors(hovered, active).outline), rounding);

    // Content centred in the button.
    float x = min.x + (size.x - inner.x) / 2;
    const float center_y = (min.y + max.y) / 2;
    if (content.picture) {
        // Positions are rounded to whole pixels; x then moves past the picture and the gap so that
        // the text follows it.
        const ImVec2 at(std::round(x), std::round(center_y - picture.y / 2));
        // A white tint keeps the picture's own colours, with only the style's alpha applied
        // through faded.
        list->AddImage(shell.picture_texture(*content.picture, picture.x, picture.y), at,
                       ImVec2(at.x + picture.x, at.y + picture.y), ImVec2(0, 0), ImVec2(1, 1),
                       faded(IM_COL32_WHITE));
        x += picture.x + gap;
    }
    if (!content.text.empty())
        draw_text(list, ImVec2(std::round(x), std::round(center_y - text_extent.y / 2)),
                  content.text, content.text_style, palette::text);
    return clicked;
}

bool checkbox(std::string_view caption, bool& value) {
    constexpr float box = metrics::checkbox_box, mark = 8;
    const ImVec2 caption_size = text_size(caption, text_styles::checkbox_caption);
    // Must stay equal to checkbox_size in the top bar parts, which reserves room for this item
    // with the same sum.
    const ImVec2 size(box + icon_gap + caption_size.x, std::max(caption_size.y, row_height));
    const Item item = interactive_item(caption, "checkbox", size);
    // The value flips before drawing, so the tick shows the new state in the frame of the click.
    if (item.clicked)
        value = !value;
    const StateColors colors = widget_colors(item.hovered, item.active);
    const ImVec2 min = item.min;
    const float center_y = min.y + size.y / 2;
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImVec2 box_min(min.x, center_y - box / 2);
    const ImVec2 box_max(min.x + box, center_y + box / 2);
    list->AddRectFilled(box_min, box_max, faded(colors.fill), rounding);
    list->AddRect(box_min, box_max, faded(colors.outline), rounding);
    if (value) {
        // The tick sits in a mark-sized square centred in the box: a box 16 wide puts it 4 in, and
        // its three points run from the middle of the square's left side to the middle of its
        // bottom, then to its top-right corner.
        const ImVec2 inner_min(box_min.x + (box - mark) / 2, box_min.y + (box - mark) / 2);
        const ImVec2 points[] = {ImVec2(inner_min.x, inner_min.y + mark / 2),
                                 ImVec2(inner_min.x + mark / 2, inner_min.y + mark),
                                 ImVec2(inner_min.x + mark, inner_min.y)};
        list->AddPolyline(points, 3, faded(colors.foreground), ImDrawFlags_None, 1.0f);
    }
    draw_text(list, ImVec2(box_max.x + icon_gap, std::round(center_y - caption_size.y / 2)),
              caption, text_styles::checkbox_caption, palette::text);
    return item.clicked;
}

ImVec2 button_size(const ButtonContent& content, ImVec2 minimum) {
    // The width counts a picture's width and the icon gap whenever there is a picture, while the
    // height counts only the text; each side is at least `minimum`.
    const ImVec2 text = text_size(content.text, content.text_style);
    const float picture_width = content.picture ? content.picture_size.x + metrics::icon_gap : 0;
    return {std::max(minimum.x, picture_width + text.x + 2 * metrics::button_padding.x),
            std::max(minimum.y, text.y + 2 * metrics::button_padding.y)};
}

bool selectable(std::string_view text, bool selected, ImVec2 size, TextStyle style) {
    const auto [clicked, hovered, active, min, max] = interactive_item(text, "selectable", size);
    ImDrawList* list = ImGui::GetWindowDrawList();
    // Selected draws an accent fill and outline; otherwise a frame shows only while hovered or
    // pressed, and at rest only the centred text is drawn.
    if (selected) {
        list->AddRectFilled(min, max, faded(palette::accent), rounding);
        list->AddRect(min, max, faded(palette::accent), rounding);
    } else if (hovered || active) {
        list->AddRectFilled(min, max, faded(button_face(hovered, active)), rounding);
        list->AddRect(min, max, faded(palette::accent), rounding);
    }
    const ImVec2 extent = text_size(text, style);
    draw_text(list,
              ImVec2(std::round(min.x + (size.x - extent.x) / 2),
                     std::round(min.y + (size.y - extent.y) / 2)),
              text, style, palette::text);
    return clicked;
}

bool step_slider(std::string_view id, float& value, float minimum, float maximum, float step,
                 float width) {
    constexpr float rail_height = 8;
    // The handle's centre is kept one radius in from each end, so the handle never leaves the
    // item.
    const float handle_radius = row_height / 2.5f;
    const auto [clicked, hovered, active, min, max] =
        interactive_item(id, "slider", ImVec2(width, row_height));
    const float left = min.x + handle_radius;
    const float right = min.x + width - handle_radius;

    bool changed = false;
    // While held, the pointer's x maps to 0–1 between those centres: with min.x at 0, width 200
    // and radius 12, a pointer at 100 gives t = 88/176 = 0.5. A width of no more than two radii
    // leaves no range, and dragging does nothing.
    if (active && right > left) {
        const float t = std::clamp((ImGui::GetIO().MousePos.x - left) / (right - left), 0.0f, 1.0f);
        const float raw = minimum + t * (maximum - minimum);
        const float snapped = snap_to_step(raw, minimum, maximum, step);
        // Counted as changed only when the snapped value differs, so a held but unmoved pointer
        // returns false.
        if (snapped != value) {
            value = snapped;
            changed = true;
        }
    }

    // The handle is drawn from the value, not the pointer; an empty range puts it at the left end
    // instead of dividing by zero.
    const float t =
        maximum > minimum ? std::clamp((value - minimum) / (maximum - minimum), 0.0f, 1.0f) : 0;
    const float handle_x = left + t * (right - left);
    const float center_y = min.y + row_height / 2;
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImVec2 rail_min(min.x, center_y - rail_height / 2);
    const ImVec2 rail_max(min.x + width, center_y + rail_height / 2);
    list->AddRectFilled(rail_min, rail_max, faded(palette::widget_fill), rail_height / 2);
    // The accent part of the rail runs from its left end to the handle's centre.
    list->AddRectFilled(rail_min, ImVec2(handle_x, rail_max.y), faded(palette::accent),
                        rail_height / 2);
    const StateColors colors = widget_colors(hovered, active);
    list->AddCircleFilled(ImVec2(handle_x, center_y), handle_radius, faded(colors.fill));
    list->AddCircle(ImVec2(handle_x, center_y), handle_radius, faded(colors.foreground));
    return changed;
}

void progress_bar(float fraction, std::string_view text, ImU32 fill, float width) {
    ImGui::Dummy(ImVec2(width, row_height));
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* list = ImGui::GetWindowDrawList();
    const float radius = row_height / 2;
    list->AddRectFilled(min, max, faded(palette::side_panel_fill), radius);
    // The fraction is clamped so the fill never passes the bar's end, and nothing is filled at
    // zero.
    const float filled = width * std::clamp(fraction, 0.0f, 1.0f);
    if (filled > 0)
        list->AddRectFilled(min, ImVec2(min.x + filled, max.y), faded(fill), radius);
    const ImVec2 extent = text_size(text, text_styles::progress_text);
    const ImVec2 at(min.x + ImGui::GetStyle().ItemSpacing.x,
                    std::round(min.y + (row_height - extent.y) / 2));
    // The grey text is unreadable on a bright fill: what lies over the fill is drawn
    // in the dark background colour instead.
    const float fill_end = min.x + filled;
    // The same text is drawn twice, each copy clipped to one side of the fill's end, so a glyph
    // cut by that edge shows both colours.
    list->PushClipRect(min, ImVec2(fill_end, max.y), true);
    draw_text(list, at, text, text_styles::progress_text, palette::window_fill);
    list->PopClipRect();
    list->PushClipRect(ImVec2(fill_end, min.y), max, true);
    draw_text(list, at, text, text_styles::progress_text, palette::text_tertiary);
    list->PopClipRect();
}

namespace {

// The frame of a text field: the sunken fill, outlined in the accent while hovered or typed in.
void push_field_style(ImVec2 margin) {
    // Pushes one font, two style variables and three colours; pop_field_style pops exactly these
    // counts.
    ImGui::PushFont(baked_font(text_styles::field_text));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, margin);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    // All three frame states share one fill, so hovering and typing show only in the outline that
    // text_field draws.
    for (ImGuiCol col : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive})
        ImGui::PushStyleColor(col, palette::side_panel_fill);
}

void pop_field_style() {
    ImGui::PopStyleColor(3);
    ImGui::PopStyleVar(2);
    ImGui::PopFont();
}

// The toolkit reverts a text field to its text from before it was focused when
// Escape is pressed. Here Escape belongs to the program (it leaves full-screen), and
// typed text is never thrown away, so the fields do not see the key.
class EscapeUnseen {
  public:
    // Saves the key index mapped to Escape and maps Escape to -1, so the toolkit sees no Escape
    // press; the destructor puts the saved index back, and copying is forbidden so the restore
    // happens once.
    EscapeUnseen() : slot_(ImGui::GetIO().KeyMap[ImGuiKey_Escape]) {
        ImGui::GetIO().KeyMap[ImGuiKey_Escape] = -1;
    }
    ~EscapeUnseen() { ImGui::GetIO().KeyMap[ImGuiKey_Escape] = slot_; }
    EscapeUnseen(const EscapeUnseen&) = delete;
    EscapeUnseen& operator=(const EscapeUnseen&) = delete;

  private:
    int slot_;
};

} // namespace

bool text_field(std::string_view id, std::string& text, std::string_view hint, ImVec2 size,
                ImVec2 margin) {
    // The text sits centred in the field's height.
    margin.y = std::max(0.0f, (size.y - text_styles::field_text.size) / 2);
    push_field_style(margin);
    ImGui::SetNextItemWidth(size.x);
    // The "##" prefix hides the label and leaves only the id.
    const std::string label = "##" + std::string(id);
    const std::string hint_text(hint);
    bool changed = false;
    {
        const EscapeUnseen escape_unseen;
        changed = ImGui::InputTextWithHint(label.c_str(), hint_text.c_str(), &text);
    }
    // Read right after the input, before anything else is drawn, so they describe the field; the
    // outline then goes over its frame, whose own border was set to zero.
    const bool highlighted = ImGui::IsItemHovered() || ImGui::IsItemActive();
    pop_field_style();
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                        faded(highlighted ? palette::accent : palette::outline),
                                        rounding);
    return changed;
}

void begin_box(Box& box, const BoxStyle& style) {
    box.style = style;
    box.start = ImGui::GetCursorScreenPos();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    box.saved_content_right = window->ContentRegionRect.Max.x;
    box.saved_work_right = window->WorkRect.Max.x;
    const float outer_right = box.saved_content_right - style.room_right;
    // Kept only for a full-width box; otherwise the right edge comes from the content.
    box.outer_right = style.full_width ? outer_right : 0;
    // Narrow the window's content region so that wrapping and "available width"
    // stop at the box's right margin. The toolkit of 1.86 has no call for this, so
    // its internal window rectangles are set here and put back by end_box.
    const float inner_right = outer_right - style.margin_right;
    window->ContentRegionRect.Max.x = inner_right;
    window->WorkRect.Max.x = std::min(box.saved_work_right, inner_right);

    // Content goes to channel 1 and the background to channel 0 in end_box, so a fill that is
    // sized only once the content is known still lies under it.
    box.splitter.Split(ImGui::GetWindowDrawList(), 2);
    box.splitter.SetCurrentChannel(ImGui::GetWindowDrawList(), 1);
    ImGui::SetCursorScreenPos(
        ImVec2(box.start.x + style.margin_left, box.start.y + style.margin_top));
    // The group turns the content into one item, whose rectangle end_box reads.
    ImGui::BeginGroup();
}

void end_box(Box& box) {
    ImGui::EndGroup();
    const ImVec2 content_max = ImGui::GetItemRectMax();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // The window's rectangles are put back before anything else, so begin_box and end_box must be
    // called in the same window.
    window->ContentRegionRect.Max.x = box.saved_content_right;
    window->WorkRect.Max.x = box.saved_work_right;

    const BoxStyle& style = box.style;
    // A full-width box ends at the right edge kept from begin_box; otherwise it hugs its content
    // plus the right margin, and the bottom is always the content plus the bottom margin.
    const float right = style.full_width ? box.outer_right : content_max.x + style.margin_right;
    const ImVec2 max(right, content_max.y + style.margin_bottom);
    ImDrawList* list = ImGui::GetWindowDrawList();
    // Merging afterwards puts this background beneath the content drawn earlier on channel 1.
    box.splitter.SetCurrentChannel(list, 0);
    list->AddRectFilled(box.start, max, faded(style.fill), style.rounding);
    if (style.outline != 0)
        list->AddRect(box.start, max, faded(style.outline), style.rounding);
    box.splitter.Merge(list);

    ImGui::SetCursorScreenPos(box.start);
    // A dummy the size of the whole box, placed at its start, moves the cursor below the box for
    // what follows.
    ImGui::Dummy(ImVec2(max.x - box.start.x, max.y - box.start.y));
}

} // namespace dravelo
