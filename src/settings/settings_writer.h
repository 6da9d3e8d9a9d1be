// The text of settings.json.
#pragma once

#include <string>

#include "settings/settings.h"

namespace dravelo {

// The file's canonical text: two-space indent, no newline at the end.
std::string format_settings(const Settings& settings);

} // namespace dravelo
