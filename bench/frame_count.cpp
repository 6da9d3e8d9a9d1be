// Runs a given number of normal-layout frames and exits; run under callgrind with
// two counts, the difference of the totals is the cost of the extra frames alone.
//
// Usage: frame_count FRAMES
#include <cstdio>
#include <cstdlib>

#include "app/factory.h"
#include "data/catalog.h"
#include "support/temp_dir.h"
#include "ui/harness.h"

int main(int argc, char** argv) {
    const long frames_wanted = argc == 2 ? std::strtol(argv[1], nullptr, 10) : -1;
    if (frames_wanted < 0) {
        std::fprintf(stderr, "usage: frame_count FRAMES\n");
        return 2;
    }
    using namespace dravelo;
    const dravelo::testing::TempDir directory;
    dravelo::testing::Harness frames;
    DraveloApp app = create_app(load_embedded_catalog(), directory.path);
    frames.shell.recording = false; // count the frame, not the test probe
    for (long i = 0; i < frames_wanted; ++i)
        frames.frame(app);
    return 0;
}
