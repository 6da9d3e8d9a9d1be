// Building the application state at start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/dravelo_app.h"

namespace dravelo {

// The state for a run: the catalog, the settings and notes found in `base_dir`
// (none: defaults and no notes, nothing ever written), the first selection and
// the restored position. Never fails; every unusable input has a fallback.
// `practice_written` runs on the practice writer's thread after each write.
DraveloApp create_app(std::vector<Expression> catalog, std::optional<std::filesystem::path> base_dir,
                      std::function<void()> practice_written = {});

} // namespace dravelo
