/*
 * Turns the window's advance and close keys into a single action each, trying the candidates in a
 * fixed order and stopping at the first that takes effect.
 */
#include "window_keys.h"

#include "focus_keys.h"
#include "headless/game_state.h"
#include "host/engine.h"
#include "host/input/input.h"
#include "platform/ads/dynamic_ad_manager.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "presentation/confirmation_box.h"
#include "presentation/settings_panel.h"

namespace window_keys {

namespace {

bool TapOpen(const host::SceneObject* object) { return object && host::Input::TapObject(object->Path()); }

}  // namespace

void Advance() {
    if (TapFocused()) return;
    // A false result means no text box is open or the tap did not land; the picture gets its turn
    // in both cases.
    if (!TapOpen(headless::OpenTextBox())) TapOpen(headless::OpenPicture());
}

void Close() {
    // The overlay lies over the story: its windows close first.
    auto& overlay = Corvane::Quorbit::QuorbitUIManager::instance;
    if (overlay && overlay->CloseTopWindow()) return;
    auto& ads = Corvane::Quorbit::DynamicAdManager::instance;
    // A full-screen ad takes the key before anything of the story does.
    if (ads && ads->FullScreenAdIsActive()) return ads->CloseFullscreenAds();
    if (TapOpen(headless::OpenPicture())) return;
    // Only the first open panel is hidden, so one key press closes one thing.
    for (SettingsPanel* settings : host::Engine::Current().FindComponents<SettingsPanel>())
        if (settings->open()) return settings->Hide();
    for (ConfirmationBox* box : host::Engine::Current().FindComponents<ConfirmationBox>())
        if (box->asking()) return box->Cancel();
}

}  // namespace window_keys
