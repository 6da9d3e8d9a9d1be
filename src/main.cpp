// Dravelo: flash cards of everyday Spanish phrases.
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/phrase_import.h"
#include "data/catalog.h"
#include "files/paths.h"
#include "platform/run_program.h"

namespace {

// The phrases go where the window would keep them.
dravelo::CommandLineAnswer import_into_data_folder(const dravelo::ImportRequest& request) {
    // A refused data folder ends the import with status 1 and the reason on standard error, before
    // any phrase is read.
    const dravelo::DataFolder folder = dravelo::find_data_folder();
    if (!folder.refused.empty())
        return {.exit_status = 1, .err = "dravelo: " + folder.refused + "; nothing was added\n"};
    return dravelo::import_phrases(request, folder.path, dravelo::load_embedded_catalog());
}

} // namespace

int main(int argc, char** argv) {
    // argv[0], the program's name, is dropped when present, and an argc of 0 gives an empty list.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    dravelo::CommandLineAnswer answer = dravelo::answer_command_line(arguments, DRAVELO_VERSION);
    if (answer.open_window)
        return dravelo::run_program();
    // The import's answer replaces the first one, so its text and status are what gets printed and
    // returned.
    if (answer.import)
        answer = import_into_data_folder(*answer.import);
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    return answer.exit_status;
}
