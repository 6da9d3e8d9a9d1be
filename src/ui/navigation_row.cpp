// The navigation buttons: pictures always, texts only where the buttons are wide enough.
#include "ui/navigation_row.h"

#include <algorithm>
#include <string_view>

#include "app/selection.h"
#include "theme/text_styles.h"
#include "ui/images.h"
#include "ui/layout_math.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

bool navigation_button(WindowShell& shell, std::string_view name, const SvgPicture& picture,
                       std::string_view text, bool with_text, ImVec2 size) {
    ButtonContent content;
    content.text = with_text ? text : std::string_view();
    content.text_style = text_styles::navigation_caption;
    content.picture = &picture;
    content.picture_size = fit_within(picture, navigation_picture_box, navigation_picture_box);
    const bool clicked = button(shell, name, content, size);
    note_item(shell, name);
    return clicked;
}

} // namespace

void draw_navigation_row(DraveloApp& app, const Labels& labels, WindowShell& shell,
                         NavigationSizes sizes) {
    const float available = ImGui::GetContentRegionAvail().x;
    const float width = navigation_button_width(available, sizes.max_row_width, sizes.gap);
    const bool with_text = navigation_shows_text(width);
    const ImVec2 size(width, sizes.button_height);
    const SvgPicture previous = arrow_left_picture();
    const SvgPicture shuffle = shuffle_picture();
    const SvgPicture next = arrow_right_picture();

    ImGui::SetCursorPosX(ImGui::GetCursorPosX() +
                         navigation_lead_space(available, sizes.max_row_width));
    // The gap is the whole distance between buttons, so the three buttons and two
    // gaps make exactly the row width and the row stays centred and inside the area.
    const bool go_back = navigation_button(shell, "previous_button", previous,
                                           labels.previous_button, with_text, size);
    ImGui::SameLine(0, sizes.gap);
    const bool mix =
        navigation_button(shell, "shuffle_button", shuffle, labels.shuffle_button, with_text, size);
    ImGui::SameLine(0, sizes.gap);
    const bool go_on =
        navigation_button(shell, "next_button", next, labels.next_button, with_text, size);

    // The buttons act only on a selection.
    if (app.filtered.empty())
        return;
    if (go_back)
        previous_card(app);
    if (mix)
        shuffle_cards(app);
    if (go_on)
        next_card(app);
}

} // namespace dravelo
