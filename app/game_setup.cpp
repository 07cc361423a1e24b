/*
 * Opens and closes the services that outlive a single game, and assembles a run of the game on top
 * of them. Both constructors go through Start, which registers types and sets the resource root
 * before it builds the engine, then loads the assets and asks for the first scene. Much of the
 * host's state is static, so the same clean-up runs before a start and again after the engine is
 * gone.
 */
#include "game_setup.h"

#include "host/asset_registry.h"
#include "host/credentials/credentials.h"
#include "host/device/audio_clip.h"
#include "host/device/screen.h"
#include "host/files.h"
#include "host/input/input.h"
#include "host/log.h"
#include "host/registry.h"
#include "host/render/picture.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "host/scene_manager.h"
#include "host/settings.h"
#include "host/translation.h"
#include "minigames/register_game.h"
#include "platform/ads/register_ads.h"
#include "platform/ui/register_overlay.h"
#include "rooms/scene_changer.h"
#include "runtime/player_settings.h"

namespace {

const char* const kLogFile = "orrin.log";
const char* const kAssetFolder = "/assets";
const char* const kNoScenes = "Game: the build list names no scene to start with, in ";
constexpr int kFirstScene = 0;

// What a previous game in this process may have left behind.
void ForgetPreviousGame() {
    host::AssetRegistry::Instance().UnloadAll();
    host::SceneLoader::ClearTemplateCache();
    host::ClearPictureCache();
    host::AudioClip::ClearCache();
    host::Screen::Reset();
    // Static flags outlive the scene that set them; a run ended in mid-save or mid-load would hand
    // its icon to the next one.
    SceneChanger::showingSaveIcon = false;
    SceneChanger::showingLoadIcon = false;
    PlatformStart::ForgetPreviousRun();
}

}  // namespace

void StartServices(const std::string& dataDir, bool desktopKeyring) {
    // Comes first, because the log, the settings and the credentials below are all placed by the
    // data folder.
    if (!dataDir.empty()) host::Files::SetDataFolder(dataDir);
    // Writes an earlier run was killed in the middle of leave their temporaries behind.
    host::Files::RemoveStaleTemporaries(host::Files::DataFolder());
    host::Log::SetFile(host::Files::DataPath(kLogFile));
    host::Settings::OpenInDataFolder();
    host::Credentials::Open({host::Files::DataFolder(), desktopKeyring
                                                            ? host::CredentialStoreKind::Auto
                                                            : host::CredentialStoreKind::SealedFile});
}

void StopServices() {
    // The log file is let go last, so anything the two stores log while closing still reaches it.
    host::Credentials::Close();
    host::Settings::Close();
    host::Log::SetFile("");
}

Game::Game(const std::string& contentDir) { Start(contentDir, nullptr); }

Game::Game(const std::string& contentDir, const PlatformOptions& platform) { Start(contentDir, &platform); }

void Game::Start(const std::string& contentDir, const PlatformOptions* platform) {
    ForgetPreviousGame();
    RegisterGameTypes(host::Registry::Instance());
    RegisterOverlayTypes(host::Registry::Instance());
    RegisterAdsTypes(host::Registry::Instance());
    host::Resources::SetRoot(contentDir);
    host::Translation::LoadCatalogue();
    host::Translation::ChooseAtStartUp();
    runtime::PlayerSettings::Apply();
    if (platform) platform_ = std::make_unique<PlatformStart>(contentDir, *platform);
    engine_ = std::make_unique<host::Engine>();
    host::Input::Install(*engine_);
    host::AssetRegistry::Instance().LoadFolder(contentDir + kAssetFolder);
    started_ = host::SceneManager::sceneCountInBuildSettings() > 0;
    if (started_) {
        host::SceneManager::LoadScene(kFirstScene);
        // Without a first scene the platform stays constructed but is not brought up.
        if (platform_) platform_->BringUp();
    } else {
        host::Log::Error(kNoScenes + contentDir);
    }
}

Game::~Game() {
    // Reset by hand, because members are destroyed after this body, too late for the unloading
    // below: the scenes must go before their assets.
    engine_.reset();
    platform_.reset();
    ForgetPreviousGame();
}
