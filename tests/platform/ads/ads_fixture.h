/*
 * Gives the ad tests a running overlay, signed out, together with an empty ad manager and helpers
 * to add views, wait for answers and read the outcome. The constructor registers component types,
 * opens the services, instantiates the overlay and then makes the manager; the destructor undoes
 * the process-wide parts. Tests place views with View, step frames or call Settle, and then look
 * at the views, the log, or the recorded pages and browser.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/credentials/credentials.h"
#include "host/device/browser.h"
#include "host/host_types.h"
#include "host/json.h"
#include "host/registry.h"
#include "host/render/picture_bytes.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "host/ui/canvas_group.h"
#include "host/web/recording_web_view.h"
#include "platform/account/web_comms.h"
#include "platform/ads/dynamic_ad_manager.h"
#include "platform/ads/example_of_renderer_based_ad.h"
#include "platform/ads/register_ads.h"
#include "platform/net/api_error_messages.h"
#include "platform/support/platform_fixture.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/register_overlay.h"
#include "platform/ui/simple_panel.h"
#include "runtime/register_runtime.h"

namespace adstest {

using namespace Corvane::Quorbit;

// A small picture standing for a scene's default.
inline host::Texture Picture(const std::string& name) {
    // Default pictures are recognised by this name, while pictures from the server are recognised
    // by their path.
    return host::PictureFromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", name);
}

// The shipped overlay over the embedded reference server, signed out, with an ad manager whose
// views each test places; the web view and the browser are recorded.
class AdsTest : public platformtest::PlatformTest {
  protected:
    // The root is saved before the body replaces it, so the destructor can put it back for
    // whatever runs next.
    AdsTest() : previousRoot_(host::Resources::Root()) {
        host::Registry& registry = host::Registry::Instance();
        // Prefabs name their components by type, so the types must be registered before the
        // overlay is instantiated below.
        host::RegisterHostTypes(registry);
        RegisterRuntimeTypes(registry);
        RegisterOverlayTypes(registry);
        RegisterAdsTypes(registry);
        host::Resources::SetRoot(ORRIN_CONTENT_DIR);
        host::Credentials::Open({data.path(), host::CredentialStoreKind::SealedFile});
        Corvane::Net::APIErrorMessages::Init();
        Corvane::Net::WebComms::Init();
        overlay = host::Instantiate("Prefabs/QuorbitContainer");
        ui = QuorbitUIManager::instance.get();
        managerObject = host::SceneObject::Create("AdManager");
        manager = managerObject->AddComponent<DynamicAdManager>();
        // The overlay may have failed to come up, in which case ui is null and the manager gets no
        // window.
        manager->adWindow = ui ? ui->dynamicAdPopup : nullptr;
    }
    ~AdsTest() override {
        host::Credentials::Close();
        // Templates and pictures are cached beyond one test. Tests use different content roots, so
        // a kept entry could answer for another test's file.
        host::SceneLoader::ClearTemplateCache();
        host::ClearPictureCache();
        host::Resources::SetRoot(previousRoot_);
    }

    // A view of kind T with an id and defaults, under the manager's object.
    template <class T>
    T* View(const std::string& name, const std::string& adId, bool withDefaultPicture = true) {
        host::SceneObject* object = host::SceneObject::Create(name, managerObject);
        // Panel and renderer are added before the view, so they are already on the object when the
        // view's own component arrives.
        if constexpr (std::is_same_v<T, DynamicPopupAd> || std::is_same_v<T, QuorbitLayerAd>)
            object->AddComponent<UI::SimplePanel>();
        if constexpr (std::is_same_v<T, ExampleOfRendererBasedAd>) object->AddComponent<host::MeshRenderer>();
        T* view = object->AddComponent<T>();
        // The id and defaults are set after the component is added, so a view can count on them
        // from its first frame but not while it is being added.
        view->AdID = adId;
        view->defaultText = name + " default text";
        view->defaultSponsorURL = "https://sponsor.example/" + name;
        if (withDefaultPicture) {
            view->defaultMainImage = Picture(name + "-main");
            view->defaultSecondaryImage = Picture(name + "-zoom");
        }
        if constexpr (std::is_same_v<T, DynamicPopupAd> || std::is_same_v<T, QuorbitLayerAd>)
            view->image = host::SceneObject::Create("Image", object)->AddComponent<host::RawImage>();
        return view;
    }

    // Past a search's half second, until no ad request waits for its answer, then long enough for
    // pictures from loopback to come.
    bool Settle() {
        Step(60, 0.01f);
        // The map holds the requests still waiting, so an empty map means none is outstanding.
        // Only this wait decides the result.
        bool answered = StepUntil([] { return Corvane::Net::WebComms::adHashStringMap.empty(); });
        // The condition never holds, so this runs to its limit of 50 and its false result is
        // dropped on purpose.
        StepUntil([] { return false; }, 50);
        return answered;
    }
    // Until `done`, or false after a few seconds.
    bool Await(const std::function<bool()>& done) { return StepUntil(done); }

    // Counts log lines that begin with the prefix over the whole captured log, so tests compare
    // running totals, such as 2 and later 4.
    int AdRequestsSent() const {
        int sent = 0;
        for (const auto& line : log.lines())
            if (line.text.rfind("Ad Request: ", 0) == 0) ++sent;
        return sent;
    }
    std::string StaticAddress(const std::string& file) const { return root + "/static/" + file; }
    // The fade blocks raycasts while the overlay is dark, so the flag tells whether the scene
    // behind is shut off from input.
    bool Dark() const { return ui->overlayFade->canvasGroup->blocksRaycasts; }

    // These initialisers run before the constructor's body, so the recorders are in place before
    // the overlay is instantiated.
    host::RecordingWebViews& pages = host::WebViews::UseRecording();
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    host::SceneObject* overlay = nullptr;
    QuorbitUIManager* ui = nullptr;
    host::SceneObject* managerObject = nullptr;
    DynamicAdManager* manager = nullptr;

  private:
    std::string previousRoot_;
};

}  // namespace adstest
