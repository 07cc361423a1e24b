/*
 * Carries out the main menu's actions and the way back to it. ContinueGame and StartNewGame both
 * get the game data ready first and then share EnterRoom, which asks SceneChanger for the scene
 * change. Actions that earn an achievement record it before ReloadAchievements, so the labels are
 * refreshed with the new state.
 */
#include "rooms/main_menu_controller.h"

#include "host/device/application.h"
#include "host/engine.h"
#include "host/input/input.h"
#include "host/log.h"
#include "host/scene_loader.h"
#include "rooms/scene_changer.h"
#include "story/achievement_label.h"
#include "story/achievement_manager.h"
#include "story/deployment_settings.h"
#include "story/game_saver.h"

namespace {

const char* const kFirstRoom = "Bedroom";
const char* const kPracticeQuiz = "Prefabs/PracticeQuizMinigameMainMenu";
constexpr int kMenuSceneIndex = 0;

const char* const kNoGameSaver = "MainMenuController: no GameSaver in the menu: ";
const char* const kNotLoaded = "MainMenuController: the saved game could not be loaded, staying in the menu";

}  // namespace

void MainMenuController::Start() {
    AchievementManager::Init();
    host::Input::multiTouchEnabled = false;
    // Stays false when there is no saver, so the continue button is then hidden as well.
    bool saved = false;
    if (GameSaver::instance) {
        saved = GameSaver::instance->SaveDataExists();
    } else {
        host::Log::Error(kNoGameSaver + gameObject()->Path());
    }
    if (continueButton) continueButton->SetActive(saved);
}

void MainMenuController::ContinueGame() {
    // The saver is tested before it is used, and a failed load returns before currentRoom is read,
    // so the player stays in the menu.
    if (!GameSaver::instance || !GameSaver::instance->LoadGame()) return host::Log::Error(kNotLoaded);
    if (gameData) EnterRoom(gameData->currentRoom);
}

void MainMenuController::StartNewGame() {
    // Reset comes before the room is entered, so the new scene does not start on the old progress.
    // Without gameData the first room is still entered, whereas ContinueGame then does nothing.
    if (gameData) gameData->ResetGame();
    EnterRoom(kFirstRoom);
}

void MainMenuController::ClearAchievements() { AchievementManager::ClearAchievements(); }

void MainMenuController::ShowResources() {
    AchievementManager::AddEarnedAchievement(AchievementIds::accessResource);
    if (resourcesPanelTween) resourcesPanelTween->PlayForward();
    ReloadAchievements();
}

void MainMenuController::ReloadAchievements() {
    // Reaches only the labels found at this moment, so call it after an achievement changes.
    for (AchievementLabel* label : host::FindObjectsOfType<AchievementLabel>()) label->UpdateState();
}

void MainMenuController::ShowPracticeQuiz() { host::Instantiate(kPracticeQuiz); }

void MainMenuController::LaunchSurvey() {
    // Earned by the press itself, even when no survey address is set and nothing opens.
    AchievementManager::AddEarnedAchievement(AchievementIds::completeForm);
    OpenSetting(DeploymentSettings::SurveyAddress());
    ReloadAchievements();
}

void MainMenuController::LaunchBlockaraLink() { OpenSetting(DeploymentSettings::StoreAddress()); }

void MainMenuController::EnterRoom(const std::string& room) {
    // With no live changer the request is dropped and the current scene stays.
    if (SceneChanger* changer = SceneChanger::Live(room)) changer->LoadScene(room, false, true, false);
}

// A missing address has been logged by the settings.
void MainMenuController::OpenSetting(std::optional<std::string> address) {
    if (address) host::Application::OpenURL(*address);
}

void QuitToMenu::ReturnToMenu() {
    // Live gets the scene as text, here "0", while LoadScene is given the index itself.
    if (SceneChanger* changer = SceneChanger::Live(std::to_string(kMenuSceneIndex)))
        changer->LoadScene(kMenuSceneIndex, false, false, false);
}
