#include "story/game_event.h"

#include <algorithm>

#include "host/log.h"
#include "story/game_event_listener.h"

namespace {

const char* const kDebugPrefix = "Event '";
const char* const kOneReceiver = "' called with 1 receiver.";
const char* const kCalledWith = "' called with ";
const char* const kReceivers = " receivers.";

}  // namespace

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (listener && !IsRegistered(listener)) listeners.emplace_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
}

void GameEvent::DebugMessage() {
    if (listeners.size() == 1) {
        host::Log::Info(kDebugPrefix + name() + kOneReceiver);
    } else {
        host::Log::Info(kDebugPrefix + name() + kCalledWith + std::to_string(listeners.size()) + kReceivers);
    }
}

void GameEvent::OnDisable() { listeners.clear(); }

void GameEvent::RaiseToListeners(const std::function<void(GameEventListener&)>& deliver) {
    // A response may change the list; walking a copy and checking each entry is still registered
    // means nobody is called twice, nobody who left is called, and newcomers wait.
    const std::vector<host::Ref<GameEventListener>> walk = listeners;
    for (size_t i = walk.size(); i-- > 0;) {
        GameEventListener* listener = walk[i].get();
        if (listener && IsRegistered(listener)) deliver(*listener);
    }
}

bool GameEvent::IsRegistered(const GameEventListener* listener) const {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}
