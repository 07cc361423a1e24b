/*
 * Turns actions such as a tap or typed text into queued input and game frames. A tap usually waits
 * in StepUntil until its target can hear it, queues the input and steps one frame to deliver it,
 * and the transcript looks after each frame. Patience is counted in frames, so it does not depend
 * on the speed of the machine. Ordinary taps clear the overlay while they wait; TapCorner and
 * TapBlindly do not.
 */
#include "headless/player.h"

#include <cmath>

#include "game_setup.h"
#include "headless/game_state.h"
#include "host/device/screen.h"
#include "host/engine.h"
#include "host/input/focus.h"
#include "host/input/input.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/ui/raycast.h"

namespace headless {

namespace {

const char* const kNoObject = "no active object there";
const char* const kNoTextField = "nothing there takes text";
const char* const kCoveredBy = "covered by ";
const char* const kMissesUi = "nothing takes a tap in the corner";

}  // namespace

void Player::Frame() {
    // A turn_ that was set replaces the game's step entirely, so it must advance the game itself,
    // or the waits below would run out with nothing changed.
    if (turn_) {
        turn_();
    } else {
        game_.Frame();
    }
    transcript_.Observe();
}

void Player::Wait(float seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30, and 0.005 s gives none.
    const long frames = std::lround(seconds / Game::kFrameSeconds);
    for (long i = 0; i < frames; ++i) Frame();
}

bool Player::StepUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / Game::kFrameSeconds));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    // Asks once more, so a condition that the last frame brought about still counts. With zero
    // seconds this is the only look and no frame is stepped.
    return done();
}

std::optional<std::string> Player::WaitUntilTappable(const std::string& path) {
    std::optional<std::string> why;
    std::optional<std::string> stuck;
    // Ends the wait for either of two reasons: the object can be tapped, or the overlay could not
    // be cleared, which leaves its reason in `stuck`. On a timeout `why` holds the reason from the
    // last look.
    auto ready = [&] {
        // A popup that comes up while the tap waits is taken away as one already there is.
        if ((stuck = overlay_.Clear())) return true;
        const host::SceneObject* object = game_.engine().FindObject(path);
        why = object ? WhyNotTappable(*object) : kNoObject;
        return !why;
    };
    if (!StepUntil(ready)) return why;
    return stuck;
}

std::optional<std::string> Player::Tap(const std::string& path) {
    if (auto stuck = WaitUntilTappable(path)) return stuck;
    host::Input::TapObject(path);
    Deliver();
    return std::nullopt;
}

std::optional<std::string> Player::TapAcross(const std::string& path, float across) {
    if (auto stuck = WaitUntilTappable(path)) return stuck;
    const host::SceneObject* object = game_.engine().FindObject(path);
    const std::optional<host::Rect> box = object ? host::Focus::ScreenBox(*object) : std::nullopt;
    if (!box) return kNoObject;
    // A box 200 wide at x 100 with `across` 0.25 is tapped at x 150.
    host::Input::QueueTap({box->x + box->width * across, box->y + box->height / 2});
    Deliver();
    return std::nullopt;
}

std::optional<std::string> Player::TapIfShown(const std::string& path, float seconds) {
    // This look does not clear the overlay, so an object that stays covered by a popup for the
    // whole time counts as not shown. Once it is seen, Tap starts a wait of its own with the full
    // patience.
    auto shown = [&] {
        const host::SceneObject* object = game_.engine().FindObject(path);
        return object && !WhyNotTappable(*object);
    };
    if (!StepUntil(shown, seconds)) return std::nullopt;
    return Tap(path);
}

std::optional<std::string> Player::Advance() {
    std::optional<std::string> why;
    if (!StepUntil([&] { return !(why = SceneSettling()); })) return why;
    for (int taps = 0; taps < kMostAdvanceTaps; ++taps) {
        // Looked up afresh on each round, as reading on may close this box or bring up another.
        const host::SceneObject* box = OpenTextBox();
        if (!box) return std::nullopt;
        const std::string path = box->Path();
        if (auto stuck = Tap(path)) return stuck;
    }
    // The last allowed tap may have closed the box, which is still a success.
    if (!OpenTextBox()) return std::nullopt;
    return "the text box was still open after " + std::to_string(kMostAdvanceTaps) + " taps";
}

std::optional<std::string> Player::Type(const std::string& path, const std::string& text,
                                        host::EditKey finish) {
    if (auto stuck = Tap(path)) return stuck;
    const host::InputField* field = host::InputField::Focused();
    const host::SceneObject* object = game_.engine().FindObject(path);
    // The tap must have given the focus to this very field; otherwise the text would go to
    // whichever field holds it.
    if (!field || !object || field->gameObject() != object) return kNoTextField;
    host::Input::QueueText(text);
    host::Input::QueueKey(finish);
    Frame();
    return std::nullopt;
}

std::optional<std::string> Player::ExpectScene(const std::string& scene) {
    if (StepUntil([&] { return SceneName() == scene; })) return std::nullopt;
    return "the scene stayed " + SceneName();
}

std::optional<std::string> Player::TapCorner(const std::string& path) {
    // Bottom left, a little in: clear of the platform button and the sound button at the top.
    const host::Vector2 corner{12, static_cast<float>(host::Screen::height() - 12)};
    std::string why;
    auto ready = [&] {
        const host::SceneObject* object = game_.engine().FindObject(path);
        const host::Graphic* hit = host::RaycastUi(corner);
        if (object && hit && hit->gameObject() == object) return true;
        // Kept from the last look, so a timeout names what was in the way then.
        why = !object ? kNoObject : hit ? kCoveredBy + hit->gameObject()->Path() : kMissesUi;
        return false;
    };
    if (!StepUntil(ready)) return why;
    host::Input::QueueTap(corner);
    Deliver();
    return std::nullopt;
}

void Player::TapBlindly(const host::SceneObject& object) {
    // Without an aim point nothing is queued, but the frame is still stepped.
    if (const std::optional<host::Vector2> aim = host::Input::AimPoint(object)) host::Input::QueueTap(*aim);
    Deliver();
}

void Player::Deliver() {
    ++taps_;
    Frame();
}

}  // namespace headless
