// The command line: help, version, and refusing anything else.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace dravelo {
namespace {

// No arguments opens the window with status 0. Help and version write to out with status 0, and an
// unknown option or a stray argument writes an error to err with status 2.
TEST(CommandLine, AnswersHelpAndVersionAndRefusesTheRest) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool open_window;
        int exit_status;
        // Each string is a required prefix of that stream; an empty string requires the stream to
        // be empty.
        std::string out_start, err_start; // what each stream begins with ("" : empty)
    } cases[] = {
        {{}, true, 0, "", ""},
        {{"--help"}, false, 0, "Usage: dravelo [OPTION]\n", ""},
        {{"-h"}, false, 0, "Usage: dravelo [OPTION]\n", ""},
        {{"--version"}, false, 0, "dravelo 1.2.3\n", ""},
        {{"-V", "--help"}, false, 0, "dravelo 1.2.3\n", ""}, // the first option decides
        {{"--colour"},
         false,
         2,
         "",
         "dravelo: unrecognized option '--colour'\nUsage: dravelo [OPTION]\n"},
        {{"notes.txt"},
         false,
         2,
         "",
         "dravelo: unexpected argument 'notes.txt'\nUsage: dravelo [OPTION]\n"},
        {{"--help=x"}, false, 2, "", "dravelo: unrecognized option '--help=x'\n"},
    };
    for (const Case& c : cases) {
        const std::string name =
            c.arguments.empty() ? "no option" : std::string(c.arguments.front());
        const CommandLineAnswer answer = answer_command_line(c.arguments, "1.2.3");
        EXPECT_EQ(answer.open_window, c.open_window) << name;
        EXPECT_EQ(answer.exit_status, c.exit_status) << name;
        // Checking emptiness as well as the prefix makes an empty expected prefix fail on any
        // output at all.
        EXPECT_TRUE(answer.out.starts_with(c.out_start) &&
                    answer.out.empty() == c.out_start.empty())
            << name << ": " << answer.out;
        EXPECT_TRUE(answer.err.starts_with(c.err_start) &&
                    answer.err.empty() == c.err_start.empty())
            << name << ": " << answer.err;
    }
    // The version answer is exactly one line, with nothing after the version string.
    EXPECT_EQ(answer_command_line({"--version"}, "1.2.3").out, "dravelo 1.2.3\n") << "one line";
    EXPECT_NE(answer_command_line({"--help"}, "1.2.3").out.find("--import FILE"),
              std::string::npos);
}

// The file is given as --import FILE or --import=FILE. --skip-bad-lines may come before or after
// it and sets the flag. The word after --import is taken as the file even when it starts with '-'.
TEST(CommandLine, TakesAnImportWithItsOneOption) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<ImportRequest> import;
        // Any error means no import request, status 2, no window and nothing on out.
        std::string err_start; // "" : none, status 0; else status 2
    } cases[] = {
        {{"--import", "rows.tsv"}, ImportRequest{"rows.tsv", false}, ""},
        {{"--import=rows.tsv"}, ImportRequest{"rows.tsv", false}, ""},
        {{"--import", "rows.tsv", "--skip-bad-lines"}, ImportRequest{"rows.tsv", true}, ""},
        {{"--skip-bad-lines", "--import", "-rows.tsv"}, ImportRequest{"-rows.tsv", true}, ""},
        {{"--import"}, std::nullopt, "dravelo: option requires an argument '--import'\n"},
        {{"--import="}, std::nullopt, "dravelo: option requires an argument '--import'\n"},
        {{"--skip-bad-lines"},
         std::nullopt,
         "dravelo: option '--skip-bad-lines' needs --import FILE\n"},
        {{"--import", "a.tsv", "--import", "b.tsv"},
         std::nullopt,
         "dravelo: option given twice '--import'\n"},
        {{"--import", "a.tsv", "b.tsv"}, std::nullopt, "dravelo: unexpected argument 'b.tsv'\n"},
        {{"--import", "a.tsv", "--help"}, std::nullopt, "dravelo: unrecognized option '--help'\n"},
    };
    for (const Case& c : cases) {
        std::string name;
        // The arguments are joined with spaces only to label failures.
        for (std::string_view argument : c.arguments)
            name += std::string(argument) + " ";
        const CommandLineAnswer answer = answer_command_line(c.arguments, "1.2.3");
        EXPECT_FALSE(answer.open_window) << name;
        EXPECT_EQ(answer.import, c.import) << name;
        EXPECT_EQ(answer.exit_status, c.err_start.empty() ? 0 : 2) << name;
        EXPECT_TRUE(answer.err.starts_with(c.err_start)) << name << ": " << answer.err;
        EXPECT_EQ(answer.err.empty(), c.err_start.empty()) << name;
        EXPECT_EQ(answer.out, "") << name;
    }
}

} // namespace
} // namespace dravelo
