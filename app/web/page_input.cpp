/*
 * Turns the page's pointer, wheel, key and paste events into the game's input. The exported
 * functions at the end forward each event to the one open PageInput, which maps CSS points through
 * the letterbox for the pointer tracker. Keys go to the focused input field if there is one, and
 * otherwise to the focus, advance and close callbacks. The result of a key or paste tells the page
 * whether the game took it.
 */
#include "web/page_input.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

#include "host/input/input.h"
#include "host/ui/input_field.h"
#include "host/utf8.h"

extern "C" int orrin_input_open();

namespace orrin::web {

namespace {

// The exported functions carry no object, so they reach the input through this. While it is null,
// pointer and wheel events are dropped, and keys and pastes report 0.
PageInput* open = nullptr;

std::optional<host::EditKey> EditKeyOf(std::string_view key) {
    static const std::pair<std::string_view, host::EditKey> kKeys[] = {
        {"Backspace", host::EditKey::Backspace},
        {"Delete", host::EditKey::Delete},
        {"ArrowLeft", host::EditKey::Left},
        {"ArrowRight", host::EditKey::Right},
        {"Home", host::EditKey::Home},
        {"End", host::EditKey::End},
        {"Tab", host::EditKey::Tab},
        {"Enter", host::EditKey::Enter},
    };
    for (const auto& [name, edit] : kKeys)
        if (key == name) return edit;
    return std::nullopt;
}

std::optional<host::FocusMove> FocusMoveOf(std::string_view key, bool shift) {
    // Shift matters for Tab alone; an arrow moves the same way with or without it.
    if (key == "Tab") return shift ? host::FocusMove::Previous : host::FocusMove::Next;
    static constexpr std::pair<std::string_view, host::FocusMove> kArrows[] = {
        {"ArrowLeft", host::FocusMove::Left},
        {"ArrowRight", host::FocusMove::Right},
        {"ArrowUp", host::FocusMove::Up},
        {"ArrowDown", host::FocusMove::Down},
    };
    for (const auto& [name, move] : kArrows)
        if (key == name) return move;
    return std::nullopt;
}

// A key that types a character: its DOM name is that one character.
bool Printable(std::string_view key) {
    // Counts characters, not bytes: "é" is two bytes but passes, while "Enter" is five characters
    // and fails.
    return !key.empty() && host::utf8::Length(key) == 1 && !host::utf8::Printable(key).empty();
}

}  // namespace

PageInput::PageInput(const Display& display, Keys keys) : display_(display), keys_(std::move(keys)) {}

PageInput::~PageInput() {
    // Cleared only if it still points here, so destroying an older input leaves a newer one
    // connected.
    if (open == this) open = nullptr;
}

bool PageInput::Open() {
    open = this;
    return orrin_input_open() != 0;
}

void PageInput::Pointer(Phase phase, int id, bool mouse, float x, float y) {
    const screen::Letterbox& box = display_.letterbox();
    const host::Vector2 at = box.ToScreen(x, y);
    // Touches and pens get ids of their own beside the mouse's.
    const int64_t pointer = mouse ? screen::PointerInput::kMouse : id;
    // Move and Leave keep mouseDown_ as it was, so a button held while the mouse leaves the canvas
    // still counts as held until Up or Cancel arrives.
    if (mouse) {
        mouse_ = phase == Phase::Leave ? std::nullopt : std::optional<host::Vector2>(at);
        if (phase == Phase::Down || phase == Phase::Up || phase == Phase::Cancel)
            mouseDown_ = phase == Phase::Down;
    }
    switch (phase) {
        case Phase::Down:
            pointers_.Press(pointer, at);
            break;
        case Phase::Move:
            pointers_.Move(pointer, at);
            break;
        case Phase::Up:
            // The last argument says whether the release may count as a tap; one over the bars
            // beside the letterboxed screen does not.
            pointers_.Release(pointer, at, box.OnScreen(at));
            break;
        case Phase::Cancel:
            // The browser took the gesture for itself: no tap.
            pointers_.Release(pointer, at, false);
            break;
        case Phase::Leave:
            break;
    }
}

void PageInput::Wheel(float x, float y, host::Vector2 notches) {
    pointers_.Wheel(display_.letterbox().ToScreen(x, y), notches);
}

bool PageInput::Key(std::string_view key, bool control, bool shift, bool repeat) {
    // The field comes first, so that arrows, Tab and Space edit its text instead of moving the
    // focus ring or advancing the story.
    if (host::InputField::Focused()) return Type(key, control);
    // Tested before repeat, so a held arrow keeps moving the ring, while a held Enter, Space or
    // Escape acts once.
    if (const std::optional<host::FocusMove> move = FocusMoveOf(key, shift)) {
        if (keys_.focus) keys_.focus(*move);
        return true;
    }
    if (repeat) return false;
    if (key == " " || key == "Enter") {
        if (keys_.advance) keys_.advance();
        return true;
    }
    if (key == "Escape") {
        if (keys_.close) keys_.close();
        return true;
    }
    return false;
}

bool PageInput::Type(std::string_view key, bool control) {
    // Escape still closes, as in the window; Ctrl+V comes as the page's paste.
    if (key == "Escape") {
        if (keys_.close) keys_.close();
        return true;
    }
    // ArrowUp and ArrowDown have no edit key, and their names are too long to be printable, so
    // they fall through to false.
    if (std::optional<host::EditKey> edit = EditKeyOf(key)) {
        host::Input::QueueKey(*edit);
        return true;
    }
    // Returning false with Control held leaves the shortcut to the browser; otherwise Ctrl+V would
    // also type a "v".
    if (control || !Printable(key)) return false;
    host::Input::QueueText(std::string(key));
    return true;
}

bool PageInput::Paste(std::string_view text) {
    if (!host::InputField::Focused()) return false;
    host::Input::QueueText(std::string(text));
    return true;
}

}  // namespace orrin::web

extern "C" {

// The phase arrives as a bare number, so the script's values must match those of PageInput::Phase.
EMSCRIPTEN_KEEPALIVE void orrin_input_pointer(int phase, int id, int mouse, float x, float y) {
    if (orrin::web::open)
        orrin::web::open->Pointer(static_cast<orrin::web::PageInput::Phase>(phase), id, mouse != 0, x, y);
}

EMSCRIPTEN_KEEPALIVE void orrin_input_wheel(float x, float y, float right, float up) {
    if (orrin::web::open) orrin::web::open->Wheel(x, y, {right, up});
}

EMSCRIPTEN_KEEPALIVE int orrin_input_key(const char* key, int control, int shift, int repeat) {
    return orrin::web::open && orrin::web::open->Key(key, control != 0, shift != 0, repeat != 0);
}

EMSCRIPTEN_KEEPALIVE int orrin_input_paste(const char* text) {
    return orrin::web::open && orrin::web::open->Paste(text);
}
}
