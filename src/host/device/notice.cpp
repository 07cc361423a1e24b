#include "host/device/notice.h"

#include <chrono>

#include "host/translation.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

// On the wall's clock: a note is for the person in front of the screen, whatever the game's
// time does meanwhile.
struct Shown {
    std::string text;
    Clock::time_point until;
    int serial = 0;
};

Shown& State() {
    static Shown shown;
    return shown;
}

const std::string& Nothing() {
    static const std::string nothing;
    return nothing;
}

}  // namespace

void Notice::Show(std::string_view text, std::string_view tail) {
    Shown& shown = State();
    shown.text = Translation::Translate(text) + std::string(tail);
    shown.until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kSeconds));
    ++shown.serial;
}

const std::string& Notice::Current() {
    const Shown& shown = State();
    return Clock::now() < shown.until ? shown.text : Nothing();
}

int Notice::serial() { return State().serial; }

void Notice::Clear() {
    State().text.clear();
    State().until = {};
}

}  // namespace host
