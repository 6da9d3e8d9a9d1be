// `dravelo --import FILE`: the rows of a file added to phrases.json without a window,
// all or nothing unless the refused lines are to be skipped.
#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "app/command_line.h"
#include "data/expression.h"

namespace dravelo {

// Adds the phrases of `request.file` to phrases.json in `data_dir`, whose built-in
// entries are `catalog`, and tells what it added and every line it refused. Adds
// nothing, with status 1, when a line is refused (unless skipped), the file cannot be
// used, nothing is new, or the program runs on the folder (holds its lock). A phrases.json that
// cannot be read is set aside, and said so, before it is replaced. The file is written before this
// returns.
CommandLineAnswer import_phrases(const ImportRequest& request,
                                 const std::optional<std::filesystem::path>& data_dir,
                                 std::span<const Expression> catalog);

} // namespace dravelo
