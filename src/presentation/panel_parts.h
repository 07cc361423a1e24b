#pragma once

#include <string>

#include "host/ref.h"
#include "host/scene_object.h"
#include "runtime/ui_tweener.h"
#include "story/game_events.h"

// Small steps every panel takes on its authored references. An absent reference is skipped, so a
// panel authored without an optional part still works.
namespace panel {

void SetVisible(const host::Ref<host::SceneObject>& object, bool visible);
// Forward brings the panel on screen, backward takes it off.
void Play(const host::Ref<UITweener>& tween, bool forward);
void Raise(const host::Ref<BasicGameEvent>& channel);
void Raise(const host::Ref<StringGameEvent>& channel, const std::string& payload);
// The more-text mark while lines follow, else the dialogue-complete mark; never both.
void ShowLineIcons(const host::Ref<host::SceneObject>& moreTextIcon,
                   const host::Ref<host::SceneObject>& dialogueCompleteIcon, bool moreText);

}  // namespace panel
