// Window creation on SDL2 with an OpenGL 3 core context.
#include "platform/window.h"

#include <cstdlib>
#include <string_view>

#include "platform/scale_sources.h"
#include "platform/window_placement.h"
#include "scale/opening_size.h"

namespace dravelo {
namespace {

// The part of the screen the window opens on that windows may take; nothing when SDL
// cannot tell.
WindowSize usable_area(SDL_Window* window) {
    SDL_Rect bounds{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &bounds) != 0)
        return {};
    return {bounds.w, bounds.h};
}

// X11 leaves scaling to programs: its windows are measured in pixels. The scale is read
// from the display the window is on, so the window is opened hidden at its size in
// points and given its real size before it is shown.
void size_for_desktop_scale(Window& window) {
    window.desktop_scale = choose_desktop_scale(read_scale_sources(window.window));
    const float scale = window.desktop_scale;
    const WindowSize size = opening_window_size(scale, usable_area(window.window));
    const WindowSize minimum = minimum_window_size(scale);
    SDL_SetWindowSize(window.window, size.width, size.height);
    SDL_SetWindowMinimumSize(window.window, minimum.width, minimum.height);
    // SDL centred the window for its first size; where no window manager places it,
    // it stays centred at its real one.
    SDL_SetWindowPosition(window.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

} // namespace

bool start_video(std::string& error) {
    // SDL reads the window class and the Wayland app id only from the environment. A
    // Wayland desktop finds the desktop entry, and so the icon, by the app id.
    ::setenv("SDL_VIDEO_X11_WMCLASS", "Dravelo", 1);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", DRAVELO_APP_ID, 1);
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Before the window exists, which then takes files dropped on it: rows to import.
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    // Trying the two desktop drivers by name keeps SDL from falling back to an
    // off-screen or console driver when no display is reachable.
    std::string reasons;
    for (const char* driver : {"x11", "wayland"}) {
        // Without a runtime directory the Wayland client library cannot connect and
        // would print its own complaint; the one line below says it all.
        const bool reachable =
            std::string_view(driver) != "wayland" || std::getenv("XDG_RUNTIME_DIR");
        if (reachable && SDL_VideoInit(driver) == 0)
            return true;
        reasons += std::string(reasons.empty() ? "" : "; ") + driver + ": " +
                   (reachable ? SDL_GetError() : "XDG_RUNTIME_DIR is not set");
    }
    error = "no display available (" + reasons + ")";
    return false;
}

bool create_window(Window& out, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);

    // Hidden until the window manager is left to place it.
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const int width = static_cast<int>(opening_width_points);
    const int height = static_cast<int>(opening_height_points);
    out.window = SDL_CreateWindow("Dravelo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  width, height, flags);
    if (out.window == nullptr) {
        // Hardware acceleration is preferred, not required.
        SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, -1);
        out.window = SDL_CreateWindow("Dravelo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                      width, height, flags);
    }
    if (out.window == nullptr) {
        error = SDL_GetError();
        return false;
    }
    size_for_desktop_scale(out);
    return true;
}

bool show_window(const WindowIcon& icon, Window& window, std::string& error) {
    set_window_icon(window.window, icon);
    leave_placement_to_window_manager(window.window);
    SDL_ShowWindow(window.window);

    window.gl_context = SDL_GL_CreateContext(window.window);
    if (window.gl_context == nullptr) {
        error = SDL_GetError();
        close_window(window);
        return false;
    }
    SDL_GL_MakeCurrent(window.window, window.gl_context);
    SDL_GL_SetSwapInterval(1);
    return true;
}

void close_window(Window& window) {
    if (window.gl_context != nullptr)
        SDL_GL_DeleteContext(window.gl_context);
    if (window.window != nullptr)
        SDL_DestroyWindow(window.window);
    window = Window{};
}

float pixel_scale(const Window& window) {
    int coordinates = 0, pixels = 0, height = 0;
    SDL_GetWindowSize(window.window, &coordinates, &height);
    SDL_GL_GetDrawableSize(window.window, &pixels, &height);
    const float framebuffer = coordinates > 0 && pixels > 0
                                  ? static_cast<float>(pixels) / static_cast<float>(coordinates)
                                  : 1.0f;
    return framebuffer * window.desktop_scale;
}

} // namespace dravelo
