/*
 * Carries out a scene change in two halves, one on each side of the load. LoadScene checks the
 * target, stores it, sets the indicators and starts FadeAndLoad, which reads the stored target
 * once the fade has had its time. In the new scene Awake covers the screen and Start runs StartUp,
 * which waits and fades in. Only static members, the icon flags, carry the choice of indicator
 * across.
 */
#include "rooms/scene_changer.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/scene_manager.h"

namespace {

const char* const kScreenBlockerName = "SceneFaderBlocker";
const char* const kIntroQuest = "Intro";
constexpr float kUncoverDelay = 0.35f;
// The opening quest's first screen needs longer to settle before it shows.
constexpr float kIntroExtraDelay = 1.0f;
constexpr float kLoadDelayAfterFade = 0.25f;
const char* const kNoChanger = "No SceneChanger in the scene to load ";
const char* const kNotInBuild = "SceneChanger: no scene in the build list named ";
const char* const kNoIndexInBuild = "SceneChanger: no scene in the build list at index ";

void SetActive(const host::Ref<host::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

SceneChanger* SceneChanger::Live(std::string_view nextScene) {
    if (!instance) host::Log::Error(kNoChanger + std::string(nextScene));
    return instance.get();
}

bool SceneChanger::InBuild(const std::string& scene) {
    if (host::SceneManager::GetBuildIndexByName(scene) >= 0) return true;
    host::Log::Error(kNotInBuild + ("\"" + scene + "\""));
    return false;
}

void SceneChanger::Awake() {
    // A second changer removes its own object and returns before touching the blocker, so the
    // first one stays in charge.
    if (instance && instance != this) {
        host::Destroy(gameObject());
        return;
    }
    instance = this;
    canvasGroup = gameObject()->GetComponentInChildren<host::CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = 1;
    screenBlocker = host::Engine::Current().FindObject(kScreenBlockerName);
    SetActive(screenBlocker, true);
}

void SceneChanger::Start() { StartRoutine(StartUp()); }

void SceneChanger::LoadScene(const std::string& scene, bool showSavingIcon, bool showLoadingIcon,
                             bool additive) {
    if (!InBuild(scene)) return;
    nextScene = scene;
    ChooseIndicators(showSavingIcon, showLoadingIcon);
    StartRoutine(FadeAndLoad(false, additive));
}

void SceneChanger::LoadScene(int index, bool showSavingIcon, bool showLoadingIcon, bool additive) {
    // An empty name is taken to mean that the build list has no scene at this index.
    if (host::SceneManager::GetSceneNameByBuildIndex(index).empty())
        return host::Log::Error(kNoIndexInBuild + std::to_string(index));
    nextSceneIndex = index;
    ChooseIndicators(showSavingIcon, showLoadingIcon);
    StartRoutine(FadeAndLoad(true, additive));
}

void SceneChanger::FadeOut() {
    if (fade) {
        // The direction is set before the reset, so the tween is rewound with the coming direction
        // already in force.
        fade->SetForward();
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    SetActive(screenBlocker, true);
}

void SceneChanger::FadeIn() {
    if (fade) {
        fade->SetReverse();
        fade->ResetToBeginning();
        fade->PlayReverse();
    }
    // The blocker goes as soon as the reverse fade starts, without waiting for it to finish.
    SetActive(screenBlocker, false);
}

host::Routine SceneChanger::StartUp() {
    SetActive(savingIndicator, showingSaveIcon);
    SetActive(loadingIndicator, showingLoadIcon);
    co_yield host::WaitForSeconds{kUncoverDelay};
    // The two waits add up: 0.35 seconds normally, 1.35 once the intro quest is among the
    // discovered ones.
    if (IntroDiscovered()) co_yield host::WaitForSeconds{kIntroExtraDelay};
    FadeIn();
}

host::Routine SceneChanger::FadeAndLoad(bool byIndex, bool additive) {
    FadeOut();
    // A fade of 0.5 seconds gives a wait of 0.75; without a fade tween only the 0.25 remains.
    co_yield host::WaitForSeconds{(fade ? fade->duration : 0) + kLoadDelayAfterFade};
    const auto mode = additive ? host::LoadSceneMode::Additive : host::LoadSceneMode::Single;
    if (byIndex) {
        host::SceneManager::LoadScene(nextSceneIndex, mode);
    } else {
        host::SceneManager::LoadScene(nextScene, mode);
    }
    // An additive load leaves this scene running, so still being here would not be a sign of
    // failure.
    if (additive) co_return;
    // A load that succeeds ends this scene, and this routine with it, at the next frame's start.
    // Still here, it failed (the reader has said why).
    co_yield host::NextFrame{};
    UncoverAfterFailedLoad();
}

void SceneChanger::UncoverAfterFailedLoad() {
    // Clearing the indicators also resets the static flags, so the failed change's icons are not
    // shown by a later StartUp.
    ChooseIndicators(false, false);
    FadeIn();
}

void SceneChanger::ChooseIndicators(bool showSavingIcon, bool showLoadingIcon) {
    SetActive(savingIndicator, showSavingIcon);
    SetActive(loadingIndicator, showLoadingIcon);
    showingSaveIcon = showSavingIcon;
    showingLoadIcon = showLoadingIcon;
}

bool SceneChanger::IntroDiscovered() const {
    if (!questManager) return false;
    for (const auto& container : questManager->discoveredQuests)
        if (container->quest && container->quest->questName == kIntroQuest) return true;
    return false;
}
