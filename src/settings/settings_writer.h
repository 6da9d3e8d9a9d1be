// Writing settings.json when the remembered values change.
#pragma once

#include <optional>
#include <string>

#include "files/file_io.h"
#include "settings/settings.h"

namespace dravelo {

// The file's canonical text: two-space indent, no newline at the end.
std::string format_settings(const Settings& settings);

// Writes `snapshot` when it differs from `last_saved`, which then holds it whether
// or not the write succeeded, so a failing disk is tried again only after the next
// change. Nothing when there was nothing to write.
std::optional<WriteResult> save_settings_if_changed(const Settings& snapshot, std::optional<Settings>& last_saved,
                              DataFile& file);

} // namespace dravelo
