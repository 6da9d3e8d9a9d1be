// A picture-only button of the theme, dimmed like any disabled item when speech fails.
#include "ui/speaker_button.h"

#include <cmath>
#include <string>

#include "app/speech_requests.h"
#include "labels/speech_labels.h"
#include "ui/images.h"
#include "ui/widgets.h"

namespace dravelo {

void draw_speaker_beside(DraveloApp& app, WindowShell& shell, const SpeakerButton& speaker,
                         ImVec2 line_end, float line_height) {
    // The cursor is saved and restored at the end, so placing the button leaves the caller's
    // layout untouched.
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    const float side = speaker.size.side;
    // Centres the square on the line and rounds to a whole pixel: a 40-high line with a 36 side
    // places it 2 points below the line's top.
    ImGui::SetCursorScreenPos(
        ImVec2(line_end.x + speaker_gap, std::round(line_end.y + (line_height - side) / 2)));

    const SvgPicture picture = speaker_picture();
    const ButtonContent content{.text = {},
                                .picture = &picture,
                                .picture_size = ImVec2(speaker.size.picture, speaker.size.picture)};
    // While a speech problem is recorded, the disabled block makes the button dimmed and
    // unclickable.
    const bool usable = !app.speech_problem;
    if (!usable)
        ImGui::BeginDisabled();
    const bool clicked = button(shell, speaker.id, content, ImVec2(side, side));
    if (!usable)
        ImGui::EndDisabled();
    note_item(shell, speaker.id);
    if (clicked)
        request_speech(app, speaker.text);
    // The tooltip still shows on a disabled button, and in that case it gives the reason speech is
    // unavailable.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        const std::string tip =
            usable ? std::string(speaker.tooltip)
                   : speech_unavailable_message(app.settings.ui_language, *app.speech_problem);
        ImGui::SetTooltip("%s", tip.c_str());
    }
    ImGui::SetCursorScreenPos(cursor);
}

} // namespace dravelo
