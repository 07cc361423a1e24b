#pragma once

#include <string>
#include <string_view>

#include "host/component.h"
#include "host/ref.h"
#include "host/routine.h"
#include "host/scene_object.h"
#include "host/ui/canvas_group.h"
#include "runtime/ui_tweener.h"
#include "story/quest_manager.h"

// Every scene carries one: the full-screen fading layer that all scene changes go through. A
// scene starts covered and uncovers itself shortly after its first frame; a change covers the
// screen, waits for the fade, and loads the next scene, whose own changer shows the same
// indicator while it uncovers.
//
// The fade tween is authored disabled: the layer starts covered through its canvas group, and
// the tween only runs when asked.
class SceneChanger : public host::Component {
  public:
    // The live changer of the current scene.
    static inline host::Ref<SceneChanger> instance;
    // The indicators the last LoadScene chose, carried into the next scene.
    static inline bool showingSaveIcon = false;
    static inline bool showingLoadIcon = false;

    // Forward covers the screen, reverse uncovers it.
    host::Ref<UITweener> fade;
    host::Ref<QuestManager> questManager;
    host::Ref<host::SceneObject> savingIndicator;
    host::Ref<host::SceneObject> loadingIndicator;
    std::string nextScene;
    int nextSceneIndex = 0;
    host::Ref<host::CanvasGroup> canvasGroup;
    host::Ref<host::SceneObject> screenBlocker;

    template <class V>
    void Fields(V& v) {
        v("fade", fade);
        v("questManager", questManager);
        v("savingIndicator", savingIndicator);
        v("loadingIndicator", loadingIndicator);
        v("nextScene", nextScene);
        v("nextSceneIndex", nextSceneIndex);
    }

    // The live changer, or nullptr with an error naming the scene that was to be loaded.
    static SceneChanger* Live(std::string_view nextScene);
    // Whether the build list has the scene; an error names it when not.
    static bool InBuild(const std::string& scene);

    void Awake() override;
    void Start() override;

    // A scene the build does not have is refused before the fade, so the screen stays usable. A
    // load that fails once covered uncovers this scene again.
    void LoadScene(const std::string& scene, bool showSavingIcon, bool showLoadingIcon, bool additive);
    void LoadScene(int index, bool showSavingIcon, bool showLoadingIcon, bool additive);
    void FadeOut();
    void FadeIn();

  private:
    host::Routine StartUp();
    host::Routine FadeAndLoad(bool byIndex, bool additive);
    void ChooseIndicators(bool showSavingIcon, bool showLoadingIcon);
    void UncoverAfterFailedLoad();
    bool IntroDiscovered() const;
};
