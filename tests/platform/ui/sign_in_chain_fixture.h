/*
 * Prepares the overlay and the platform client to talk to the embedded server, and gives the tests
 * the steps a player takes. A test calls Open, then WaitForTheButton, then SignIn, and steps
 * frames until the answer has arrived. The constructor does not open the overlay, so a test can
 * first store tokens or hand out a badge and see how the start-up treats them.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/credentials/credentials.h"
#include "host/device/browser.h"
#include "host/device/screen.h"
#include "host/host_types.h"
#include "host/input/input.h"
#include "host/registry.h"
#include "host/scene_loader.h"
#include "host/settings.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/web/recording_web_view.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/support/platform_fixture.h"
#include "platform/ui/quorbit_button.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/register_overlay.h"
#include "platform/ui/simple_panel.h"
#include "platform/web/platform_site.h"
#include "runtime/register_runtime.h"

namespace signinchain {

using Corvane::Net::WebComms;
using Corvane::Quorbit::BadgeController;
using Corvane::Quorbit::EventManagerBase;
using Corvane::Quorbit::QuorbitUIManager;
using Corvane::Quorbit::UI::SimplePanel;

// Ends in a slash, so Tap can put the path straight after it.
constexpr const char* kRoot = "QuorbitOverlay/";

// The shipped overlay signing in against the embedded reference server, driven as a player would:
// typing into the form and tapping its buttons.
class SignInChainTest : public platformtest::PlatformTest {
  protected:
    SignInChainTest() {
        host::Screen::Reset();
        host::Input::Install(engine);
        host::Registry& registry = host::Registry::Instance();
        host::RegisterHostTypes(registry);
        RegisterRuntimeTypes(registry);
        RegisterOverlayTypes(registry);
        host::Credentials::Open({data.path(), host::CredentialStoreKind::SealedFile});
        // Points the site at the test server, so the addresses of the platform's pages start with
        // root.
        Corvane::Quorbit::PlatformSite::Set(root, root + "/games");
        WebComms::Init();
    }
    // The store is closed in the destructor's body, which runs before members and base classes are
    // destroyed, so the data folder it lives in is still there.
    ~SignInChainTest() override {
        host::Credentials::Close();
        host::SceneLoader::ClearTemplateCache();
    }

    // May be called again after the previous overlay is destroyed; it then replaces both pointers,
    // and ones kept from before must not be used.
    void Open() {
        overlay = host::Instantiate("Prefabs/QuorbitContainer");
        ASSERT_NE(overlay, nullptr);
        manager = QuorbitUIManager::instance.get();
        Step(2);
    }

    // Gives null for a missing object or component without failing the test. Showing and TextAt
    // use the result unchecked, so their paths must exist.
    template <class T>
    T* Find(const std::string& path) {
        host::SceneObject* object = overlay->Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Showing(const std::string& path) { return Find<SimplePanel>(path)->showing; }
    std::string TextAt(const std::string& path) { return Find<host::Text>(path)->text; }
    // Taps the object as a player would, once what it is on has faded in.
    void Tap(const std::string& path) {
        // Waits before the tap because something opened a moment ago may still be fading in.
        Step(4);
        ASSERT_TRUE(host::Input::TapObject(kRoot + path)) << path;
        Step();
    }
    // Needs the form closed and nobody signed in, because the platform button toggles and would
    // otherwise close the form or open the menu. It returns right after the tap, with the answer
    // still to come.
    void SignIn(const std::string& email, const std::string& password) {
        Tap("QuorbitButtonSlot/QuorbitButton");
        Find<host::InputField>("SignInPanel/EmailField")->SetText(email);
        Find<host::InputField>("SignInPanel/PasswordField")->SetText(password);
        Tap("SignInPanel/SignInButton");
    }
    // Until the platform button has come in.
    void WaitForTheButton() {
        // The manager holds this coroutine while the button is on its way in, so the wait ends
        // once it is gone.
        ASSERT_TRUE(StepUntil([&] { return !manager->showingMainButtonCoroutine; }, 2000, 0.1f));
    }

    // Both recorders are in place before the constructor's body runs, and so before any overlay
    // can ask for a web view or a browser.
    host::RecordingWebViews& pages = host::WebViews::UseRecording();
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    host::SceneObject* overlay = nullptr;
    QuorbitUIManager* manager = nullptr;
};

}  // namespace signinchain
