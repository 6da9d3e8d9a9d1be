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

} // namespace dravelo
