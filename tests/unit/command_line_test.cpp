// The command line: help, version, and refusing anything else.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace dravelo {
namespace {

TEST(CommandLine, AnswersHelpAndVersionAndRefusesTheRest) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool open_window;
        int exit_status;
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
        EXPECT_TRUE(answer.out.starts_with(c.out_start) &&
                    answer.out.empty() == c.out_start.empty())
            << name << ": " << answer.out;
        EXPECT_TRUE(answer.err.starts_with(c.err_start) &&
                    answer.err.empty() == c.err_start.empty())
            << name << ": " << answer.err;
    }
    EXPECT_EQ(answer_command_line({"--version"}, "1.2.3").out, "dravelo 1.2.3\n") << "one line";
}

} // namespace
} // namespace dravelo
