// The program's few command-line options, answered before any window opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravelo {

struct CommandLineAnswer {
    bool open_window = false; // no option: the program runs as usual
    int exit_status = 0;
    std::string out = {}; // for standard output
    std::string err = {}; // for standard error
};

// `arguments` without the program's name.
CommandLineAnswer answer_command_line(const std::vector<std::string_view>& arguments,
                                      std::string_view version);

} // namespace dravelo
