// --help and --version in the GNU style; anything else is refused with the usage.
#include "app/command_line.h"

namespace dravelo {
namespace {

constexpr std::string_view usage = "Usage: dravelo [OPTION]\n"
                                   "Study everyday Spanish phrases, one card at a time.\n"
                                   "With no option, the program opens its window.\n"
                                   "\n"
                                   "  -h, --help     display this help and exit\n"
                                   "  -V, --version  output version information and exit\n";

} // namespace

CommandLineAnswer answer_command_line(const std::vector<std::string_view>& arguments,
                                      std::string_view version) {
    if (arguments.empty())
        return {.open_window = true};
    // As in GNU tools, the first option decides and whatever follows it is not looked at.
    const std::string_view first = arguments.front();
    if (first == "--help" || first == "-h")
        return {.out = std::string(usage)};
    if (first == "--version" || first == "-V")
        return {.out = "dravelo " + std::string(version) + "\n"};
    const char* problem = first.starts_with('-') ? "unrecognized option" : "unexpected argument";
    return {.exit_status = 2,
            .err = "dravelo: " + std::string(problem) + " '" + std::string(first) + "'\n" +
                   std::string(usage)};
}

} // namespace dravelo
