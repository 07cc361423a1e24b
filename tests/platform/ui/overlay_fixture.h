#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/credentials/credentials.h"
#include "host/device/browser.h"
#include "host/host_types.h"
#include "host/input/input.h"
#include "host/registry.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "host/settings.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui_support.h"
#include "host/web/recording_web_view.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/localization/tarn_localized_text.h"
#include "platform/net/api_error_messages.h"
#include "platform/support/platform_fixture.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/register_overlay.h"
#include "platform/ui/vask_badge_popup.h"
#include "platform/web/platform_site.h"
#include "runtime/register_runtime.h"
#include "support/temp_dir.h"

namespace overlaytest {

constexpr const char* kProfileSite = "https://profile.quorbit.example";
constexpr const char* kGamesLink = "https://go.quorbit.example/games";
constexpr const char* kRoot = "QuorbitOverlay";

// The shipped overlay template, instantiated over a fresh data folder and credential store, with
// the web view and the browser recorded and the platform client signed out.
class OverlayTest : public testsupport::UiTest {
  protected:
    using Manager = Corvane::Quorbit::QuorbitUIManager;

    OverlayTest() : previousRoot_(host::Resources::Root()) {
        host::Registry& registry = host::Registry::Instance();
        host::RegisterHostTypes(registry);
        RegisterRuntimeTypes(registry);
        RegisterOverlayTypes(registry);
        host::Resources::SetRoot(ORRIN_CONTENT_DIR);
        host::Credentials::Open({data.path(), host::CredentialStoreKind::SealedFile});
        SignedOut();
        Corvane::Quorbit::PlatformSite::Set(kProfileSite, kGamesLink);
    }
    ~OverlayTest() override {
        SignedOut();
        host::Credentials::Close();
        host::SceneLoader::ClearTemplateCache();
        host::Resources::SetRoot(previousRoot_);
    }

    // The platform client's process-wide state as at start-up, with its messages loaded.
    static void SignedOut() {
        platformtest::ResetPlatformStatics();
        Corvane::Net::APIErrorMessages::Init();
    }

    // A player the client counts as signed in.
    static void SignedInAs(const std::string& first, const std::string& last) {
        Corvane::Net::WebComms::accessToken = "access-0001";
        Corvane::Net::WebComms::refreshToken = "refresh-0001";
        Corvane::Quorbit::CurrentLudor::firstName = first;
        Corvane::Quorbit::CurrentLudor::lastName = last;
        Corvane::Quorbit::CurrentLudor::emailAddr = "ada@example.org";
        Corvane::Quorbit::CurrentLudor::luid = "L-42";
    }

    // The overlay as the start-up makes it; its first frame and the credential store's answer
    // behind it.
    void Open() {
        overlay = host::Instantiate("Prefabs/QuorbitContainer");
        ASSERT_NE(overlay, nullptr);
        manager = Manager::instance.get();
        ASSERT_NE(manager, nullptr);
        Step(2);
    }

    template <class T>
    T* Find(const std::string& path) {
        host::SceneObject* object = overlay->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    Corvane::Quorbit::UI::SimplePanel& Panel(const std::string& path) {
        return *Find<Corvane::Quorbit::UI::SimplePanel>(path);
    }
    bool Showing(const std::string& path) { return Panel(path).showing; }
    float Alpha(const std::string& path) { return Find<host::CanvasGroup>(path)->alpha; }
    std::string TextAt(const std::string& path) { return Find<host::Text>(path)->text; }
    bool Dark(const std::string& fade) { return Find<host::CanvasGroup>(fade)->blocksRaycasts; }

    // Taps the named object of the overlay as a player would, and lets the frame run.
    void Tap(const std::string& path) {
        ASSERT_TRUE(host::Input::TapObject(std::string(kRoot) + "/" + path)) << path;
        Step();
    }

    // Taps a dimming layer where no window covers it: the screen's lower left corner.
    void TapOutsideTheWindows() {
        host::Input::QueueTap({20, 20});
        Step();
    }

    host::RecordingWebViews& pages = host::WebViews::UseRecording();
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    testsupport::ScopedDataFolder data;
    host::SceneObject* overlay = nullptr;
    Manager* manager = nullptr;

  private:
    std::string previousRoot_;
};

}  // namespace overlaytest
