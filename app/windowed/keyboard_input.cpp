/*
 * Turns SDL key and text events into edits queued for the focused input field, and Tab and the
 * arrows into focus moves. Sync settles once per turn whether typing is on and switches SDL's text
 * input to match. Handle goes by that stored answer, so Sync has to run before the events are
 * read.
 */
#include "windowed/keyboard_input.h"

#include <optional>
#include <string>

#include "host/input/input.h"
#include "host/ui/input_field.h"

namespace orrin::windowed {

namespace {

std::optional<host::EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return host::EditKey::Backspace;
        case SDLK_DELETE:
            return host::EditKey::Delete;
        case SDLK_LEFT:
            return host::EditKey::Left;
        case SDLK_RIGHT:
            return host::EditKey::Right;
        case SDLK_HOME:
            return host::EditKey::Home;
        case SDLK_END:
            return host::EditKey::End;
        case SDLK_TAB:
            return host::EditKey::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return host::EditKey::Enter;
        default:
            return std::nullopt;
    }
}

void Paste() {
    char* clipboard = SDL_GetClipboardText();
    if (!clipboard) return;
    // An empty clipboard comes back as an empty string that still has to be freed, so only the
    // queueing is skipped.
    if (*clipboard) host::Input::QueueText(clipboard);
    SDL_free(clipboard);
}

}  // namespace

void KeyboardInput::Sync() {
    const bool typing = host::InputField::Focused() != nullptr;
    // SDL's own state is compared too, so text input that was switched elsewhere is put right even
    // when typing_ has not changed.
    if (typing == typing_ && typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing_ = typing;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool KeyboardInput::Handle(const SDL_Event& event) {
    if (!typing_) return false;
    if (event.type == SDL_TEXTINPUT) {
        host::Input::QueueText(event.text.text);
        return true;
    }
    // Key releases return false even while typing, so the caller still sees them.
    return event.type == SDL_KEYDOWN && HandleKey(event.key);
}

bool KeyboardInput::HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_F11 || code == SDLK_F12 || code == SDLK_ESCAPE) return false;
    if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        // Holding Ctrl+V pastes once; its repeats are swallowed below.
        if (!key.repeat) Paste();
    } else if (std::optional<host::EditKey> edit = EditKeyOf(code)) {
        // Held keys repeat, as in any text box.
        host::Input::QueueKey(*edit);
    }
    // Letter keys are consumed here without queueing anything, since their characters arrive
    // separately as SDL_TEXTINPUT.
    return true;
}

std::optional<host::FocusMove> FocusMoveOf(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_TAB:
            return (key.keysym.mod & KMOD_SHIFT) ? host::FocusMove::Previous : host::FocusMove::Next;
        case SDLK_LEFT:
            return host::FocusMove::Left;
        case SDLK_RIGHT:
            return host::FocusMove::Right;
        case SDLK_UP:
            return host::FocusMove::Up;
        case SDLK_DOWN:
            return host::FocusMove::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace orrin::windowed
