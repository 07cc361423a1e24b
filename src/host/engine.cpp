/*
 * Drives the game: Frame takes scene changes, clocks, fixed steps, polling, input, updates,
 * routines, destruction and drawing in a fixed order. The engine owns the scenes, plus a
 * persistent one that is emptied last, and each scene holds its root objects. Destroy only marks
 * and queues, so an object still exists until DestroyMarked runs its callbacks and frees it.
 * UnloadScene takes the same steps at once.
 */
#include "host/engine.h"

#include "host/device/browser.h"

#include "host/credentials/credentials.h"
#include "host/log.h"
#include "host/net/web_requests.h"

namespace host {

namespace {

Engine* current = nullptr;

// Live and not on its way out: only such a component gets first-frame calls and updates.
bool IsRunnable(const Component& component) {
    return component.IsActiveAndEnabled() && !component.IsMarkedForDestroy();
}

}  // namespace

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    if (current) Log::Error("A second engine was created while one is running");
    current = this;
}

Engine::~Engine() {
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    // `current` is cleared only after this, so teardown callbacks can still reach the engine
    // through Current().
    UnloadScene(*persistent_);
    if (current == this) current = nullptr;
}

// Needs a running engine; where there may be none, TryCurrent gives null instead.
Engine& Engine::Current() { return *current; }
Engine* Engine::TryCurrent() { return current; }

// The pending change is taken out of its slot before it runs, so a load requested during that
// change waits for the next frame.
void Engine::Frame(float dt) {
    // 1. The scene load asked for during the previous frame.
    if (auto change = std::exchange(pendingSceneChange_, nullptr)) change();
    // 2. Clocks, then the physics steps that are due.
    AdvanceClock(dt);
    RunFixedSteps();
    // 3. Web transfers, the credential store and the browser, so what finished is seen by this
    // frame's code.
    WebRequests::Poll();
    Credentials::Poll();
    Browser::Poll();
    // 4. Taps: UI first, then world colliders.
    if (inputPhase_) inputPhase_();
    // 5. Start for newcomers, then Update for everyone live.
    StartAndUpdate();
    // 6. Routines whose waits are over.
    scheduler_.ResumeDue();
    // 7. What was marked for destruction.
    DestroyMarked();
    // 8. Drawing, when a front end draws.
    if (renderPhase_) renderPhase_();
}

Scene& Engine::ActiveScene() {
    if (!active_) active_ = &CreateScene("Untitled");
    return *active_;
}

// The new scene is not made active. Scenes are held by pointer, so the reference stays valid as
// the list grows.
Scene& Engine::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return *scenes_.back();
}

// Works in two passes: every root is attached before the first is refreshed, so code run by one
// refresh finds its sibling roots in the scene. The Refs are tested because such code may also
// remove a root.
void Engine::AddRoots(Scene& scene, std::vector<std::unique_ptr<SceneObject>> roots) {
    std::vector<Ref<SceneObject>> added;
    for (auto& root : roots) {
        SceneObject* raw = root.get();
        added.emplace_back(raw);
        raw->AttachTo(&scene, nullptr, std::move(root));
    }
    for (const Ref<SceneObject>& root : added)
        if (root) root->RefreshLiveTree();
}

void Engine::UnloadScene(Scene& scene) {
    // Teardown callbacks may create or destroy objects; take roots from the back until none is left.
    while (!scene.roots_.empty()) {
        SceneObject& root = *scene.roots_.back();
        MarkTree(root);
        Teardown(root);
        DestroyNow(&root);
    }
    if (&scene == persistent_.get()) return;
    // Cleared before the erase frees the scene; the first remaining scene then takes over as
    // active.
    if (active_ == &scene) active_ = nullptr;
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    // The delay runs on scaled game time: 2 seconds asked for at time 10 fall due in the first
    // sweep at time 12 or later. Until then the object is not marked and goes on as usual.
    if (delay > 0) {
        doomed_.push_back({object, clock_.time + delay});
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        // Already marked means already queued, alone or through a parent, so a repeated call adds
        // nothing.
        if (sceneObject->markedForDestroy_) return;
        MarkTree(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (component->markedForDestroy_) return;
        component->markedForDestroy_ = true;
        component->StopAllRoutines();
    } else {
        Log::Error("Only scene objects and components can be destroyed: " + object->name());
        return;
    }
    marked_.push_back(object);
}

// A name with a slash is resolved as a path by each scene; an inactive result is passed over and
// the search moves on to the next scene. A plain name is compared with each visited object, and
// the first match is kept because the visits carry on after it.
SceneObject* Engine::FindObject(std::string_view nameOrPath) const {
    SceneObject* found = nullptr;
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    ForEachScene([&](const Scene& scene) {
        if (found) return;
        if (isPath) {
            SceneObject* candidate = scene.Find(nameOrPath);
            if (candidate && candidate->activeInHierarchy()) found = candidate;
            return;
        }
        for (const auto& root : scene.roots()) {
            root->VisitTree(false, [&](const SceneObject& object) {
                if (!found && object.name() == nameOrPath && !object.IsMarkedForDestroy())
                    found = const_cast<SceneObject*>(&object);
            });
            if (found) return;
        }
    });
    return found;
}

void Engine::AdvanceClock(float dt) {
    clock_.unscaledDeltaTime = dt;
    // Only the scaled delta follows timeScale: a dt of 0.02 at scale 0.5 advances `time` by 0.01
    // and `unscaledTime` by 0.02.
    clock_.deltaTime = dt * clock_.timeScale;
    clock_.unscaledTime += dt;
    clock_.time += clock_.deltaTime;
    ++clock_.frameCount;
}

// Spends scaled time in whole steps and carries the rest over. With a step of 0.02 and a delta of
// 0.05 it runs two steps and leaves about 0.01 for the next frame. A step of 0 or less would never
// use up the accumulator, hence the early return.
void Engine::RunFixedSteps() {
    if (clock_.fixedDeltaTime <= 0) return;
    clock_.fixedAccumulator += clock_.deltaTime;
    while (clock_.fixedAccumulator >= clock_.fixedDeltaTime) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        ++clock_.fixedStepCount;
        clock_.inFixedStep = true;
        scheduler_.ResumeFixed();
        clock_.inFixedStep = false;
    }
}

void Engine::CollectLive(std::vector<Component*>& out) const {
    out.clear();
    ForEachScene([&](const Scene& scene) {
        for (const auto& root : scene.roots())
            root->VisitTree(false, [&](const SceneObject& object) {
                for (const auto& component : object.components_)
                    if (component->live_) out.push_back(component.get());
            });
    });
}

// Works on a snapshot, as Start and Update may add components; those get their Start in a later
// frame. Destroy only marks, so the snapshot's pointers outlast it and IsRunnable skips the marked
// ones.
void Engine::StartAndUpdate() {
    CollectLive(snapshot_);
    for (Component* component : snapshot_) {
        if (IsRunnable(*component) && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
    // A second pass, so every Start comes before the first Update. The started_ test holds back a
    // component enabled during this frame's calls, which must have its own Start first.
    for (Component* component : snapshot_)
        if (IsRunnable(*component) && component->started_) component->Update();
}

void Engine::DestroyMarked() {
    for (size_t i = 0; i < doomed_.size();) {
        if (clock_.time >= doomed_[i].at) {
            Destroy(doomed_[i].object.get());
            // `i` stays put, as the next entry has moved into this place.
            doomed_.erase(doomed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Teardown callbacks may mark more; they go in this same sweep.
    for (size_t i = 0; i < marked_.size(); ++i) {
        Object* object = marked_[i].get();
        // The object is already gone, for example freed along with its parent earlier in the
        // sweep.
        if (!object) continue;
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) Teardown(*sceneObject);
        DestroyNow(object);
    }
    marked_.clear();
}

// Runs the callbacks but frees nothing. Children go before their parent, last child first, and
// within one object every live component is disabled before any gets OnDestroy.
void Engine::Teardown(SceneObject& object) {
    for (size_t i = object.children_.size(); i-- > 0;) Teardown(*object.children_[i]);
    for (auto& component : object.components_) {
        if (component->live_) {
            // Cleared before the callback, so OnDisable is not called a second time for the same
            // component.
            component->live_ = false;
            component->OnDisable();
        }
    }
    for (auto& component : object.components_) {
        component->StopAllRoutines();
        if (component->awoken_) component->OnDestroy();
    }
}

// Frees the object. For a scene object no callbacks are run here, so Teardown must come first; a
// lone component gets its callbacks below.
void Engine::DestroyNow(Object* object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        if (!sceneObject->parent_ && !sceneObject->scene_) return;
        // Detach hands over ownership, and the local pointer frees the object as it goes out of
        // scope.
        std::unique_ptr<SceneObject> doomed = sceneObject->Detach();
        return;
    }
    auto* component = dynamic_cast<Component*>(object);
    if (!component) return;
    if (component->live_) {
        component->live_ = false;
        component->OnDisable();
    }
    if (component->awoken_) component->OnDestroy();
    auto& list = component->owner_->components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == component; });
}

// Marking the whole tree at once stops updates and routines below the object too, and makes a
// later Destroy of any child return early.
void Engine::MarkTree(SceneObject& object) {
    object.markedForDestroy_ = true;
    for (auto& component : object.components_) {
        component->markedForDestroy_ = true;
        component->StopAllRoutines();
    }
    for (auto& child : object.children_) MarkTree(*child);
}

}  // namespace host
