/*
 * Runs the program's frames with no window: the constructor builds a context and font atlas, and
 * frame() advances a fixed 1/60 s clock, calls the frame driver with the focus state of the
 * previous frame, then renders or just ends the frame. click() places the pointer and spends three
 * frames hovering, pressing and releasing.
 */
#include "headless.h"

#include "data/catalog.h"
#include "theme/fonts.h"

namespace dravelo::bench {

HeadlessFrames::HeadlessFrames(ImVec2 display) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = display;
    install_fonts(io, 1.0f);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Builds the atlas pixels before the first NewFrame; they are not uploaded, only a placeholder
    // texture id is set.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(std::uintptr_t{2}));
}

HeadlessFrames::~HeadlessFrames() { ImGui::DestroyContext(); }

FrameEnd HeadlessFrames::frame(DraveloApp& app) {
    constexpr double frame_seconds = 1.0 / 60.0;
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = static_cast<float>(frame_seconds);
    // The clock starts at 1.0, so the third frame reports 1.05.
    time_ += frame_seconds;
    FrameInput input;
    input.time = time_;
    input.widget_had_focus = widget_had_focus_;
    ImGui::NewFrame();
    const FrameEnd end = run_frame(app, input, shell);
    // Only a completed frame produces draw data; otherwise the frame is only closed.
    if (end == FrameEnd::completed)
        ImGui::Render();
    else
        ImGui::EndFrame();
    // Feeds the next frame's input.
    widget_had_focus_ = widget_holds_keyboard_focus();
    return end;
}

bool HeadlessFrames::click(DraveloApp& app, std::string_view name) {
    const auto found = shell.controls.find(name);
    if (found == shell.controls.end())
        return false;
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = found->second.GetCenter();
    frame(app); // hover first, as a real pointer would
    io.MouseDown[0] = true;
    frame(app);
    io.MouseDown[0] = false;
    frame(app);
    return true;
}

bool HeadlessFrames::popup_open() { return GImGui->OpenPopupStack.Size > 0; }

std::vector<Expression> catalog_with_b1(std::size_t extra_b1) {
    std::vector<Expression> catalog = load_embedded_catalog();
    const std::size_t shipped = catalog.size();
    // The shipped > 0 test keeps i % shipped from dividing by zero.
    for (std::size_t i = 0; i < extra_b1 && shipped > 0; ++i) {
        Expression copy = catalog[i % shipped];
        copy.spanish += " (B1 " + std::to_string(i) + ")";
        copy.level = Level::B1;
        catalog.push_back(std::move(copy));
    }
    return catalog;
}

} // namespace dravelo::bench
