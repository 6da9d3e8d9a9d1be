// The cost of one whole frame (new frame, the frame driver, render) without a
// window, for the three screens a person sits in front of most.
#include <benchmark/benchmark.h>

#include "app/factory.h"
#include "data/catalog.h"
#include "support/temp_dir.h"
#include "ui/harness.h"

namespace dravelo::bench {
namespace {

using testing::Harness;
using testing::TempDir;

// The first frames write settings.json and settle the layout; they are not measured.
constexpr int warm_up_frames = 5;

// A state over `catalog` in `directory`, with its first frames already run.
DraveloApp settled_app(Harness& frames, std::vector<Expression> catalog, const TempDir& directory,
                       bool fullscreen = false) {
    DraveloApp app = create_app(std::move(catalog), directory.path);
    app.fullscreen = fullscreen;
    for (int i = 0; i < warm_up_frames; ++i)
        frames.frame(app);
    return app;
}

void run_frames(benchmark::State& state, Harness& frames, DraveloApp& app) {
    frames.shell.recording = false;
    for (auto _ : state)
        frames.frame(app);
    benchmark::ClobberMemory();
}

// The shipped catalog with `extra_b1` more entries at level B1 (copies of shipped
// ones under new Spanish texts), so the side panel shows its category section.
std::vector<Expression> catalog_with_b1(std::size_t extra_b1) {
    std::vector<Expression> catalog = load_embedded_catalog();
    const std::size_t shipped = catalog.size();
    for (std::size_t i = 0; i < extra_b1 && shipped > 0; ++i) {
        Expression copy = catalog[i % shipped];
        copy.spanish += " (B1 " + std::to_string(i) + ")";
        copy.level = Level::B1;
        catalog.push_back(std::move(copy));
    }
    return catalog;
}

// Presses and releases the primary button on a named control, hovering first as a
// real pointer would; false when no control of that name was drawn.
bool click(Harness& frames, DraveloApp& app, const std::string& name) {
    const auto found = frames.shell.controls.find(name);
    if (found == frames.shell.controls.end())
        return false;
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = found->second.GetCenter();
    frames.frame(app);
    io.MouseDown[0] = true;
    frames.frame(app);
    io.MouseDown[0] = false;
    frames.frame(app);
    return true;
}

void normal_layout(benchmark::State& state) {
    const TempDir directory;
    Harness frames;
    DraveloApp app = settled_app(frames, load_embedded_catalog(), directory);
    run_frames(state, frames, app);
}

void fullscreen_layout(benchmark::State& state) {
    const TempDir directory;
    Harness frames;
    DraveloApp app = settled_app(frames, load_embedded_catalog(), directory, true);
    run_frames(state, frames, app);
}

// The side panel with the category list dropped down.
void category_list_open(benchmark::State& state) {
    const TempDir directory;
    Harness frames;
    DraveloApp app = settled_app(frames, catalog_with_b1(120), directory);
    const bool open = click(frames, app, "category_dropdown") && GImGui->OpenPopupStack.Size > 0;
    state.SetLabel(open ? "list of 'category_dropdown' open" : "the category list did not open");
    run_frames(state, frames, app);
}

BENCHMARK(normal_layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullscreen_layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(category_list_open)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
