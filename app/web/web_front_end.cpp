/*
 * Runs the game one frame at a time on the page's canvas: Open hooks drawing into the engine's
 * render phase, and Step then drives it.
 */
#include "web/web_front_end.h"

#include "focus_keys.h"
#include "game_setup.h"
#include "host/engine.h"
#include "web/storage.h"
#include "window_keys.h"

namespace orrin::web {

WebFrontEnd::WebFrontEnd(Game& game)
    : game_(game), input_(display_, {window_keys::Advance, window_keys::Close, window_keys::MoveFocus}) {}

// The render phase holds a lambda with this object's address, so it is taken out before the
// members go.
WebFrontEnd::~WebFrontEnd() { game_.engine().SetRenderPhase(nullptr); }

bool WebFrontEnd::Open() {
    if (!input_.Open()) return false;
    display_.Refit();
    game_.engine().SetRenderPhase([this] {
        if (draw_) Draw();
    });
    return true;
}

void WebFrontEnd::Step(float dt, bool draw) {
    display_.Refit();
    // Set before the frame, because the render phase reads it while Frame runs.
    draw_ = draw;
    game_.Frame(dt);
    Storage::Flush();
}

void WebFrontEnd::Draw() {
    canvas_.SetPointer(
        input_.mouse() && display_.letterbox().OnScreen(*input_.mouse()) ? input_.mouse() : std::nullopt,
        input_.mouseDown());
    canvas_.Draw(display_.letterbox());
}

}  // namespace orrin::web
