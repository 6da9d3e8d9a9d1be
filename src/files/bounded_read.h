// Reading a file the user hands over, without reading more of it than can be used.
#pragma once

#include <cstddef>
#include <filesystem>

#include "files/file_io.h"

namespace dravelo {

// At most `limit` bytes of the regular file at `path`: a longer file's first `limit`
// bytes, so that a caller asking one byte more than it accepts tells a file too long
// without reading it whole. Anything but a regular file fails.
ReadResult read_file_start(const std::filesystem::path& path, std::size_t limit);

} // namespace dravelo
