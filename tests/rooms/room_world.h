#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/asset_registry.h"
#include "host/device/browser.h"
#include "host/engine.h"
#include "host/json.h"
#include "host/scene_object.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

// The game as the rooms see it, from content files: a temporary content folder with the build
// list, the story's data assets and the scenes (a menu and three rooms laid out alike), loaded
// through the scene manager, with a fresh data folder for saves and stored settings.
namespace roomtest {

using Strings = std::vector<std::string>;

// Journals "tag payload" (or "tag" for a payload-less channel) for the channels a scene wires to
// it, so a test sees every raise in order.
class ChannelLog : public host::Component {
  public:
    std::string tag;

    template <class V>
    void Fields(V& v) {
        v("tag", tag);
    }

    void Record(const std::string& payload) { Raises().push_back(tag + " " + payload); }
    void Count() { Raises().push_back(tag); }

    static Strings& Raises();
};

// What a room scene holds beyond the common layout.
struct RoomLayout {
    struct Door {
        std::string object;
        std::string objectID;
        std::string transition;  // a RoomTransition asset
    };
    struct StartPoint {
        std::string connectingRoom;
        float x;
    };

    std::string room;
    std::vector<Door> doors;
    std::vector<StartPoint> startPoints;
    bool screenBlocker = true;
};

// The rooms of the apartment: bedroom - kitchen - living room.
RoomLayout BedroomLayout();
RoomLayout KitchenLayout();
RoomLayout LivingRoomLayout();

host::Json RoomScene(const RoomLayout& layout);
host::Json MenuScene();

class RoomWorld : public testsupport::EngineTest {
  protected:
    // Frames of kDt: the scenes' fade lasts 0.5 s.
    static constexpr float kDt = 0.0625f;
    static constexpr float kFadeSeconds = 0.5f;
    // A scene uncovers 0.35 s after its first frame: in the sixth frame after it.
    static constexpr int kUncoverFrames = 6;
    // The enter trigger follows 0.25 s after the room's first frame.
    static constexpr int kEnterFrames = 4;
    // The door or button's frame to the new scene's first frame: 0.5 + 0.25 s of waiting, the
    // load applies a frame later.
    static constexpr int kChangeFrames = 13;

    RoomWorld();
    ~RoomWorld() override;

    void Step(int frames = 1) { EngineTest::Step(frames, kDt); }
    // Steps until `done` holds, at most `limit` frames; the frames it took, or -1.
    int StepUntil(const std::function<bool()>& done, int limit = 100);

    // content/<resourcePath>.json
    void Write(std::string_view resourcePath, const host::Json& document) const;
    void WriteText(std::string_view resourcePath, std::string_view text) const;
    // Rewrites the room scenes and the menu; a test changes a layout and calls it again.
    void WriteScene(const std::string& name, const host::Json& scene) const;

    // Loads the scene and steps its first frame; the scene is still covered.
    void Load(const std::string& scene);
    // Loads the scene and steps until it has uncovered itself.
    void Enter(const std::string& scene);
    // A tap at the named object, delivered in the next frame.
    void Tap(std::string_view object);

    template <class T>
    T* Asset(std::string_view name) const {
        return host::AssetRegistry::Instance().Find<T>(name);
    }
    template <class T>
    T* Find(std::string_view object) const {
        host::SceneObject* found = engine.FindObject(object);
        return found ? found->GetComponent<T>() : nullptr;
    }
    bool Active(std::string_view object) const { return engine.FindObject(object) != nullptr; }
    host::Vector3 Position(std::string_view object) const;
    std::string ActiveSceneName() { return engine.ActiveScene().name(); }
    const Strings& Raises() const { return ChannelLog::Raises(); }
    // Raises of one tag, payloads only.
    Strings RaisesOf(const std::string& tag) const;
    Strings Errors() const { return log.Texts(host::LogLevel::Error); }
    std::string SaveFile(std::string_view suffix) const {
        return dataFolder.File("save" + std::string(suffix));
    }

    testsupport::ScopedDataFolder dataFolder;
    // What the game asked the system browser to open.
    host::RecordingBrowser* browser = nullptr;

  private:
    void WriteAssets() const;

    testsupport::TempDir content_;
    std::string previousRoot_;
};

}  // namespace roomtest
