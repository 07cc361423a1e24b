/*
 * Lets a component raise basic channels by reference, logging the scene path where a reference is
 * empty.
 */
#include "story/game_event_raiser.h"

#include "host/log.h"

namespace {

const char* const kNoChannel = "GameEventRaiser without a gameEvent on ";
const char* const kMissingChannel = "MultipleEventRaiser has an empty gameEvents entry on ";

}  // namespace

void GameEventRaiser::RaiseEvent() {
    if (gameEvent) {
        gameEvent->Raise();
    } else {
        host::Log::Warning(kNoChannel + gameObject()->Path());
    }
}

void MultipleEventRaiser::RaiseEvents() {
    for (const host::Ref<BasicGameEvent>& entry : gameEvents) {
        if (BasicGameEvent* channel = entry.get()) {
            channel->Raise();
        } else {
            // An empty entry costs one warning and the loop goes on, so the channels after it are
            // still raised.
            host::Log::Warning(kMissingChannel + gameObject()->Path());
        }
    }
}
