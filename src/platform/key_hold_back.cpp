// Key and text events spread over frames so the toolkit sees each as it happened.
#include "platform/key_hold_back.h"

#include <algorithm>

namespace dravelo {
namespace {

bool is_key(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
}

// A press that a text field acts on, rather than one that types text.
bool is_editing_press(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN)
        return false;
    switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_DELETE:
    case SDL_SCANCODE_INSERT:
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_HOME:
    case SDL_SCANCODE_END:
    case SDL_SCANCODE_PAGEUP:
    case SDL_SCANCODE_PAGEDOWN:
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_TAB:
    case SDL_SCANCODE_ESCAPE: return true;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return false; // Ctrl alone does nothing yet
    default:
        // With Ctrl: select all, copy, paste, undo.
        return (event.key.keysym.mod & KMOD_CTRL) != 0;
    }
}

bool holds_key(const KeyHoldBack& hold, SDL_Scancode key) {
    return std::any_of(hold.held.begin(), hold.held.end(), [key](const SDL_Event& event) {
        return is_key(event) && event.key.keysym.scancode == key;
    });
}

// Whether a held event keeps every later one waiting. A held release does not: a
// key still seen down a frame longer changes nothing another key or text does.
bool holds_order(const KeyHoldBack& hold) {
    return std::any_of(hold.held.begin(), hold.held.end(),
                       [](const SDL_Event& event) { return event.type != SDL_KEYUP; });
}

bool must_wait(const KeyHoldBack& hold, const SDL_Event& event) {
    if (holds_order(hold) || hold.clicked)
        return true;
    if (event.type == SDL_TEXTINPUT)
        return hold.editing_pressed;
    const SDL_Scancode key = event.key.keysym.scancode;
    return std::find(hold.changed.begin(), hold.changed.end(), key) != hold.changed.end() ||
           holds_key(hold, key) || (hold.editing_pressed && is_editing_press(event));
}

} // namespace

std::vector<SDL_Event> start_frame(KeyHoldBack& hold) {
    std::vector<SDL_Event> waiting = std::move(hold.held);
    hold.held.clear();
    hold.changed.clear();
    hold.editing_pressed = false;
    hold.clicked = false;
    std::vector<SDL_Event> now;
    for (const SDL_Event& event : waiting)
        if (hand_over_now(hold, event))
            now.push_back(event);
    return now;
}

bool hand_over_now(KeyHoldBack& hold, const SDL_Event& event) {
    if (!is_key(event) && event.type != SDL_TEXTINPUT) {
        hold.clicked |= event.type == SDL_MOUSEBUTTONUP;
        return true;
    }
    if (event.type == SDL_KEYDOWN && event.key.repeat != 0)
        return !holds_key(hold, event.key.keysym.scancode); // behind its own press it adds nothing
    if (must_wait(hold, event)) {
        hold.held.push_back(event);
        return false;
    }
    if (is_key(event))
        hold.changed.push_back(event.key.keysym.scancode);
    hold.editing_pressed |= is_editing_press(event);
    return true;
}

bool holds_events(const KeyHoldBack& hold) {
    return !hold.held.empty();
}

} // namespace dravelo
