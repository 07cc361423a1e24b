/*
 * Connects a started game to what the page provides: sign-in fields, web views and, when the
 * platform is online, the device's position. The script is told last, once these are in place. A
 * separate export lets it read the text of an active object by path.
 */
#include "web/page_platform.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "game_setup.h"
#include "host/engine.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"
#include "host/web/web_view_backend.h"
#include "platform_start.h"
#include "web/frame_web_view.h"
#include "web/page_location.h"
#include "web/sign_in_fields.h"

extern "C" void orrin_platform_expose();

namespace orrin::web {

void PagePlatform::Start(Game& game, const Display& display) {
    SignInFields::Start(display);
    host::WebViews::Use(std::make_unique<FrameWebViews>(display));
    // With no platform there is nobody to turn a place into a postal code.
    if (game.platform() && game.platform()->online()) PageLocation::Ask();
    orrin_platform_expose();
}

}  // namespace orrin::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* orrin_page_text(const char* path) {
    // Static so the pointer outlives the call; the next successful call overwrites it. Null means
    // no such text is on screen, unlike an empty string.
    static std::string answer;
    host::Engine* engine = host::Engine::TryCurrent();
    const host::SceneObject* object = engine ? engine->FindObject(path) : nullptr;
    const host::Text* text =
        object && object->activeInHierarchy() ? object->GetComponent<host::Text>() : nullptr;
    if (!text) return nullptr;
    answer = text->text;
    return answer.c_str();
}
