// Requests carry the speed chosen when they are made.
#include "app/speech_requests.h"

namespace dravelo {

void request_speech(DraveloApp& app, std::string_view text) {
    if (app.speech_problem)
        return;
    app.speech_request = SpeechRequest{std::string(text), app.speech_options.slow_speech};
}

void speak_current_card(DraveloApp& app) {
    if (!app.filtered.empty())
        request_speech(app, app.filtered[app.settings.index].spanish);
}

bool shown_card_changed(DraveloApp& app) {
    // The phrase tells the cards apart, as it does for the notes and practice.
    const std::string_view shown =
        app.filtered.empty() ? std::string_view() : app.filtered[app.settings.index].spanish;
    if (app.card_at_frame_end == shown)
        return false;
    const bool first_frame = !app.card_at_frame_end;
    app.card_at_frame_end = std::string(shown);
    return !first_frame;
}

} // namespace dravelo
