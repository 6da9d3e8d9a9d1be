// A headless frame harness: a real ImGui context with its font atlas and no window.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>
#include <map>

#include "app/file_writes.h"
#include "speech/speech_output.h"
#include "theme/fonts.h"
#include "ui/frame_driver.h"

namespace dravelo::testing {

// Records what drawing code asked of the window.
class FakeShell : public WindowShell {
  public:
    std::vector<bool> fullscreen_requests;
    struct PictureRequest {
        std::string id;
        float width, height;
    };
    std::vector<PictureRequest> pictures; // in the last frame

    std::map<std::string, ImRect, std::less<>>
        controls; // named control → rectangle in the last frame
    // Off, the shell answers like the real one and keeps nothing, so a benchmark
    // measures the frame and not this bookkeeping.
    bool recording = true;

    bool has(std::string_view name) const { return controls.contains(name); }
    // Where a control was drawn in the last frame; fails the test when it was not.
    ImRect rect(std::string_view name) const {
        const auto found = controls.find(name);
        if (found == controls.end()) {
            ADD_FAILURE() << name << " was not drawn";
            return ImRect(0, 0, 0, 0);
        }
        return found->second;
    }

    void set_fullscreen(bool fullscreen) override { fullscreen_requests.push_back(fullscreen); }
    void note_control(std::string_view name, ImVec2 min, ImVec2 max) override {
        if (recording)
            controls.insert_or_assign(std::string(name), ImRect(min, max));
    }
    ImTextureID picture_texture(const SvgPicture& picture, float width, float height) override {
        if (recording)
            pictures.push_back({std::string(picture.id), width, height});
        return reinterpret_cast<ImTextureID>(std::uintptr_t{1});
    }
};

// Records what the frames asked to hear and to stop; fails as told.
class FakeSpeech : public SpeechOutput {
  public:
    std::vector<SpeechRequest> heard; // every request handed over, in order
    int stops = 0;
    std::optional<SpeechProblem> failure;

    void speak(const SpeechRequest& request) override { heard.push_back(request); }
    void stop() override { ++stops; }
    std::optional<SpeechProblem> problem() const override { return failure; }
};

class Harness {
  public:
    FakeShell shell;
    FakeSpeech speech;
    double time = 1.0;
    double frame_seconds = 1.0 / 60.0;
    Day today = 20'802; // 2026-12-15, the local day every frame is drawn on
    // Each frame ends once what it handed to the file writers is on disk, as if their
    // event woke the next frame at once: what a test reads from disk is then what the
    // frame saved. Off, the writers go on on their own.
    bool wait_for_writes = true;

    // A display `display` points large, `pixel_scale` framebuffer pixels a point.
    explicit Harness(ImVec2 display = ImVec2(1200, 800), float pixel_scale = 1) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.DisplaySize = display;
        io.DisplayFramebufferScale = ImVec2(pixel_scale, pixel_scale);
        install_fonts(io, pixel_scale);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(std::uintptr_t{2}));
    }
    ~Harness() { ImGui::DestroyContext(); }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs one frame; `input.time` and focus are filled in as the platform would.
    FrameEnd frame(DraveloApp& app, FrameInput input = {}) { return frame(app, input, speech); }

    // The same with another speech output than the fake, such as the program's player.
    FrameEnd frame(DraveloApp& app, FrameInput input, SpeechOutput& output) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = static_cast<float>(frame_seconds);
        time += frame_seconds;
        input.time = time;
        input.today = today;
        input.widget_had_focus = widget_had_focus_;
        // The shell remembers only what this frame noted and requested, so that long
        // runs do not pile up requests and absent controls stay absent.
        shell.controls.clear();
        shell.pictures.clear();
        ImGui::NewFrame();
        const FrameEnd end = run_frame(app, input, shell, output);
        if (end == FrameEnd::completed)
            ImGui::Render();
        else
            ImGui::EndFrame();
        widget_had_focus_ = widget_holds_keyboard_focus();
        if (wait_for_writes)
            wait_until_written(app);
        return end;
    }

    // A press over the control in one frame and the release in the next.
    void click(DraveloApp& app, std::string_view name) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = shell.rect(name).GetCenter();
        io.MouseDown[0] = true;
        frame(app);
        io.MouseDown[0] = false;
        frame(app);
    }

    // Pretends a text field kept keyboard focus at the end of the last frame.
    void pretend_focus(bool focused) { widget_had_focus_ = focused; }
    // Whether a text field kept keyboard focus at the end of the last frame, as the
    // next frame is told.
    bool widget_had_focus() const { return widget_had_focus_; }

  private:
    bool widget_had_focus_ = false;
};

} // namespace dravelo::testing
