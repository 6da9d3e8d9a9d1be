// Dravelo: flash cards of everyday Spanish phrases.
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "platform/run_program.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const dravelo::CommandLineAnswer answer =
        dravelo::answer_command_line(arguments, DRAVELO_VERSION);
    if (answer.open_window)
        return dravelo::run_program();
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    return answer.exit_status;
}
