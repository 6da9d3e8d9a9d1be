// Reading the one record a data file holds, the same way for every file of ours.
#pragma once

#include <optional>
#include <string_view>

#include "files/file_io.h"
#include "text/unicode.h"

namespace dravelo {

// The record in `file` as `parse` reads it; the default record when the file is
// missing or cannot be used, and a file that exists but cannot be used is marked to
// be set aside before it is first replaced.
template <typename Record>
Record read_record(DataFile& file, std::optional<Record> (*parse)(std::string_view)) {
    ReadResult read = read_data_file(file);
    if (read.status != ReadStatus::ok)
        return Record{};
    std::optional<Record> record = is_valid_utf8(read.bytes) ? parse(read.bytes) : std::nullopt;
    if (!record) {
        file.set_aside_before_write = true;
        return Record{};
    }
    return std::move(*record);
}

} // namespace dravelo
