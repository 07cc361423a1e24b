#pragma once

#include <optional>
#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "runtime/ui_tweener.h"
#include "story/game_data.h"

// The menu scene's buttons: new game, continue, achievements, resources, practice quiz, survey,
// and the store page of the maker's other product. It keeps no state of its own: whether continue
// is offered is decided afresh on every entry from the save on disk.
class MainMenuController : public host::Component {
  public:
    host::Ref<GameData> gameData;
    host::Ref<host::SceneObject> continueButton;
    host::Ref<host::SceneObject> achievementsButton;
    host::Ref<UITweener> resourcesPanelTween;
    // The practice quiz comes from its resource path, not from here.
    std::string practiceQuizPrefab;

    template <class V>
    void Fields(V& v) {
        v("gameData", gameData);
        v("continueButton", continueButton);
        v("achievementsButton", achievementsButton);
        v("resourcesPanelTween", resourcesPanelTween);
        v("practiceQuizPrefab", practiceQuizPrefab);
    }

    void Start() override;

    // Stays in the menu, with an error logged, when the save cannot be loaded.
    void ContinueGame();
    void StartNewGame();
    void ClearAchievements();
    void ShowResources();
    void ReloadAchievements();
    void ShowPracticeQuiz();
    void LaunchSurvey();
    void LaunchBlockaraLink();

  private:
    void EnterRoom(const std::string& room);
    void OpenSetting(std::optional<std::string> address);
};

// Placed in the story's scenes: back to the menu, without saving.
class QuitToMenu : public host::Component {
  public:
    void ReturnToMenu();
};
