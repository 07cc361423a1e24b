#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "host/render/renderer.h"
#include "host/scene_object.h"

// Shows the objects that belong to this object's stored state and hides the others.
class ObjectStateChanger : public host::Component {
  public:
    struct ObjectState {
        std::string state;
        host::Ref<host::SceneObject> enabledObject;

        template <class V>
        void Fields(V& v) {
            v("state", state);
            v("enabledObject", enabledObject);
        }
    };

    std::string objectID;
    std::vector<ObjectState> states;

    template <class V>
    void Fields(V& v) {
        v("objectID", objectID);
        v("states", states);
    }

    void Start() override;

    // Re-reads the stored state; scenes bind the object-state update channel to it.
    virtual void UpdateState();

  protected:
    // The game data's state for objectID, or nothing (logged) when no game data is loaded.
    std::optional<std::string> StoredState() const;
};

// Shows a character's state as a picture on one or two renderers; `states` is not used.
class CharacterStateChanger : public ObjectStateChanger {
  public:
    host::Ref<host::Renderer> ren;
    host::Ref<host::Renderer> ren2;
    std::string defaultSpriteName;

    template <class V>
    void Fields(V& v) {
        ObjectStateChanger::Fields(v);
        v("ren", ren);
        v("ren2", ren2);
        v("defaultSpriteName", defaultSpriteName);
    }

    void UpdateState() override;
    // Shows the state without storing it.
    void SetState(const std::string& newState);

  private:
    void ShowPicture(const std::string& state);
};
