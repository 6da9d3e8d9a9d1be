// Logical keys and pointer gestures from SDL events, and the toolkit's share of them.
#include "platform/sdl_input.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/bring_to_front.h"
#include "platform/speech_setup.h"
#include "platform/written_event.h"

namespace dravelo {
namespace {

// Events after which the window's content must be drawn again even if unchanged.
bool needs_redraw(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
           event.type == SDL_RENDER_DEVICE_RESET;
}

bool is_input(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_WINDOWEVENT:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_DROPFILE: return true;
    default: return false;
    }
}

} // namespace

void collect_event(const SDL_Event& event, float desktop_scale, FrameInput& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // Logical keys, whatever the modifiers; key repeats arrive as further presses,
        // but for P, whose every press starts the phrase again.
        switch (event.key.keysym.sym) {
        case SDLK_LEFT: input.keys.left = true; break;
        case SDLK_RIGHT: input.keys.right = true; break;
        case SDLK_s: input.keys.s = true; break;
        case SDLK_p: input.keys.p |= event.key.repeat == 0; break; // held, it speaks once
        case SDLK_ESCAPE: input.keys.escape = true; break;
        case SDLK_SPACE: input.keys.space = true; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.keys.enter = true; break;
        case SDLK_1:
        case SDLK_KP_1: input.keys.digit = 1; break;
        case SDLK_2:
        case SDLK_KP_2: input.keys.digit = 2; break;
        case SDLK_3:
        case SDLK_KP_3: input.keys.digit = 3; break;
        case SDLK_4:
        case SDLK_KP_4: input.keys.digit = 4; break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION:
        input.pointer_dx += static_cast<float>(event.motion.xrel) / desktop_scale;
        break;
    case SDL_MOUSEBUTTONUP: input.pointer_released = true; break;
    case SDL_DROPFILE:
        if (event.drop.file != nullptr)
            input.dropped_file = std::filesystem::path(event.drop.file);
        break;
    default: break;
    }
}

PolledEvents poll_frame_events(KeyHoldBack& hold, float desktop_scale, FrameInput& input) {
    PolledEvents polled;
    // The program's own keys were read when these arrived, so only the toolkit gets them.
    for (const SDL_Event& held : start_frame(hold))
        ImGui_ImplSDL2_ProcessEvent(&held);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            polled.quit = true;
            break;
        }
        if (event.type == bring_to_front_event) {
            polled.bring_to_front = true;
            continue;
        }
        if (event.type == speech_failed_event) {
            polled.must_draw = true; // the speaker buttons dim
            continue;
        }
        if (event.type == file_written_event)
            continue; // the woken frame takes the write's outcome
        if (event.type == SDL_DROPFILE) {
            collect_event(event, desktop_scale, input);
            SDL_free(event.drop.file); // SDL hands the name over to be freed here
            polled.input = true;
            continue;
        }
        if (hand_over_now(hold, event))
            ImGui_ImplSDL2_ProcessEvent(&event);
        collect_event(event, desktop_scale, input);
        polled.input |= is_input(event);
        polled.must_draw |= needs_redraw(event);
    }
    // Held keys are input not yet seen: the next frame must come at input's pace,
    // not after an idle wait.
    polled.input |= holds_events(hold);
    return polled;
}

bool pointer_button_held() {
    return SDL_GetMouseState(nullptr, nullptr) != 0;
}

} // namespace dravelo
