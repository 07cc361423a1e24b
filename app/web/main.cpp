#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "game_setup.h"
#include "headless/autoplay.h"
#include "host/device/audio_backend.h"
#include "host/device/browser.h"
#include "host/device/speech.h"
#include "host/log.h"
#include "web/canvas_target.h"
#include "web/page.h"
#include "web/page_platform.h"
#include "web/storage.h"
#include "web/web_audio.h"
#include "web/web_front_end.h"
#include "web/web_speech.h"

namespace {

const char* const kContentFolder = "/content";
const char* const kFontFile = "/fonts/DejaVuSans.ttf";
const char* const kNoCanvas =
    "No canvas on the page (an element with the id \"canvas\"): the game cannot be shown";
// A longer pause (a hidden tab, a breakpoint) counts as this much, so the game does not leap.
constexpr double kLongestFrame = 0.1;
// How long the page waits for the face before the first frame, and for a first frame drawn whole
// before it shows the game anyway.
constexpr double kLongestLoad = 3.0;
// The autoplay runs frames for this long in each animation frame, and draws the last one.
constexpr double kAutoplaySliceMs = 12;

struct Loop {
    orrin::web::WebFrontEnd* front = nullptr;
    double last = 0;
    double opened = 0;
    bool started = false;
    bool shown = false;
};

// Whether the first frame may be drawn: the face is read, or has had time enough.
bool ReadyToStart(Loop& loop, double now) {
    if (loop.started) return true;
    if (orrin::web::CanvasTarget::Loading() && now - loop.opened < kLongestLoad * 1000) return false;
    loop.started = true;
    loop.last = now;
    return true;
}

EM_BOOL AnimationFrame(double now, void* data) {
    Loop& loop = *static_cast<Loop*>(data);
    if (!ReadyToStart(loop, now)) return EM_TRUE;
    const double dt = std::clamp((now - loop.last) / 1000, 0.0, kLongestFrame);
    loop.last = now;
    loop.front->Step(static_cast<float>(dt));
    if (!loop.shown && (loop.front->drawnWhole() || now - loop.opened > kLongestLoad * 1000)) {
        loop.shown = true;
        orrin::web::Page::Started();
    }
    return EM_TRUE;
}

// The walkthrough played in the page: as many frames as fit in a slice of each animation frame,
// the last of them drawn, so the page stays live and the run takes no longer than it must.
int Autoplay(orrin::web::WebFrontEnd& front) {
    double sliceStart = emscripten_get_now();
    bool started = false;
    auto turn = [&] {
        if (emscripten_get_now() - sliceStart > kAutoplaySliceMs) {
            front.Draw();
            if (!started) orrin::web::Page::Started();
            started = true;
            orrin::web::Page::NextFrame();
            sliceStart = emscripten_get_now();
        }
        front.Step(Game::kFrameSeconds, false);
    };
    return headless::Autoplay(front.game(), std::cout, turn);
}

}  // namespace

int main() {
    StartServices(orrin::web::Storage::kFolder);
    // The browser's console is the log; a file in the data folder would be sent with every line.
    host::Log::SetFile("");
    PlatformOptions platform;
    platform.offline = orrin::web::Page::Flag("offline");
    const bool autoplay = orrin::web::Page::Flag("autoplay");
    // The walkthrough taps the links too; nobody wants tabs opening under it.
    if (autoplay) {
        host::Browser::UseRecording();
    } else {
        host::Browser::UseDefault();
    }
    if (auto audio = orrin::web::WebAudio::Open()) host::Audio::Use(std::move(audio));
    if (auto speech = orrin::web::WebSpeech::Open()) host::Speech::Use(std::move(speech));
    if (!orrin::web::CanvasTarget::Open(kFontFile)) host::Log::Error(kNoCanvas);
    // The page keeps the game for as long as it is open.
    auto* game = new Game(kContentFolder, platform);
    if (!game->started()) return 1;
    auto* front = new orrin::web::WebFrontEnd(*game);
    if (!front->Open()) {
        host::Log::Error(kNoCanvas);
        return 1;
    }
    orrin::web::Page::Expose(front->display());
    if (autoplay) {
        const double opened = emscripten_get_now();
        while (orrin::web::CanvasTarget::Loading() && emscripten_get_now() - opened < kLongestLoad * 1000)
            orrin::web::Page::NextFrame();
        const int code = Autoplay(*front);
        front->Draw();
        return code;
    }
    orrin::web::PagePlatform::Start(*game, front->display());
    auto* loop = new Loop{front, 0, emscripten_get_now(), false};
    emscripten_request_animation_frame_loop(AnimationFrame, loop);
    return 0;
}
