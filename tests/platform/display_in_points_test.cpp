// The toolkit in points on a window measured in pixels: the display and the pointer.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/display_in_points.h"
#include "platform/sdl_toolkit.h"

namespace dravelo {
namespace {

TEST(PointDisplay, WindowCoordinatesBecomePointsAndTheFramebufferIsFilled) {
    struct Case {
        const char* name;
        ImVec2 window, drawable;
        float scale;
        ImVec2 size;
    } cases[] = {
        {"natural size", {1200, 800}, {1200, 800}, 1, {1200, 800}},
        {"X11 at 2", {2400, 1600}, {2400, 1600}, 2, {1200, 800}},
        {"X11 at 1.5", {1800, 1200}, {1800, 1200}, 1.5f, {1200, 800}},
        {"X11 at 1.25, odd size", {1601, 1001}, {1601, 1001}, 1.25f, {1280.8f, 800.8f}},
        {"a framebuffer scaled by the window system", {1200, 800}, {2400, 1600}, 1, {1200, 800}},
        {"both scales", {1500, 1000}, {3000, 2000}, 1.25f, {1200, 800}},
    };
    for (const Case& c : cases) {
        const PointDisplay display = point_display(c.window, c.drawable, c.scale);
        EXPECT_NEAR(display.size.x, c.size.x, 0.01f) << c.name;
        EXPECT_NEAR(display.size.y, c.size.y, 0.01f) << c.name;
        EXPECT_NEAR(display.framebuffer_scale.x, c.drawable.x / c.size.x, 1e-4f) << c.name;
        EXPECT_NEAR(display.framebuffer_scale.y, c.drawable.y / c.size.y, 1e-4f) << c.name;
    }
    const PointDisplay minimised = point_display(ImVec2(0, 0), ImVec2(2400, 1600), 2);
    EXPECT_EQ(minimised.size.x, 0);
    EXPECT_EQ(minimised.size.y, 0);
    EXPECT_EQ(minimised.framebuffer_scale.x, 1);
}

// The OpenGL backend takes the viewport's size as points × scale cut to a whole
// number: for every window size it must come out as the framebuffer's. Some scales
// miss it by a rounding at some sizes (Xft.dpi 100 at 544 pixels).
TEST(PointDisplay, TheRenderersViewportCoversTheWholeFramebufferAtEverySize) {
    int mismatches = 0;
    for (int dpi = 48; dpi <= 384 && mismatches < 5; ++dpi) {
        const float scale = static_cast<float>(dpi / 96.0);
        for (int pixels = 480; pixels <= 4000 && mismatches < 5; ++pixels) {
            const ImVec2 window(static_cast<float>(pixels), static_cast<float>(pixels));
            const PointDisplay display = point_display(window, window, scale);
            if (static_cast<int>(display.size.x * display.framebuffer_scale.x) != pixels) {
                ADD_FAILURE() << pixels << " pixels at scale " << scale << " (Xft.dpi " << dpi
                              << ")";
                ++mismatches;
            }
        }
    }
}

// A grid of 100-point cells drawn in points; the pointer is placed in window pixels.
class PointerAtScale : public testing::SdlToolkit, public ::testing::WithParamInterface<float> {
  protected:
    static constexpr int columns = 4;
    static constexpr float cell = 100;

    void SetUp() override {
        open(static_cast<int>(1200 * GetParam()), static_cast<int>(800 * GetParam()), GetParam());
        // The toolkit finds a window under the pointer from the window's second frame on.
        frame(ImVec2(-FLT_MAX, -FLT_MAX));
    }

    // The cell a click at window pixel (x, y) hits, or -1 for none.
    int click_at(int x, int y) {
        const ImVec2 pixel(static_cast<float>(x), static_cast<float>(y));
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        ImGui_ImplSDL2_ProcessEvent(&press);
        int clicked = frame(pixel); // pressed here,
        if (const int released = frame(pixel); released >= 0)
            clicked = released; // clicked as it is released
        return clicked;
    }

    ImVec2 pointer() const { return ImGui::GetIO().MousePos; }

  private:
    int frame(ImVec2 pixel) {
        ImGui_ImplSDL2_NewFrame();
        // SDL's off-screen driver gives no window the pointer, so the backend leaves no
        // position; with a display it puts there the pointer's place in window pixels.
        ImGui::GetIO().MousePos = pixel;
        express_in_points(ImGui::GetIO(), window(), GetParam());
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::Begin("grid", nullptr, ImGuiWindowFlags_NoDecoration);
        int clicked = -1;
        for (int at = 0; at < 3 * columns; ++at) {
            ImGui::SetCursorScreenPos(ImVec2(static_cast<float>(at % columns) * cell,
                                             static_cast<float>(at / columns) * cell));
            ImGui::PushID(at);
            if (ImGui::Button("##cell", ImVec2(cell, cell)))
                clicked = at;
            ImGui::PopID();
        }
        ImGui::End();
        ImGui::PopStyleVar();
        ImGui::EndFrame();
        return clicked;
    }
};

TEST_P(PointerAtScale, AClickAtAPointsPixelsHitsWhatIsDrawnAtThatPoint) {
    const float scale = GetParam();
    struct Case {
        float x, y; // points, each a whole number of pixels at every scale tested
        int cell;
    } cases[] = {
        {50, 50, 0},   {298, 2, 2},    {302, 2, 3},   {102, 198, 5},
        {102, 202, 9}, {398, 298, 11}, {402, 50, -1}, {50, 302, -1},
    };
    for (const Case& c : cases) {
        const int x = static_cast<int>(std::lround(c.x * scale));
        const int y = static_cast<int>(std::lround(c.y * scale));
        EXPECT_EQ(click_at(x, y), c.cell) << "pixel " << x << ", " << y << " at scale " << scale;
        EXPECT_FLOAT_EQ(pointer().x, c.x);
        EXPECT_FLOAT_EQ(pointer().y, c.y);
    }
    EXPECT_FLOAT_EQ(ImGui::GetIO().DisplaySize.x, 1200);
    EXPECT_FLOAT_EQ(ImGui::GetIO().DisplaySize.y, 800);
    EXPECT_FLOAT_EQ(ImGui::GetIO().DisplayFramebufferScale.x, scale);
}

INSTANTIATE_TEST_SUITE_P(DesktopScales, PointerAtScale, ::testing::Values(1.0f, 1.5f, 2.0f));

} // namespace
} // namespace dravelo
