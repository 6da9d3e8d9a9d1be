// Building the application state at start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/dravelo_app.h"
#include "data/catalog.h"

namespace dravelo {

// The state for a run: the catalog, the settings and notes found in `base_dir`
// (none: defaults and no notes, nothing ever written), the first selection and
// the restored position. Never fails; every unusable input has a fallback.
// `file_written` runs on a file's writer thread after each write of it.
// `load_pack` gives the A2 to B2 pack, called only when packs.json has it on.
DraveloApp create_app(std::vector<Expression> catalog,
                      std::optional<std::filesystem::path> base_dir,
                      const std::function<void()>& file_written = {},
                      std::vector<Expression> (*load_pack)() = load_embedded_pack);

} // namespace dravelo
