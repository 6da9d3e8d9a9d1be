// The settings file sits beside the executable.
#include "settings/settings_location.h"

#include "comments/base_dir.h"

namespace dravelo {

std::optional<std::filesystem::path> settings_path() {
    const auto dir = base_dir();
    if (!dir)
        return std::nullopt;
    return *dir / "settings.json";
}

} // namespace dravelo
