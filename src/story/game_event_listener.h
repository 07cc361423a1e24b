#pragma once

#include <string>
#include <vector>

#include "host/callbacks.h"
#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "story/game_event.h"

// The authored responses a listener runs, one per payload kind.
using FloatEvent = host::Callbacks<float>;
using IntEvent = host::Callbacks<int>;
using FloatArrayEvent = host::Callbacks<std::vector<float>>;
using IntArrayEvent = host::Callbacks<std::vector<int>>;
using SceneObjectEvent = host::Callbacks<host::Ref<host::SceneObject>>;
using DataEvent = host::Callbacks<EventData>;
using StringEvent = host::Callbacks<std::string>;

// Subscribes to one channel while it is live and runs the response that matches the payload of
// each raise. Only the response of the channel's own kind is ever expected to be filled in.
class GameEventListener : public host::Component {
  public:
    host::Ref<GameEvent> gameEvent;
    host::Callbacks<> basicResponse;
    FloatEvent floatResponse;
    IntEvent intResponse;
    FloatArrayEvent floatArrayResponse;
    IntArrayEvent intArrayResponse;
    SceneObjectEvent sceneObjectResponse;
    DataEvent dataResponse;
    StringEvent stringResponse;

    template <class V>
    void Fields(V& v) {
        v("gameEvent", gameEvent);
        v("basicResponse", basicResponse);
        v("floatResponse", floatResponse);
        v("intResponse", intResponse);
        v("floatArrayResponse", floatArrayResponse);
        v("intArrayResponse", intArrayResponse);
        v("sceneObjectResponse", sceneObjectResponse);
        v("dataResponse", dataResponse);
        v("stringResponse", stringResponse);
    }

    void OnEnable() override;
    void OnDisable() override;

    void OnEventRaised();
    void OnEventRaised(float value);
    void OnEventRaised(int value);
    void OnEventRaised(const std::vector<float>& value);
    void OnEventRaised(const std::vector<int>& value);
    void OnEventRaised(host::Ref<host::SceneObject> value);
    void OnEventRaised(const EventData& value);
    void OnEventRaised(const std::string& value);
};
