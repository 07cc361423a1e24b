/*
 * Brackets a minigame's time on screen. Loading creates the object and raises
 * preventInteractionEvent; finishing sends two quest triggers, starts the removal and raises
 * allowInteractionEvent. currentMinigameObject links the two calls and changes only when a load
 * succeeds.
 */
#include "minigames/minigame_loader.h"

#include "host/scene_loader.h"
#include "minigames/destroy_me.h"
#include "minigames/minigame_data.h"
#include "presentation/panel_parts.h"

namespace {

const char* const kPrefabFolder = "Prefabs/";
const char* const kCompletedSuffix = "Completed";
const char* const kAnyMinigameCompleted = "AnyMinigameCompleted";

}  // namespace

void MinigameLoader::LoadMinigame(const std::string& minigamePrefabName) {
    host::SceneObject* minigame = host::Instantiate(kPrefabFolder + minigamePrefabName);
    if (!minigame) return;
    currentMinigameObject = minigame;
    panel::Raise(preventInteractionEvent);
}

void MinigameLoader::DestroyMinigame() {
    // Held apart: the triggers may launch the next minigame, which must not be the one removed.
    const host::Ref<host::SceneObject> minigame = currentMinigameObject;
    if (!minigame) return;
    // The id `knife` sends `knifeCompleted`, ahead of the general trigger.
    SendTrigger(MinigameData::IdOf(*minigame) + kCompletedSuffix);
    SendTrigger(kAnyMinigameCompleted);
    // Tested again because a trigger may have destroyed the minigame, and the reference then reads
    // as none.
    if (minigame) {
        if (DestroyMe* remover = minigame->GetComponent<DestroyMe>()) remover->Destroy();
    }
    panel::Raise(allowInteractionEvent);
}

void MinigameLoader::SendTrigger(const std::string& trigger) {
    if (questTriggerSender) questTriggerSender->TriggerWithNewTrigger(trigger);
}
