// The settings file sits beside the executable.
#include "settings/settings_location.h"

namespace dravelo {

std::optional<std::filesystem::path> settings_path(const std::optional<std::filesystem::path>& base_dir) {
    if (!base_dir)
        return std::nullopt;
    return *base_dir / "settings.json";
}

} // namespace dravelo
