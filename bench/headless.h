// Frames without a window for the benchmarks: a real ImGui context with the
// program's font atlas, a window shell that only records named controls, and
// application states in throw-away directories.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/dravelo_app.h"
#include "app/frame.h"
#include "app/window_shell.h"
#include "temp_dir.h"

namespace dravelo::bench {

class RecordingShell : public WindowShell {
  public:
    std::map<std::string, ImRect, std::less<>> controls; // named control → rectangle

    void set_fullscreen(bool) override {}
    void note_control(std::string_view name, ImVec2 min, ImVec2 max) override {
        controls.insert_or_assign(std::string(name), ImRect(min, max));
    }
    ImTextureID picture_texture(const SvgPicture&, float, float) override {
        return reinterpret_cast<ImTextureID>(std::uintptr_t{1});
    }
};

class HeadlessFrames {
  public:
    RecordingShell shell;

    explicit HeadlessFrames(ImVec2 display = ImVec2(1200, 800));
    ~HeadlessFrames();
    HeadlessFrames(const HeadlessFrames&) = delete;
    HeadlessFrames& operator=(const HeadlessFrames&) = delete;

    // One whole frame, as the program runs it: new frame, the frame driver, render.
    FrameEnd frame(DraveloApp& app);

    // Presses and releases the primary button at the middle of a named control over
    // two frames; false when no control of that name was drawn.
    bool click(DraveloApp& app, std::string_view name);

    // Whether any popup (a combo's list, a menu) is open.
    static bool popup_open();

  private:
    double time_ = 1.0;
    bool widget_had_focus_ = false;
};

// The shipped catalog with `extra_b1` more entries at level B1 (copies of shipped
// ones under new Spanish texts).
std::vector<Expression> catalog_with_b1(std::size_t extra_b1);

} // namespace dravelo::bench
