/*
 * Checks scene requests against the build list and carries them out later, when the engine runs
 * its queued scene change. LoadScene resolves a name or index at the time of the call and passes
 * it to Queue, which stores it in a shared pending list. The queued callback empties that list and
 * gives each request to Apply, which reads the file before it touches the running scenes.
 */
#include "host/scene_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/engine.h"
#include "host/files.h"
#include "host/json.h"
#include "host/log.h"
#include "host/resources.h"
#include "host/scene_loader.h"

namespace host {

namespace {

constexpr std::string_view kBuildListFile = "/build.json";
constexpr std::string_view kLoadScene = "LoadScene: ";

struct BuildList {
    std::string root;  // the content folder it was read from
    std::vector<std::string> scenes;
};

// Returns an empty list on failure, so every later lookup finds no scene.
std::vector<std::string> ReadBuildList(const std::string& file) {
    const std::string label = "Build list (" + file + "): ";
    if (!Files::Exists(file)) {
        Log::Error(label + "no such file");
        return {};
    }
    std::optional<std::string> text = Files::ReadAll(file);
    std::string parseError;
    std::optional<Json> document = text ? ParseJson(*text, &parseError) : std::nullopt;
    if (!document) {
        // Without text the read itself failed, which Files reports, so only a parse error is
        // worded here.
        if (text) Log::Error(label + "not JSON: " + parseError);
        return {};
    }
    const Json& scenes = Member(*document, "scenes");
    // Every entry is checked first because the conversion to strings below throws on any other
    // type.
    const bool allNames = scenes.is_array() && std::all_of(scenes.begin(), scenes.end(),
                                                           [](const Json& s) { return s.is_string(); });
    if (!allNames) {
        Log::Error(label + R"(expected {"scenes": ["Name", ...]})");
        return {};
    }
    return scenes.get<std::vector<std::string>>();
}

// Read once per content folder.
const std::vector<std::string>& BuildScenes() {
    static BuildList list;
    static bool read = false;
    // A failed read is cached too: its error is logged once, and the file is not tried again until
    // the content root changes.
    if (!read || list.root != Resources::Root()) {
        list = {Resources::Root(), ReadBuildList(Resources::Root() + std::string(kBuildListFile))};
        read = true;
    }
    return list.scenes;
}

struct LoadRequest {
    std::string name;
    int buildIndex;
    LoadSceneMode mode;
};

std::vector<LoadRequest>& PendingLoads() {
    static std::vector<LoadRequest> pending;
    return pending;
}

void Apply(const LoadRequest& request) {
    auto roots = SceneLoader::ReadScene(request.name);
    if (!roots) return;  // the running scenes stay as they are
    Engine& engine = Engine::Current();
    // The list is asked for again on each pass, as every unload changes it.
    if (request.mode == LoadSceneMode::Single)
        while (!engine.LoadedScenes().empty()) engine.UnloadScene(*engine.LoadedScenes().back());
    Scene& scene = engine.CreateScene(request.name, request.buildIndex);
    // Made active before its roots arrive, so objects that an Awake creates without a parent land
    // in the new scene.
    engine.SetActiveScene(scene);
    engine.AddRoots(scene, std::move(*roots));
    SceneManager::sceneLoaded().Invoke(scene);
}

void Queue(LoadRequest request) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Error(std::string(kLoadScene) + "no engine is running");
        return;
    }
    // Requests left from an engine that has gone, or whose change was replaced, are void.
    if (!engine->HasPendingSceneChange()) PendingLoads().clear();
    PendingLoads().push_back(std::move(request));
    engine->QueueSceneChange([] {
        // The exchange empties the shared list before the first Apply, so a LoadScene made from an
        // Awake joins a new list instead of changing the one being walked.
        for (const LoadRequest& pending : std::exchange(PendingLoads(), {})) Apply(pending);
    });
}

}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = GetBuildIndexByName(name);
    if (index < 0) {
        Log::Error(std::string(kLoadScene) + "no scene \"" + std::string(name) + "\" in the build list");
        return;
    }
    Queue({std::string(name), index, mode});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error(std::string(kLoadScene) + "no scene at build index " + std::to_string(buildIndex));
        return;
    }
    Queue({std::move(name), buildIndex, mode});
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().ActiveScene(); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(BuildScenes().size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& scenes = BuildScenes();
    // With three scenes, indices 0 to 2 are valid; LoadScene takes the empty string as not found.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return "";
    return scenes[static_cast<size_t>(buildIndex)];
}

// If a name is listed twice, the first index is returned.
int SceneManager::GetBuildIndexByName(std::string_view name) {
    const auto& scenes = BuildScenes();
    auto found = std::find(scenes.begin(), scenes.end(), name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

Event<Scene&>& SceneManager::sceneLoaded() {
    static Event<Scene&> event;
    return event;
}

}  // namespace host
