// Start-up, the event loop and shut-down on SDL2 + OpenGL 3 + Dear ImGui.
#include "platform/run_program.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <malloc.h>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "app/factory.h"
#include "app/file_writes.h"
#include "app/heap_policy.h"
#include "app/pacing.h"
#include "assets/assets.h"
#include "data/catalog.h"
#include "files/paths.h"
#include "instance/instance_claim.h"
#include "instance/raise_listener.h"
#include "platform/bring_to_front.h"
#include "platform/display_in_points.h"
#include "platform/draw_data_snapshot.h"
#include "platform/font_texture.h"
#include "platform/frame_pacing.h"
#include "platform/pointer_from_events.h"
#include "platform/scale_sources.h"
#include "platform/sdl_input.h"
#include "platform/sdl_window_shell.h"
#include "platform/speech_setup.h"
#include "platform/window.h"
#include "platform/window_icon.h"
#include "platform/written_event.h"
#include "practice/calendar_day.h"
#include "text/line_wrap.h"
#include "text/unicode.h"
#include "theme/fonts.h"
#include "theme/palette.h"
#include "theme/visuals.h"
#include "ui/frame_driver.h"

namespace dravelo {
namespace {

int fail(const std::string& description) {
    std::fprintf(stderr, "Error: %s\n", description.c_str());
    return 1;
}

// SDL's message box does not wrap its text: a long line would run off the screen.
std::string in_short_lines(std::string_view text) {
    constexpr float characters_a_line = 64;
    const WrappedText wrapped = wrap_text(text, characters_a_line, [](char32_t) { return 1.0f; });
    std::string lines;
    for (const VisualLine& line : wrapped.lines) {
        if (!lines.empty())
            lines += '\n';
        lines += trim(text.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

// A start that cannot go on tells why in a small window too, and waits for it to be
// read: launched from a menu, nobody sees standard error.
int fail_in_view(const std::string& description) {
    const int status = fail(description);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dravelo", in_short_lines(description).c_str(),
                             nullptr);
    return status;
}

// Draws the frame unless the screen already shows exactly these draw lists.
void render(SDL_Window* window, DrawDataSnapshot& shown, bool must_draw) {
    ImGui::Render();
    if (same_as_last_frame(shown, *ImGui::GetDrawData()) && !must_draw)
        return;
    const ImGuiIO& io = ImGui::GetIO();
    glViewport(0, 0, static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x),
               static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y));
    const ImVec4 fill = ImGui::ColorConvertU32ToFloat4(palette::window_fill);
    glClearColor(fill.x, fill.y, fill.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window);
}

// Runs frames until the window is closed.
void run_frames(Window& window, DraveloApp& app, WindowShell& shell, SpeechPlayer& speech) {
    const InputClock clock;
    PaceInput pace;
    // The toolkit sizes new windows over their first frames: the start counts as input,
    // so those frames come before the program goes to sleep.
    pace.last_input_time = clock.now();
    pace.display_period = display_period(window.window);
    bool widget_had_focus = false;
    DrawDataSnapshot shown;
    bool must_draw = true;
    KeyHoldBack held_keys;
    bool first_frame = true;
    for (;;) {
        FrameInput input;
        const PolledEvents polled = poll_frame_events(held_keys, window.desktop_scale, input);
        // Closing, or SIGTERM: the window stays while a file cannot be saved.
        if (polled.quit && close_when_saved(app))
            return;
        if (polled.bring_to_front)
            bring_to_front(window.window);
        if (polled.input)
            pace.last_input_time = clock.now();
        must_draw |= polled.must_draw;
        input.time = clock.now();
        input.today = local_day(std::chrono::system_clock::now());
        input.pointer_held = pointer_button_held();
        input.widget_had_focus = widget_had_focus;

        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        place_pointer_from_events(ImGui::GetIO(), window.window);
        express_in_points(ImGui::GetIO(), window.window, window.desktop_scale);
        ImGui::NewFrame();
        const FrameEnd end = run_frame(app, input, shell, speech);
        if (end == FrameEnd::completed) {
            render(window.window, shown, must_draw);
            must_draw = false;
        } else {
            ImGui::EndFrame(); // nothing drawn; the window's next event brings the next frame
        }
        widget_had_focus = widget_holds_keyboard_focus();
        if (app.closing.end_now)
            return;
        // What start-up freed goes back once the first frame is on screen, not on its
        // way: the heap keeps freed memory (the fonts' scratch, the atlas's input and
        // pixels) until asked to give it back.
        if (std::exchange(first_frame, false)) {
            ::malloc_trim(0);
            // On the speech worker, once the window shows: speech that cannot work dims
            // the speaker buttons before anyone reaches for them.
            speech.check();
        }

        pace.frame_time = input.time;
        pace.pointer_held = input.pointer_held;
        pace.text_focus = widget_had_focus;
        FramePlan plan = plan_next_frame(app, pace);
        if (end == FrameEnd::ended_early)
            plan.wake_on_input = true;
        wait_for_frame(plan, clock);
    }
}

// The lock of the data folder, unless another process holds it: then that one is
// asked to come to the front, and the exit status of this start is returned.
std::optional<int> claim_data_folder(const std::optional<std::filesystem::path>& data_dir,
                                     InstanceClaim& claim) {
    if (!data_dir)
        return std::nullopt; // nothing is written, so nothing can be lost
    claim = claim_instance(*data_dir, std::getenv("XDG_RUNTIME_DIR"));
    switch (claim.outcome) {
    case ClaimOutcome::raised_running:
        std::puts("Dravelo is already running; its window was brought to the front.");
        return 0;
    case ClaimOutcome::running_unreachable:
        return fail_in_view("Dravelo is already running on " + data_dir->string() +
                            " but cannot be reached (" + claim.problem +
                            "); a second copy would lose notes, so this one does not start.");
    case ClaimOutcome::runs_here:
        if (!claim.listening.valid())
            std::fprintf(stderr, "Warning: a second start will not find this one: %s\n",
                         claim.problem.c_str());
        return std::nullopt;
    case ClaimOutcome::unguarded:
        return std::nullopt; // a folder that takes no lock is used as it always was
    }
    return std::nullopt;
}

// The window's icon while the preparation thread makes it; `error` is set before the
// icon is, when it cannot be made.
struct PendingIcon {
    std::future<std::optional<WindowIcon>> ready;
    std::string error;
};

bool open_window(PendingIcon& icon, Window& window, std::string& error) {
    if (!start_video(error) || !create_window(window, error))
        return false;
    const std::optional<WindowIcon> made = icon.ready.get();
    if (!made) {
        error = "failed to load app icon: " + icon.error;
        close_window(window);
        return false;
    }
    return show_window(*made, window, error);
}

} // namespace

int run_program() {
    share_freed_memory_between_threads();
    // Before the window: a second start ends here, at little cost.
    const DataFolder folder = find_data_folder();
    if (!folder.refused.empty())
        return fail_in_view("Dravelo cannot start: " + folder.refused + ".");
    const std::optional<std::filesystem::path>& data_dir = folder.path;
    InstanceClaim claim;
    if (const std::optional<int> status = claim_data_folder(data_dir, claim))
        return *status;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the toolkit keeps no file of its own
    io.LogFilename = nullptr;
    setup_visuals(ImGui::GetStyle());
    // Decoding the icon, baking the fonts, rasterising the pictures and reading the
    // catalog and the user's files are the longest steps of the program's own: they run
    // while SDL opens the window and the GL context, which touch nothing of theirs, the
    // icon first as the window wants it as soon as it exists. They are done at the scale
    // the environment asks for; the X resources, known once the window is open, may ask
    // for another, and then the fonts are baked again below and the pictures rasterised
    // as they are drawn.
    const float expected_scale = choose_desktop_scale(read_scale_sources(nullptr));
    std::promise<std::optional<WindowIcon>> icon_made;
    PendingIcon icon{icon_made.get_future(), {}};
    std::vector<RasterisedPicture> pictures;
    std::optional<DraveloApp> app;
    std::thread preparation([&io, &pictures, &icon_made, &icon, &app, &data_dir, expected_scale] {
        icon_made.set_value(prepare_window_icon(assets::icon_png, icon.error));
        bake_fonts(io, expected_scale);
        pictures = rasterise_pictures(pictures_in_use(), expected_scale);
        app.emplace(create_app(load_embedded_catalog(), data_dir, tell_file_written));
        // SDL2_image's failures leave their message in SDL's storage for this thread,
        // which a thread SDL did not start frees itself.
        SDL_TLSCleanup();
    });

    std::string error;
    Window window;
    const bool opened = open_window(icon, window, error);
    preparation.join();
    if (!opened) {
        ImGui::DestroyContext();
        SDL_Quit();
        return fail(error);
    }
    if (const float scale = pixel_scale(window); scale != expected_scale) {
        bake_fonts(io, scale);
        pictures.clear(); // rasterised for another scale
    }
    ImGui_ImplSDL2_InitForOpenGL(window.window, window.gl_context);
    ImGui_ImplOpenGL3_Init("#version 150");
    create_render_objects(*io.Fonts);

    {
        // Started once the window is open: a caller that came earlier waits in the
        // socket's queue until its request can be carried out.
        const RaiseListener listener(std::move(claim.listening), request_bring_to_front);
        SdlWindowShell shell(window.window);
        shell.add_rasterised(std::move(pictures));
        const std::unique_ptr<SpeechPlayer> speech = make_speech_player();
        run_frames(window, *app, shell, *speech);
        wait_until_written(*app); // what was handed over last, before the program ends
    }

    destroy_font_texture(*io.Fonts);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    close_window(window);
    SDL_Quit();
    return 0;
}

} // namespace dravelo
