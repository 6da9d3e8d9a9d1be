// Turning SDL events into the frame driver's input and the toolkit's.
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <backends/imgui_impl_sdl.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/bring_to_front.h"
#include "platform/key_hold_back.h"
#include "platform/sdl_input.h"
#include "platform/sdl_toolkit.h"
#include "platform/speech_setup.h"
#include "platform/written_event.h"

// SDL opens the session bus when it starts. Where no bus runs but a display is set,
// libdbus tries to start one through the display and, failing, keeps a buffer for
// good: not a leak of ours, so the sanitizer's leak check leaves it out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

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
    for (const SDL_Event& event :
         {key_down(SDLK_RIGHT), key_down(SDLK_RIGHT, KMOD_NONE, true),
          key_down(SDLK_RIGHT, KMOD_NONE, true), key_down(SDLK_s, KMOD_LSHIFT),
          key_down(SDLK_ESCAPE, KMOD_LCTRL), key_down(SDLK_a), key_down(SDLK_p, KMOD_LSHIFT),
          key_down(SDLK_p, KMOD_NONE, true)})
        collect_event(event, 1, input);
    EXPECT_FALSE(input.keys.left);
    EXPECT_TRUE(input.keys.right);
    EXPECT_TRUE(input.keys.s);
    EXPECT_TRUE(input.keys.escape);
    EXPECT_TRUE(input.keys.p);
}

TEST(SdlInput, PointerMovementAddsUpInPointsAndReleasesAreSeen) {
    // SDL measures movements in window coordinates, `scale` of them a point.
    struct Case {
        float scale, dx;
    } cases[] = {{1, -55}, {2, -27.5f}, {1.25f, -44}};
    for (const Case& c : cases) {
        FrameInput input;
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.xrel = -30;
        collect_event(motion, c.scale, input);
        motion.motion.xrel = -25;
        collect_event(motion, c.scale, input);
        EXPECT_FLOAT_EQ(input.pointer_dx, c.dx) << "scale " << c.scale;
        EXPECT_FALSE(input.pointer_released);
        SDL_Event release{};
        release.type = SDL_MOUSEBUTTONUP;
        release.button.button = SDL_BUTTON_RIGHT; // any button makes the gesture
        collect_event(release, c.scale, input);
        EXPECT_TRUE(input.pointer_released);
    }
}

// Events written short: "vB" Backspace down, "^B" its release, "rB" a repeat, "cB"
// down with Ctrl held; the other keys are L (Left), R (Right), H (Home), D (Delete),
// K (left Ctrl) and the letters A, C and P; "t:ab" is typed text and "m" a pointer button going
// down.
struct ShortKey {
    char letter;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
};
constexpr ShortKey short_keys[] = {{'B', SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE},
                                   {'L', SDL_SCANCODE_LEFT, SDLK_LEFT},
                                   {'H', SDL_SCANCODE_HOME, SDLK_HOME},
                                   {'D', SDL_SCANCODE_DELETE, SDLK_DELETE},
                                   {'A', SDL_SCANCODE_A, SDLK_a},
                                   {'C', SDL_SCANCODE_C, SDLK_c},
                                   {'P', SDL_SCANCODE_P, SDLK_p},
                                   {'R', SDL_SCANCODE_RIGHT, SDLK_RIGHT},
                                   {'K', SDL_SCANCODE_LCTRL, SDLK_LCTRL}};

SDL_Event event_of(std::string_view code) {
    SDL_Event event{};
    if (code.starts_with("t:")) {
        event.type = SDL_TEXTINPUT;
        code.substr(2).copy(event.text.text, sizeof event.text.text - 1);
        return event;
    }
    if (code == "m" || code == "M") {
        event.type = code == "m" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        return event;
    }
    event.type = code[0] == '^' ? SDL_KEYUP : SDL_KEYDOWN;
    event.key.state = code[0] == '^' ? SDL_RELEASED : SDL_PRESSED;
    event.key.repeat = code[0] == 'r' ? 1 : 0;
    event.key.keysym.mod = code[0] == 'c' ? KMOD_LCTRL : KMOD_NONE;
    for (const ShortKey& key : short_keys)
        if (key.letter == code[1]) {
            event.key.keysym.scancode = key.scancode;
            event.key.keysym.sym = key.keycode;
        }
    return event;
}

std::string code_of(const SDL_Event& event) {
    switch (event.type) {
    case SDL_TEXTINPUT: return std::string("t:") + event.text.text;
    case SDL_MOUSEBUTTONDOWN: return "m";
    case SDL_MOUSEBUTTONUP: return "M";
    default: break;
    }
    const char kind = event.type == SDL_KEYUP              ? '^'
                      : event.key.repeat != 0              ? 'r'
                      : (event.key.keysym.mod & KMOD_CTRL) ? 'c'
                                                           : 'v';
    for (const ShortKey& key : short_keys)
        if (key.scancode == event.key.keysym.scancode)
            return {kind, key.letter};
    return {kind, '?'};
}

using Frames = std::vector<std::vector<std::string>>;

TEST(KeyHoldBack, SpreadsKeysOverFramesSoEachIsSeenInOrder) {
    struct Case {
        const char* name;
        Frames arriving; // the events that arrive before each frame
        Frames handed;   // what the toolkit gets in each frame
    } cases[] = {
        {"a tap within one frame is released in the next", {{"vB", "^B"}, {}}, {{"vB"}, {"^B"}}},
        {"press and release in separate frames pass at once", {{"vB"}, {"^B"}}, {{"vB"}, {"^B"}}},
        {"a double tap within one frame becomes two taps",
         {{"vB", "^B", "vB", "^B"}, {}, {}, {}},
         {{"vB"}, {"^B"}, {"vB"}, {"^B"}}},
        {"a tap right after a held release waits its turn",
         {{"vB", "^B"}, {"vB", "^B"}, {}, {}},
         {{"vB"}, {"^B"}, {"vB"}, {"^B"}}},
        {"typing passes held releases",
         {{"vA", "t:a", "^A", "vC", "t:c", "^C"}, {}},
         {{"vA", "t:a", "vC", "t:c"}, {"^A", "^C"}}},
        {"text waits behind an editing press, and keys behind the text",
         {{"t:a", "vL", "t:b", "vA", "^A"}, {}, {}},
         {{"t:a", "vL"}, {"t:b", "vA"}, {"^A"}}},
        {"one editing press per frame",
         {{"vH", "vD", "^H", "^D"}, {}, {}},
         {{"vH"}, {"vD", "^H"}, {"^D"}}},
        {"a letter with Ctrl edits, Ctrl alone does not",
         {{"cK", "cA", "t:x"}, {}},
         {{"cK", "cA"}, {"t:x"}}},
        {"nothing passes a held press",
         {{"vB", "^B", "vB", "vA", "t:x"}, {}, {}, {}},
         {{"vB"}, {"^B"}, {"vB", "vA"}, {"t:x"}}},
        {"repeats pass, except behind a held press of their key",
         {{"vB", "rB", "^B", "vB", "rB"}, {}, {}},
         {{"vB", "rB"}, {"^B"}, {"vB"}}},
        {"pointer events never wait",
         {{"vB", "^B", "vB", "m"}, {}, {}},
         {{"vB", "m"}, {"^B"}, {"vB"}}},
        {"keys and text after a click wait for the frame that shows what it did",
         {{"vA", "m", "M", "vC", "t:c", "^C"}, {}, {}},
         {{"vA", "m", "M"}, {"vC", "t:c"}, {"^C"}}},
    };
    for (const Case& c : cases) {
        KeyHoldBack hold;
        Frames handed;
        for (const auto& arriving : c.arriving) {
            std::vector<std::string>& frame = handed.emplace_back();
            for (const SDL_Event& event : start_frame(hold))
                frame.push_back(code_of(event));
            for (const std::string& code : arriving)
                if (const SDL_Event event = event_of(code); hand_over_now(hold, event))
                    frame.push_back(code_of(event));
        }
        EXPECT_EQ(handed, c.handed) << c.name;
        EXPECT_FALSE(holds_events(hold)) << c.name << ": events left behind";
    }
}

// Keys and text through the real backend into a text field.
class ToolkitFrames : public testing::SdlToolkit {
  protected:
    void SetUp() override { open(400, 200, 1); }

    static void push(std::initializer_list<std::string_view> codes) {
        for (std::string_view code : codes) {
            SDL_Event event = event_of(code);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << code;
        }
    }

    // One frame as the program runs it, drawing one text field that edits `text`.
    PolledEvents frame(FrameInput& input) {
        const PolledEvents polled = begin_frame(input);
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::Begin("window");
        if (focus_field_) {
            ImGui::SetKeyboardFocusHere();
            focus_field_ = false;
        }
        ImGui::PushID(field_);
        ImGui::InputText("##text", text, sizeof text);
        field_active = ImGui::IsItemActive();
        ImGui::PopID();
        ImGui::End();
        ImGui::EndFrame();
        return polled;
    }
    PolledEvents frame() {
        FrameInput input;
        return frame(input);
    }

    // Puts the keyboard focus on a new, empty text field.
    void focus_new_field() {
        ++field_;
        text[0] = '\0';
        focus_field_ = true;
        frame();
        frame();
    }

    char text[64] = "";
    bool field_active = false;

  private:
    int field_ = 0;
    bool focus_field_ = false;
};

TEST_F(ToolkitFrames, AKeyTappedWithinOneFrameIsDownInItAndUpInTheNext) {
    const int backspace = ImGui::GetIO().KeyMap[ImGuiKey_Backspace];
    push({"vB", "^B"});
    frame();
    EXPECT_TRUE(ImGui::GetIO().KeysDown[backspace]);
    EXPECT_TRUE(ImGui::IsKeyPressed(backspace, false));
    frame();
    EXPECT_FALSE(ImGui::GetIO().KeysDown[backspace]);
    EXPECT_TRUE(ImGui::IsKeyReleased(backspace));
}

TEST_F(ToolkitFrames, TapsWithinOneFrameAllReachATextField) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> events; // all before one frame
        const char* expected;
    } cases[] = {
        {"text, then a tap", {"t:ab", "vB", "^B"}, "a"},
        {"text, then a double tap", {"t:abc", "vB", "^B", "vB", "^B"}, "a"},
        {"a double tap between texts", {"t:abc", "vB", "^B", "vB", "^B", "t:d"}, "ad"},
        {"taps of two editing keys", {"t:ab", "vH", "^H", "vD", "^D"}, "b"},
        {"text after a tap goes where the tap moved to", {"t:a", "vL", "^L", "t:b"}, "ba"},
    };
    for (const Case& c : cases) {
        focus_new_field();
        ASSERT_TRUE(field_active) << c.name;
        push(c.events);
        for (int i = 0; i < 6; ++i)
            frame();
        EXPECT_STREQ(text, c.expected) << c.name;
    }
}

TEST_F(ToolkitFrames, HeldKeysBringTheNextFrameAndCountForShortcutsOnlyOnArrival) {
    push({"vL", "^L", "vL", "^L"});
    std::vector<bool> input_reported, left_pressed;
    for (int i = 0; i < 5; ++i) {
        FrameInput input;
        input_reported.push_back(frame(input).input);
        left_pressed.push_back(input.keys.left);
    }
    // Down, up, down, up over four frames: each of the first three leaves some
    // still to come, which must not wait for an idle period.
    EXPECT_EQ(input_reported, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(left_pressed, (std::vector<bool>{true, false, false, false, false}))
        << "the program's own keys are read once, when they arrive";
}

TEST_F(ToolkitFrames, AHeldPIsOnePressWhileAHeldArrowStepsOnEveryRepeat) {
    // Frame by frame, as the keyboard sends them.
    const std::vector<std::vector<std::string_view>> held = {
        {"vP"}, {"rP"},       {"rP", "rP"}, {"rP"},       {"^P"},  // P held down, then let go
        {"vP"}, {"^P", "vR"}, {"rR"},       {"rR", "rR"}, {"^R"}}; // P tapped, then Right held
    std::string p, right; // per frame, the key's letter when it counted as pressed
    for (const std::vector<std::string_view>& events : held) {
        for (const std::string_view code : events) {
            SDL_Event event = event_of(code);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << code;
        }
        FrameInput input;
        frame(input);
        p += input.keys.p ? 'P' : '.';
        right += input.keys.right ? 'R' : '.';
    }
    EXPECT_EQ(p, "P....P....");
    EXPECT_EQ(right, "......RRR.");
}

TEST_F(ToolkitFrames, ASecondStartsRequestFromAnotherThreadReachesTheLoopOnceAndNotTheTyping) {
    focus_new_field();
    push({"t:a"});
    std::thread([] { EXPECT_TRUE(request_bring_to_front()); }).join();
    push({"t:b"});
    std::vector<bool> asked;
    for (int i = 0; i < 4; ++i)
        asked.push_back(frame().bring_to_front);
    EXPECT_EQ(asked, (std::vector<bool>{true, false, false, false}));
    EXPECT_STREQ(text, "ab");
}

TEST_F(ToolkitFrames, SpeechFailingOnItsThreadBringsOneFrameToDimTheButtons) {
    std::thread([] {
        SDL_Event event{};
        event.type = speech_failed_event;
        EXPECT_EQ(SDL_PushEvent(&event), 1);
    }).join();
    std::vector<bool> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.push_back(frame().must_draw);
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, false}));
}

TEST_F(ToolkitFrames, AWriteFinishedOnItsThreadWakesTheLoopAndIsTakenWithoutCountingAsInput) {
    frame(); // whatever opening the window left in the queue
    std::thread(tell_file_written).join();
    ASSERT_TRUE(SDL_HasEvent(file_written_event)) << "the idle wait ends";
    const PolledEvents polled = frame();
    EXPECT_FALSE(SDL_HasEvent(file_written_event)) << "taken by the frame";
    EXPECT_FALSE(polled.input) << "the program does not stay awake for it";
    EXPECT_FALSE(polled.must_draw) << "drawn only when the outcome changes what is shown";
}

} // namespace
} // namespace dravelo
