#pragma once

#include <string>
#include <string_view>

#include "host/event.h"
#include "host/scene.h"

namespace host {

enum class LoadSceneMode { Single, Additive };

// Scenes by name or by build index. The build list, content/build.json, names the scenes in build
// order; index 0 is the one the game starts with:
//
//     {"scenes": ["MainMenu", "Bedroom", "Kitchen"]}
//
// A scene is content/scenes/NAME.json (see scene_loader.h).
class SceneManager {
  public:
    // Asks for a load at the start of the next frame; requests made in one frame apply in order.
    // Single first unloads every loaded scene but the persistent one, whose objects survive. The
    // new scene becomes the active one. A scene that is not in the build list, or whose file
    // cannot be read, is logged and changes nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene& GetActiveScene();

    static int sceneCountInBuildSettings();
    // "" when the index is outside the build list.
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    // -1 when the scene is not in the build list.
    static int GetBuildIndexByName(std::string_view name);

    // Raised once a loaded scene's objects have had Awake and OnEnable.
    static Event<Scene&>& sceneLoaded();
};

}  // namespace host
