// Requests carry the speed chosen when they are made.
#include "app/speech_requests.h"

#include "app/selection.h"

namespace dravelo {

void request_speech(DraveloApp& app, std::string_view text) {
    if (app.speech_problem)
        return;
    app.speech_request = SpeechRequest{std::string(text), app.speech_options.slow_speech};
}

void speak_current_card(DraveloApp& app) {
    if (const Expression* card = browse_card(app))
        request_speech(app, card->spanish);
}

namespace {

ShownCard card_shown(const DraveloApp& app) {
    // The phrase tells the cards apart, as it does for the notes and practice.
    if (practising(app)) {
        const PracticeMode& practice = app.practice;
        return {true, practice.session.current ? practice.session.current->spanish : "",
                practice.record.log.size()};
    }
    const Expression* card = browse_card(app);
    return {false, card ? card->spanish : "", 0};
}

} // namespace

bool shown_card_changed(DraveloApp& app) {
    ShownCard shown = card_shown(app);
    if (app.card_at_frame_end == shown)
        return false;
    const bool first_frame = !app.card_at_frame_end;
    app.card_at_frame_end = std::move(shown);
    return !first_frame;
}

} // namespace dravelo
