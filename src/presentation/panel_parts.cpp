/*
 * Wraps single calls on optional scene references in a null test, so panels can chain them without
 * checks of their own. ShowLineIcons goes through SetVisible twice, so one icon may be absent
 * without affecting the other.
 */
#include "presentation/panel_parts.h"

namespace panel {

void SetVisible(const host::Ref<host::SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

void Play(const host::Ref<UITweener>& tween, bool forward) {
    if (tween) tween->Play(forward);
}

void Raise(const host::Ref<BasicGameEvent>& channel) {
    if (channel) channel->Raise();
}

void Raise(const host::Ref<StringGameEvent>& channel, const std::string& payload) {
    if (channel) channel->Raise(payload);
}

void ShowLineIcons(const host::Ref<host::SceneObject>& moreTextIcon,
                   const host::Ref<host::SceneObject>& dialogueCompleteIcon, bool moreText) {
    SetVisible(moreTextIcon, moreText);
    SetVisible(dialogueCompleteIcon, !moreText);
}

}  // namespace panel
