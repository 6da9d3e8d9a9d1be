// The toolkit with its real SDL backend on SDL's off-screen video driver: events
// pushed into SDL's queue go the program's way into headless frames.
#pragma once

#include <gtest/gtest.h>

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/display_in_points.h"
#include "platform/key_hold_back.h"
#include "platform/pointer_from_events.h"
#include "platform/sdl_input.h"

namespace dravelo::testing {

class SdlToolkit : public ::testing::Test {
  protected:
    // A window `width` × `height` large in SDL's coordinates, `desktop_scale` of them a point.
    void open(int width, int height, float desktop_scale) {
        desktop_scale_ = desktop_scale;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, width, height, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int atlas_width = 0, atlas_height = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &atlas_width, &atlas_height);
        ImGui_ImplSDL2_InitForOpenGL(window_, nullptr);
    }
    void TearDown() override {
        if (ImGui::GetCurrentContext() != nullptr) {
            if (ImGui::GetIO().BackendPlatformUserData != nullptr)
                ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (window_ != nullptr)
            SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // Takes SDL's waiting events and begins a toolkit frame, as the program does.
    PolledEvents begin_frame(FrameInput& input) {
        const PolledEvents polled = poll_frame_events(hold_, desktop_scale_, input);
        ImGui_ImplSDL2_NewFrame();
        place_pointer_from_events(ImGui::GetIO(), window_);
        express_in_points(ImGui::GetIO(), window_, desktop_scale_);
        ImGui::NewFrame();
        return polled;
    }

    SDL_Window* window() const { return window_; }

  private:
    SDL_Window* window_ = nullptr;
    float desktop_scale_ = 1;
    KeyHoldBack hold_;
};

} // namespace dravelo::testing
