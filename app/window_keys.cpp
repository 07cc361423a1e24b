#include "window_keys.h"

#include "headless/game_state.h"
#include "host/engine.h"
#include "host/input/input.h"
#include "presentation/confirmation_box.h"

namespace window_keys {

namespace {

bool TapOpen(const host::SceneObject* object) { return object && host::Input::TapObject(object->Path()); }

}  // namespace

void Advance() {
    if (!TapOpen(headless::OpenTextBox())) TapOpen(headless::OpenPicture());
}

void Close() {
    if (TapOpen(headless::OpenPicture())) return;
    for (ConfirmationBox* box : host::Engine::Current().FindComponents<ConfirmationBox>())
        if (box->asking()) return box->Cancel();
}

}  // namespace window_keys
