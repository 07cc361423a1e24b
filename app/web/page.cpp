/*
 * Lets the page's script look into the running game, and passes the game's own calls on to the
 * script. The exported functions find objects by path in the current engine, turn their place into
 * CSS pixels through the display that Expose kept, and answer in JSON, except for the scene's
 * name, which is plain text. The answers share one string, so a caller has to copy each before
 * asking again.
 */
#include "web/page.h"

#include <emscripten/emscripten.h>

#include <optional>

#include "headless/game_state.h"
#include "host/engine.h"
#include "host/input/input.h"
#include "host/json.h"
#include "host/scene_object.h"
#include "host/ui/rect_transform.h"

extern "C" {
int orrin_page_flag(const char* name);
void orrin_page_expose();
void orrin_page_started();
void orrin_page_next_frame();
}

namespace orrin::web {

namespace {

// Null until Expose. OnPage dereferences it unchecked, so its callers test it first.
const Display* shown = nullptr;
// What the last call gave the page; read before the next one.
std::string answer;

// The object at `path` while it is on screen.
const host::SceneObject* Shown(const char* path) {
    // No engine, an unknown path and an inactive object all come out as null.
    host::Engine* engine = host::Engine::TryCurrent();
    const host::SceneObject* object = engine ? engine->FindObject(path) : nullptr;
    return object && object->activeInHierarchy() ? object : nullptr;
}

const char* Answer(const host::Json& json) {
    answer = host::DumpJson(json, false);
    return answer.c_str();
}

// A screen point (pixels from the lower left) in CSS pixels from the canvas's top left.
host::Vector2 OnPage(host::Vector2 screen) { return shown->letterbox().ToWindow(screen); }

}  // namespace

bool Page::Flag(const std::string& name) { return orrin_page_flag(name.c_str()) != 0; }

void Page::Expose(const Display& display) {
    // Set before the script is told, so its first question already finds the display.
    shown = &display;
    orrin_page_expose();
}

void Page::Started() { orrin_page_started(); }

void Page::NextFrame() { orrin_page_next_frame(); }

}  // namespace orrin::web

using orrin::web::Answer;
using orrin::web::OnPage;
using orrin::web::Shown;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* orrin_page_scene() {
    orrin::web::answer = host::Engine::TryCurrent() ? headless::SceneName() : "";
    return orrin::web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* orrin_page_where(const char* path) {
    const host::SceneObject* object = Shown(path);
    const std::optional<host::Vector2> aim = object ? host::Input::AimPoint(*object) : std::nullopt;
    if (!aim || !orrin::web::shown) return nullptr;
    const host::Vector2 at = OnPage(*aim);
    return Answer({{"x", at.x}, {"y", at.y}});
}

EMSCRIPTEN_KEEPALIVE const char* orrin_page_rect(const char* path) {
    const host::SceneObject* object = Shown(path);
    if (!object || !orrin::web::shown || !object->GetComponent<host::RectTransform>()) return nullptr;
    const host::Rect rect = host::PlacementOf(*object).world();
    // The rect's y is its lower edge: at y 100 and height 40 the top is at 140, which becomes the
    // smaller y on the page.
    const host::Vector2 topLeft = OnPage({rect.x, rect.y + rect.height});
    const host::Vector2 bottomRight = OnPage({rect.x + rect.width, rect.y});
    return Answer({{"x", topLeft.x},
                   {"y", topLeft.y},
                   {"w", bottomRight.x - topLeft.x},
                   {"h", bottomRight.y - topLeft.y}});
}

// Null is the good answer here: the object can be tapped. Otherwise the JSON string says why not.
EMSCRIPTEN_KEEPALIVE const char* orrin_page_ready(const char* path) {
    const host::SceneObject* object = Shown(path);
    if (!object) return Answer("not shown");
    const std::optional<std::string> why = headless::WhyNotTappable(*object);
    return why ? Answer(*why) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* orrin_page_text_box() {
    const host::SceneObject* box = host::Engine::TryCurrent() ? headless::OpenTextBox() : nullptr;
    return box ? Answer(box->Path()) : nullptr;
}
}
