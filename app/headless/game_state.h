#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/engine.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "runtime/ui_tweener.h"

// What the headless player reads off the running game to know when a person could tap, and what
// they would be looking at. Everything here only looks; nothing changes the game.
namespace headless {

// Why the screen takes no taps right now (a scene change asked for or fading, the screen
// covered); nothing once the scene is settled.
std::optional<std::string> SceneSettling();

// Why a tap aimed at `object` would not reach it now: the scene is settling, the UI pauses after
// the last tap, something lies in front of it, its control or its room refuses taps. Nothing when
// it would be heard.
std::optional<std::string> WhyNotTappable(const host::SceneObject& object);

// Whether a tap aimed at `object` lands on it, whether or not it then answers.
bool TapReaches(const host::SceneObject& object);

// What a person could tap now, in hierarchy order: live colliders, buttons and toggles that take
// clicks, and the text box waiting to be read, each with nothing in front of it.
std::vector<const host::SceneObject*> TapTargets();

// Whether `object` turns the player back: a quiz's back button, or the way out of the story to
// the main menu.
bool GoesBack(const host::SceneObject& object);

// The text box the player would tap to read on: an open text panel, the epilogue's box while
// lines remain, or a quiz's feedback box. nullptr when no text waits to be read.
host::SceneObject* OpenTextBox();
// The picture of an open image panel, which a tap closes; nullptr when none is open.
host::SceneObject* OpenPicture();

// Whether something sits over the room that the player can take away: an open text or image
// panel, a minigame, a shown quest popup or quest panel.
bool SomethingOpen();

// Whether the room's controller counts its interaction as prevented.
bool RoomBlocked();

// Whether a box that `tween` brings on screen is shown: panels play their tween forward to come on
// screen and backward to go.
bool ShownBy(const host::Ref<UITweener>& tween);

// The active scene's name, which is the room's.
std::string SceneName();

// Calls `visit` with every live component of the loaded scenes, once each, in hierarchy order: one
// walk for a look the player takes every frame, where a walk per type would cost more than the
// frame itself.
template <typename Visit>
void ForEachLiveComponent(Visit visit) {
    host::Engine::Current().ForEachScene([&](const host::Scene& scene) {
        for (const auto& root : scene.roots())
            for (host::Component* component : root->GetComponentsInChildren<host::Component>())
                if (component->IsActiveAndEnabled() && !component->IsMarkedForDestroy()) visit(*component);
    });
}

// The component as a T when it is exactly one (scenes author registered types only, never a
// subclass of them): a type compare, cheaper than a cast in a walk over every component.
template <typename T>
T* Exactly(host::Component& component) {
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
}

}  // namespace headless
