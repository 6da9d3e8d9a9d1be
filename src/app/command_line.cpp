// --help and --version in the GNU style, and --import with its one option; anything
// else is refused with the usage.
#include "app/command_line.h"

namespace dravelo {
namespace {

// Printed alone for --help, and appended after the message of every refusal, so a wrong command
// line always shows the full usage.
constexpr std::string_view usage =
    "Usage: dravelo [OPTION]\n"
    "  or:  dravelo --import FILE [--skip-bad-lines]\n"
    "Study everyday Spanish phrases, one card at a time.\n"
    "With no option, the program opens its window.\n"
    "\n"
    "  -h, --help        display this help and exit\n"
    "  -V, --version     output version information and exit\n"
    "      --import FILE  add the phrases in FILE, rows of tab- or comma-separated\n"
    "                     text, to your own, without opening the window; when any\n"
    "                     line is refused, nothing is added\n"
    "      --skip-bad-lines  with --import, add the good lines and leave out the\n"
    "                     refused ones\n";

constexpr std::string_view import_option = "--import";
constexpr std::string_view skip_option = "--skip-bad-lines";

// Every refusal exits with status 2 and writes only to standard error: the program's name, the
// message, then the usage; standard output stays empty.
CommandLineAnswer refuse_because(const std::string& message) {
    return {.exit_status = 2, .err = "dravelo: " + message + "\n" + std::string(usage)};
}

// For example, refuse("unrecognized option", "-x") gives the message "dravelo: unrecognized option
// '-x'".
CommandLineAnswer refuse(std::string_view problem, std::string_view argument) {
    return refuse_because(std::string(problem) + " '" + std::string(argument) + "'");
}

// --import FILE (or --import=FILE) and --skip-bad-lines, in either order, nothing else.
CommandLineAnswer answer_import(const std::vector<std::string_view>& arguments) {
    ImportRequest request;
    bool file_given = false;
    // Every argument is checked here, unlike --help, so a stray word after --import is refused.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == skip_option) {
            request.skip_bad_lines = true;
        } else if (argument == import_option || argument.starts_with("--import=")) {
            // A second --import is refused even when it names the same file.
            if (file_given)
                return refuse("option given twice", import_option);
            if (argument == import_option) {
                // With "--import" as the last argument there is no file to take; otherwise the
                // next argument is taken as the file, whatever it looks like, and skipped by the
                // loop.
                if (i + 1 == arguments.size())
                    return refuse("option requires an argument", import_option);
                request.file = std::string(arguments[++i]);
            } else {
                // The length of "--import" plus one skips the '=': "--import=words.csv" gives
                // "words.csv", while "--import=" gives "" and is refused below.
                request.file = std::string(argument.substr(import_option.size() + 1));
            }
            file_given = true;
        } else {
            return refuse(argument.starts_with('-') ? "unrecognized option" : "unexpected argument",
                          argument);
        }
    }
    // Reached only when --skip-bad-lines came first and no --import followed it.
    if (!file_given)
        return refuse_because("option '" + std::string(skip_option) + "' needs --import FILE");
    // An empty file name comes from "--import=" or from an empty argument after "--import".
    if (request.file.empty())
        return refuse("option requires an argument", import_option);
    return {.import = std::move(request)};
}

} // namespace

CommandLineAnswer answer_command_line(const std::vector<std::string_view>& arguments,
                                      std::string_view version) {
    if (arguments.empty())
        return {.open_window = true};
    // As in GNU tools, the first option decides and whatever follows it is not looked at.
    const std::string_view first = arguments.front();
    // Help and version leave exit_status at 0 and open no window.
    if (first == "--help" || first == "-h")
        return {.out = std::string(usage)};
    if (first == "--version" || first == "-V")
        return {.out = "dravelo " + std::string(version) + "\n"};
    if (first == import_option || first.starts_with("--import=") || first == skip_option)
        return answer_import(arguments);
    return refuse(first.starts_with('-') ? "unrecognized option" : "unexpected argument", first);
}

} // namespace dravelo
