// The bare window the program is measured against: the same toolkit set up the
// same way (SDL2, an OpenGL 3.2 core context, vertical sync, the FreeType font
// builder), one 13 px face, one line of text in one 1200 × 800 window, redrawn
// at 60 Hz for as long as it runs.
//
// Usage: baseline_window MARKER_FILE
// MARKER_FILE is created when the first frame is done; SIGTERM or closing ends it.
#include <chrono>
#include <cstdio>
#include <thread>

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include "assets/assets.h"

namespace {

constexpr double frame_period = 1.0 / 60.0;

int fail(const char* what) {
    std::fprintf(stderr, "Error: %s: %s\n", what, SDL_GetError());
    return 1;
}

void add_font(ImGuiIO& io) {
    ImFontAtlas& atlas = *io.Fonts;
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false; // the bytes are part of the executable
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    const std::string_view data = dravelo::assets::inter_regular;
    io.FontDefault = atlas.AddFontFromMemoryTTF(const_cast<char*>(data.data()),
                                                static_cast<int>(data.size()), 13.0f, &config);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: baseline_window MARKER_FILE\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return fail("SDL_Init");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Baseline", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1200, 800,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
        return fail("SDL_CreateWindow");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr)
        return fail("SDL_GL_CreateContext");
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);

    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    add_font(io);
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 150");

    using Clock = std::chrono::steady_clock;
    bool first_frame = true;
    for (bool running = true; running;) {
        const Clock::time_point frame_start = Clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                running = false;
            ImGui_ImplSDL2_ProcessEvent(&event);
        }
        if (!running)
            break;

        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("baseline", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        ImGui::TextUnformatted("One line of text.");
        ImGui::End();
        if (first_frame) {
            // The same step at which the program writes settings.json in its first
            // frame: after the layout, before drawing, so both clocks stop alike.
            if (std::FILE* marker = std::fopen(argv[1], "w"))
                std::fclose(marker);
            first_frame = false;
        }
        ImGui::Render();
        glViewport(0, 0, static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x),
                   static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y));
        glClearColor(0.05f, 0.05f, 0.07f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window);

        // Vertical sync does not hold under Xvfb; the deadline keeps the pace at 60 Hz.
        std::this_thread::sleep_until(frame_start +
                                      std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(frame_period)));
    }

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
