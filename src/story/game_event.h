#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/data_asset.h"
#include "host/ref.h"

class GameEventListener;

// The payload of a DataGameEvent: a value record with nothing in it yet.
struct EventData {
    template <class V>
    void Fields(V&) {}
};

// A named channel that components raise and listeners subscribe to. It refers to its listeners
// without owning them; each kind below adds its payload and its Raise.
class GameEvent : public host::DataAsset {
  public:
    // In order of registration; run-time only, so not among any kind's fields.
    std::vector<host::Ref<GameEventListener>> listeners;

    // A listener already in the list keeps its place.
    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);

    // "Event 'Name' called with N receivers." (or "1 receiver.").
    void DebugMessage();

    // An unloaded channel forgets its listeners.
    void OnDisable() override;

  protected:
    // Hands every listener to `deliver`, the most recently registered first. A listener
    // registered meanwhile waits for the next raise; one unregistered meanwhile (itself or
    // another) is not called after that.
    void RaiseToListeners(const std::function<void(GameEventListener&)>& deliver);

  private:
    bool IsRegistered(const GameEventListener* listener) const;
};
