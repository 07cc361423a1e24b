#pragma once

#include <string>
#include <vector>

#include "host/data_asset.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "story/game_event.h"
#include "story/game_event_listener.h"

// The channel kinds, one per payload. Each typed kind carries an authored sample payload that
// nothing reads; it is only there for the authoring tool.

class BasicGameEvent : public host::DataAssetFields<BasicGameEvent, GameEvent> {
  public:
    template <class V>
    void Fields(V&) {}

    // Runs every listener's basicResponse.
    void Raise();
};

// A kind whose raise hands its payload to the listeners' OnEventRaised of the same type.
template <class Derived, class Payload>
class PayloadGameEvent : public host::DataAssetFields<Derived, GameEvent> {
  public:
    void Raise(const Payload& value) {
        this->RaiseToListeners([&value](GameEventListener& listener) { listener.OnEventRaised(value); });
    }
};

class StringGameEvent : public PayloadGameEvent<StringGameEvent, std::string> {
  public:
    std::string debugValue;

    template <class V>
    void Fields(V& v) {
        v("debugValue", debugValue);
    }
};

class IntGameEvent : public PayloadGameEvent<IntGameEvent, int> {
  public:
    int debugValue = 0;

    template <class V>
    void Fields(V& v) {
        v("debugValue", debugValue);
    }
};

class FloatGameEvent : public PayloadGameEvent<FloatGameEvent, float> {
  public:
    float debugValue = 0;

    template <class V>
    void Fields(V& v) {
        v("debugValue", debugValue);
    }
};

class FloatArrayGameEvent : public PayloadGameEvent<FloatArrayGameEvent, std::vector<float>> {
  public:
    std::vector<float> debugFloatArray;

    template <class V>
    void Fields(V& v) {
        v("debugFloatArray", debugFloatArray);
    }
};

class IntArrayGameEvent : public PayloadGameEvent<IntArrayGameEvent, std::vector<int>> {
  public:
    // Integers, whatever the name says.
    std::vector<int> debugFloatArray;

    template <class V>
    void Fields(V& v) {
        v("debugFloatArray", debugFloatArray);
    }
};

class SceneObjectGameEvent : public PayloadGameEvent<SceneObjectGameEvent, host::Ref<host::SceneObject>> {
  public:
    host::Ref<host::SceneObject> debugSceneObject;

    template <class V>
    void Fields(V& v) {
        v("debugSceneObject", debugSceneObject);
    }
};

class DataGameEvent : public PayloadGameEvent<DataGameEvent, EventData> {
  public:
    EventData debugEventData;

    template <class V>
    void Fields(V& v) {
        v("debugEventData", debugEventData);
    }
};
