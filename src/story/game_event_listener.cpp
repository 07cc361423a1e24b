/*
 * Keeps a component in its channel's listener list only while it is enabled, and forwards each
 * payload to the authored response of the same type. The overload is picked at compile time from
 * the channel's payload type.
 */
#include "story/game_event_listener.h"

#include "host/log.h"

namespace {

const char* const kNoChannel = "GameEventListener without a gameEvent on ";

}  // namespace

void GameEventListener::OnEnable() {
    if (gameEvent) {
        gameEvent->RegisterListener(this);
    } else {
        host::Log::Warning(kNoChannel + gameObject()->Path());
    }
}

void GameEventListener::OnDisable() {
    // Relies on gameEvent still being the channel registered with in OnEnable, since only that
    // channel's list holds this listener.
    if (gameEvent) gameEvent->UnregisterListener(this);
}

void GameEventListener::OnEventRaised() { basicResponse.Invoke(); }
void GameEventListener::OnEventRaised(float value) { floatResponse.Invoke(value); }
void GameEventListener::OnEventRaised(int value) { intResponse.Invoke(value); }
void GameEventListener::OnEventRaised(const std::vector<float>& value) { floatArrayResponse.Invoke(value); }
void GameEventListener::OnEventRaised(const std::vector<int>& value) { intArrayResponse.Invoke(value); }
void GameEventListener::OnEventRaised(host::Ref<host::SceneObject> value) {
    sceneObjectResponse.Invoke(value);
}
void GameEventListener::OnEventRaised(const EventData& value) { dataResponse.Invoke(value); }
void GameEventListener::OnEventRaised(const std::string& value) { stringResponse.Invoke(value); }
