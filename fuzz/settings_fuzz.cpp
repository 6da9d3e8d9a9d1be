// Any bytes as settings.json: whatever the reader accepts, the writer writes back
// so that the reader gives the same settings.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/settings_reader.h"
#include "settings/settings_writer.h"

using namespace dravelo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings =
        parse_settings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings)
        return 0;
    const std::string written = format_settings(*settings);
    const auto again = parse_settings(written);
    if (!std::isfinite(settings->auto_scroll_interval)) {
        // A number past the float range reads as infinity, which JSON cannot hold:
        // the writer puts null there, which the reader refuses.
        if (again)
            __builtin_trap();
        return 0;
    }
    if (!again || !(*again == *settings) ||
        std::bit_cast<std::uint32_t>(again->auto_scroll_interval) !=
            std::bit_cast<std::uint32_t>(settings->auto_scroll_interval) ||
        format_settings(*again) != written)
        __builtin_trap();
    return 0;
}
