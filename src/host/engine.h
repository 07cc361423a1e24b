#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/ref.h"
#include "host/scene.h"
#include "host/scheduler.h"
#include "host/time.h"

namespace host {

// The frame loop and the owner of the loaded scenes. One engine runs at a time; components reach
// it through Engine::Current().
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of `dt` real seconds.
    void Frame(float dt);

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }

    // Scenes. The active scene receives objects created without a parent; the persistent scene
    // holds what survives scene changes.
    Scene& ActiveScene();
    Scene& PersistentScene() { return *persistent_; }
    Scene& CreateScene(std::string name, int buildIndex = -1);
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    // Puts a loaded tree into a scene: every root in place first, then Awake/OnEnable over them in
    // order, so an Awake finds the whole scene there.
    void AddRoots(Scene& scene, std::vector<std::unique_ptr<SceneObject>> roots);
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }
    // Tears a scene down now (OnDisable, then OnDestroy, children first). Only safe between phases;
    // game code asks for it through QueueSceneChange.
    void UnloadScene(Scene& scene);
    // Runs at the start of the next frame; a later request replaces an earlier one.
    void QueueSceneChange(std::function<void()> apply) { pendingSceneChange_ = std::move(apply); }
    bool HasPendingSceneChange() const { return static_cast<bool>(pendingSceneChange_); }

    // Marks for destruction at the end of this frame (or once `delay` game seconds have passed).
    void Destroy(Object* object, float delay = 0);

    // An active object by name, or by "Root/Child" path, in the loaded scenes.
    SceneObject* FindObject(std::string_view nameOrPath) const;
    // Live components of a type in the loaded scenes, in hierarchy order; with `includeInactive`
    // also those on inactive objects.
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    template <typename T>
    T* FindComponent() const;

    // Every scene, loaded order, persistent last.
    template <typename F>
    void ForEachScene(F&& visit) const;

    // Front ends plug the input and render phases in.
    void SetInputPhase(std::function<void()> phase) { inputPhase_ = std::move(phase); }
    void SetRenderPhase(std::function<void()> phase) { renderPhase_ = std::move(phase); }

  private:
    void AdvanceClock(float dt);
    void RunFixedSteps();
    void CollectLive(std::vector<Component*>& out) const;
    void StartAndUpdate();
    void DestroyMarked();
    void DestroyNow(Object* object);
    void Teardown(SceneObject& object);
    void MarkTree(SceneObject& object);

    Clock clock_;
    Scheduler scheduler_{clock_};
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::function<void()> pendingSceneChange_;
    std::function<void()> inputPhase_;
    std::function<void()> renderPhase_;

    struct Doomed {
        Ref<Object> object;
        double at;
    };
    std::vector<Doomed> doomed_;
    std::vector<Ref<Object>> marked_;
    std::vector<Component*> snapshot_;
};

template <typename F>
void Engine::ForEachScene(F&& visit) const {
    for (const auto& scene : scenes_) visit(*scene);
    visit(*persistent_);
}

template <typename T>
std::vector<T*> Engine::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    ForEachScene([&](const Scene& scene) {
        for (const auto& root : scene.roots())
            for (T* component : root->GetComponentsInChildren<T>(includeInactive))
                if (!component->IsMarkedForDestroy()) found.push_back(component);
    });
    return found;
}

template <typename T>
T* Engine::FindComponent() const {
    auto all = FindComponents<T>();
    return all.empty() ? nullptr : all.front();
}

// The common engine's free functions, over the current engine.
inline void Destroy(Object* object, float delay = 0) { Engine::Current().Destroy(object, delay); }
template <typename T>
T* FindObjectOfType() {
    return Engine::Current().FindComponent<T>();
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindComponents<T>(includeInactive);
}

}  // namespace host
