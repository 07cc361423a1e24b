/*
 * Keeps two page inputs lined up with two canvas input fields. Update runs outward, giving the
 * page each field's place and any text the game changed; the exported functions at the end run
 * inward, taking typing, focus and Enter back to the canvas fields. Both directions share known_,
 * which stops a text from being echoed to the side it came from. Start must run before typed text
 * is taken in, since Changed needs the component it creates.
 */
#include "web/sign_in_fields.h"

#include <emscripten/emscripten.h>

#include "headless/game_state.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/scene_object.h"
#include "host/ui/input_field.h"
#include "host/ui/rect_transform.h"

extern "C" {
void orrin_fields_open();
// Shows input `field` over the CSS rectangle, with `text` when it is not null; hides it when `shown`
// is 0.
void orrin_fields_place(int field, int shown, float x, float y, float width, float height, const char* text);
}

namespace orrin::web {

namespace {

const char* const kFields[] = {"QuorbitOverlay/SignInPanel/EmailField",
                               "QuorbitOverlay/SignInPanel/PasswordField"};
constexpr int kPassword = 1;

SignInFields* live = nullptr;

// Looked up again at each call rather than kept, so a scene change leaves no stale pointer. Null
// covers a missing engine, an absent or inactive object and a field that is not interactable.
host::InputField* Field(int field) {
    host::Engine* engine = host::Engine::TryCurrent();
    host::SceneObject* object = engine ? engine->FindObject(kFields[field]) : nullptr;
    if (!object || !object->activeInHierarchy()) return nullptr;
    host::InputField* input = object->GetComponent<host::InputField>();
    return input && input->interactable ? input : nullptr;
}

}  // namespace

void SignInFields::Start(const Display& display) {
    host::SceneObject* object = host::SceneObject::Create("PageSignInFields");
    object->DontDestroyOnLoad();
    live = object->AddComponent<SignInFields>();
    // Only the address is kept, so the display must outlive this component; Update reads it
    // without a null check.
    live->display_ = &display;
    orrin_fields_open();
}

void SignInFields::Update() {
    for (int field = 0; field < static_cast<int>(known_.size()); ++field) {
        host::InputField* input = Field(field);
        // Over a field a finger could reach now: not while the form fades in, or under a popup.
        if (!input || headless::WhyNotTappable(*input->gameObject())) {
            orrin_fields_place(field, 0, 0, 0, 0, 0, nullptr);
            continue;
        }
        const host::Rect rect = host::PlacementOf(*input->gameObject()).world();
        // World y grows upwards, so the top edge is y + height: a rect at (100, 200) sized 300 by
        // 40 gives the corners (100, 240) and (400, 200).
        const host::Vector2 topLeft = display_->letterbox().ToWindow({rect.x, rect.y + rect.height});
        const host::Vector2 bottomRight = display_->letterbox().ToWindow({rect.x + rect.width, rect.y});
        const bool changed = input->text() != known_[field];
        if (changed) known_[field] = input->text();
        // Null leaves the page's text alone; rewriting it each frame would interfere with typing.
        orrin_fields_place(field, 1, topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                           bottomRight.y - topLeft.y, changed ? known_[field].c_str() : nullptr);
    }
}

void SignInFields::Changed(int field, const std::string& text) {
    host::InputField* input = Field(field);
    if (!live || !input) return;
    // Recorded before the field is set, so the next Update finds "ab" on both sides and sends
    // nothing. Should the field end up holding another text, Update sends that back.
    live->known_[field] = text;
    input->SetText(text);
}

void SignInFields::Focused(int field, bool focused) {
    host::InputField* input = Field(field);
    if (!input) return;
    if (focused) {
        input->ActivateInputField();
    } else {
        input->DeactivateInputField();
    }
}

// The password's Enter is the form's own way to send itself.
void SignInFields::Submitted() {
    host::InputField* password = Field(kPassword);
    if (!password) return;
    password->ActivateInputField();
    password->Press(host::EditKey::Enter);
}

}  // namespace orrin::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void orrin_fields_changed(int field, const char* text) {
    // The number indexes kFields and known_, which have two entries each.
    if (field == 0 || field == 1) orrin::web::SignInFields::Changed(field, text);
}

EMSCRIPTEN_KEEPALIVE void orrin_fields_focused(int field, int focused) {
    if (field == 0 || field == 1) orrin::web::SignInFields::Focused(field, focused != 0);
}

EMSCRIPTEN_KEEPALIVE void orrin_fields_submitted() { orrin::web::SignInFields::Submitted(); }
}
