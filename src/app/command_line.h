// The program's few command-line options, answered before any window opens.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelo {

// Rows of a file to add to the learner's phrases, without a window.
struct ImportRequest {
    std::filesystem::path file;
    bool skip_bad_lines = false; // add the good rows even when others are refused

    friend bool operator==(const ImportRequest&, const ImportRequest&) = default;
};

struct CommandLineAnswer {
    bool open_window = false; // no option: the program runs as usual
    int exit_status = 0;
    std::string out = {};                     // for standard output
    std::string err = {};                     // for standard error
    std::optional<ImportRequest> import = {}; // set: the caller imports, and answers so
};

// `arguments` without the program's name.
CommandLineAnswer answer_command_line(const std::vector<std::string_view>& arguments,
                                      std::string_view version);

} // namespace dravelo
