// One canonical text, written only in frames that changed a remembered value.
#include "settings/settings_writer.h"

#include <charconv>
#include <cmath>

namespace dravelo {
namespace {

// The shortest decimal that reads back as the same float, with ".0" after whole numbers.
std::string format_interval(float seconds) {
    if (!std::isfinite(seconds))
        return "null"; // JSON has no infinity; the reader then falls back to the defaults
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed);
    std::string written(text, result.ptr);
    if (written.find('.') == std::string::npos)
        written += ".0";
    return written;
}

const char* flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::string format_settings(const Settings& settings) {
    std::string out = "{\n";
    out += "  \"ui_language\": ";
    out += settings.ui_language == UILanguage::Spanish ? "\"Spanish\"" : "\"English\"";
    out += ",\n  \"show_transcription\": ";
    out += flag(settings.show_transcription);
    out += ",\n  \"show_translation\": ";
    out += flag(settings.show_translation);
    out += ",\n  \"active_levels\": ";
    if (settings.active_levels.empty()) {
        out += "[]";
    } else {
        out += "[";
        for (std::size_t i = 0; i < settings.active_levels.size(); ++i) {
            out += i == 0 ? "\n    \"" : ",\n    \"";
            out += level_name(settings.active_levels[i]);
            out += "\"";
        }
        out += "\n  ]";
    }
    out += ",\n  \"auto_scroll\": ";
    out += flag(settings.auto_scroll);
    out += ",\n  \"auto_scroll_interval\": ";
    out += format_interval(settings.auto_scroll_interval);
    out += ",\n  \"index\": ";
    out += std::to_string(settings.index);
    out += "\n}";
    return out;
}

} // namespace dravelo
