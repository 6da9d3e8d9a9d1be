// The language box: two full-width selectable buttons in a rounded, filled box.
#include "ui/language_box.h"

#include <algorithm>
#include <string_view>

#include <imgui.h>

#include "theme/palette.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float box_margin = 6;
constexpr float button_height = 28;

void language_button(std::string_view caption, UILanguage value, UILanguage& language,
                     std::string_view name, WindowShell& shell) {
    const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    // Read `language` now, not before the first button: a click on the first
    // button already shows on the second one in the same frame.
    if (selectable(caption, language == value, ImVec2(width, button_height)))
        language = value;
    note_item(shell, name);
}

} // namespace

void draw_language_box(UILanguage& language, WindowShell& shell) {
    Box box;
    begin_box(box, BoxStyle{.fill = palette::open_fill,
                            .rounding = 8,
                            .margin_left = box_margin,
                            .margin_right = box_margin,
                            .margin_top = box_margin,
                            .margin_bottom = box_margin,
                            .full_width = true});
    // The captions name each language in itself, whatever the interface language.
    language_button("Espanol", UILanguage::Spanish, language, "language_spanish", shell);
    language_button("English", UILanguage::English, language, "language_english", shell);
    end_box(box);
}

} // namespace dravelo
