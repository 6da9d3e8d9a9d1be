// The cost of one whole frame (new frame, the frame driver, render) without a
// window, for the three screens a person sits in front of most.
#include <benchmark/benchmark.h>

#include "app/factory.h"
#include "data/catalog.h"
#include "headless.h"

namespace dravelo::bench {
namespace {

// The first frames write settings.json and settle the layout; they are not measured.
constexpr int warm_up_frames = 5;

void run_frames(benchmark::State& state, HeadlessFrames& frames, DraveloApp& app) {
    for (auto _ : state)
        frames.frame(app);
    benchmark::ClobberMemory();
}

void normal_layout(benchmark::State& state) {
    const TempDir directory;
    HeadlessFrames frames;
    DraveloApp app = create_app(load_embedded_catalog(), directory.path());
    for (int i = 0; i < warm_up_frames; ++i)
        frames.frame(app);
    run_frames(state, frames, app);
}

void fullscreen_layout(benchmark::State& state) {
    const TempDir directory;
    HeadlessFrames frames;
    DraveloApp app = create_app(load_embedded_catalog(), directory.path());
    app.fullscreen = true;
    for (int i = 0; i < warm_up_frames; ++i)
        frames.frame(app);
    run_frames(state, frames, app);
}

// The side panel with the category list dropped down, over a catalog that has
// entries above A1 too.
void category_list_open(benchmark::State& state) {
    const TempDir directory;
    HeadlessFrames frames;
    DraveloApp app = create_app(catalog_with_b1(120), directory.path());
    for (int i = 0; i < warm_up_frames; ++i)
        frames.frame(app);
    std::string control;
    for (const auto& [name, rect] : frames.shell.controls)
        if (name.find("category") != std::string::npos) {
            control = name;
            break;
        }
    const bool clicked = !control.empty() && frames.click(app, control);
    if (!clicked)
        state.SetLabel("no category control drawn: side panel without its category section");
    else if (!HeadlessFrames::popup_open())
        state.SetLabel("clicked '" + control + "' but no list opened");
    else
        state.SetLabel("list of '" + control + "' open");
    run_frames(state, frames, app);
}

BENCHMARK(normal_layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullscreen_layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(category_list_open)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
