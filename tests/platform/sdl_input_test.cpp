// Turning SDL events into the frame driver's input.
#include <gtest/gtest.h>

#include "platform/sdl_input.h"

namespace dravelo {
namespace {

SDL_Event key_down(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

TEST(SdlInput, KeysCountOncePerFrameWhateverTheModifiersAndRepeats) {
    FrameInput input;
    for (const SDL_Event& event : {key_down(SDLK_RIGHT), key_down(SDLK_RIGHT, KMOD_NONE, true),
                                   key_down(SDLK_RIGHT, KMOD_NONE, true), key_down(SDLK_s, KMOD_LSHIFT),
                                   key_down(SDLK_ESCAPE, KMOD_LCTRL), key_down(SDLK_a)})
        collect_event(event, input);
    EXPECT_FALSE(input.keys.left);
    EXPECT_TRUE(input.keys.right);
    EXPECT_TRUE(input.keys.s);
    EXPECT_TRUE(input.keys.escape);
}

TEST(SdlInput, PointerMovementAddsUpAndReleasesAreSeen) {
    FrameInput input;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = -30;
    collect_event(motion, input);
    motion.motion.xrel = -25;
    collect_event(motion, input);
    EXPECT_EQ(input.pointer_dx, -55);
    EXPECT_FALSE(input.pointer_released);
    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    release.button.button = SDL_BUTTON_RIGHT; // any button makes the gesture
    collect_event(release, input);
    EXPECT_TRUE(input.pointer_released);
}

} // namespace
} // namespace dravelo
