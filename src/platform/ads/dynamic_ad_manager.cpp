/*
 * Gathers ad views from the menu tiles and a scene search, derives the list of ad ids from them
 * and requests the records it does not hold yet. Answers come back through the WebComms::ads
 * handlers set in Awake, are stored by id and passed to the views, which in turn call
 * DownloadTexture for their pictures. A search holds back updates until its ids are in. Sign-in
 * and sign-out clear the records and raise a generation number that makes picture downloads
 * already under way end without delivering.
 */
#include "platform/ads/dynamic_ad_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/engine.h"
#include "host/log.h"
#include "host/net/web_request.h"
#include "platform/account/web_comms.h"
#include "platform/ui/quorbit_ui_manager.h"

namespace Corvane::Quorbit {

using Corvane::Net::WebComms;

bool DynamicAdManager::FullScreenAdIsActive() const {
    return std::any_of(fullscreenWindows.begin(), fullscreenWindows.end(),
                       [](const host::Ref<DynamicPopupAd>& window) { return window && window->IsVisible(); });
}

// Also true while no id is registered, as there is then nothing to miss.
bool DynamicAdManager::HasEveryRecord() const {
    return std::all_of(adIds.begin(), adIds.end(),
                       [this](const std::string& id) { return adData.contains(id); });
}

void DynamicAdManager::Awake() {
    adData.clear();
    // The first manager stays. A later one removes its own object and returns before it can
    // replace the handlers.
    if (instance && instance.get() != this) {
        host::Destroy(gameObject());
        return;
    }
    instance = this;
    host::Ref<DynamicAdManager> self = this;
    WebComms::ads = {[self] {
                         if (self) self->LogIn();
                     },
                     [self] {
                         if (self) self->LogOut();
                     },
                     [self](const host::Json& data) {
                         if (self) self->ProcessReturnData(data);
                     }};
}

void DynamicAdManager::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too and must leave the live manager's
    // handlers in place.
    if (instance.get() == this) WebComms::ads = {};
}

void DynamicAdManager::Start() {
    for (const host::Ref<QuorbitLayerAd>& tile : mainMenuAds) Register(tile.get());
    RegisterIds();
    // During a sign-in the profile answer follows with a hard refresh.
    if (!WebComms::loggingIn) StartRoutine(updateAdData(false));
}

// Skips null and views already listed, so a view is handed a record once per pass.
void DynamicAdManager::Register(DynamicAd* ad) {
    if (ad && std::find(ads.begin(), ads.end(), host::Ref<DynamicAd>(ad)) == ads.end()) ads.emplace_back(ad);
}

void DynamicAdManager::RegisterIds() {
    // Views that share an id lead to one entry and so to one request. SearchForAds empties the
    // views but leaves this list as it is.
    for (const host::Ref<DynamicAd>& ad : ads)
        if (ad && std::find(adIds.begin(), adIds.end(), ad->AdID) == adIds.end()) adIds.push_back(ad->AdID);
}

void DynamicAdManager::SearchForAds() {
    ads.clear();
    for (const host::Ref<QuorbitLayerAd>& tile : mainMenuAds) Register(tile.get());
    StartRoutine(searchForAds());
}

// Adds the active, enabled views of the scene to the menu tiles, which SearchForAds has registered
// whether active or not.
host::Routine DynamicAdManager::searchForAds() {
    findingAds = true;
    co_yield host::WaitForSeconds{0.5f};
    for (DynamicAd* ad : host::FindObjectsOfType<DynamicAd>())
        if (ad->IsActiveAndEnabled()) Register(ad);
    RegisterIds();
    co_yield host::NextFrame{};
    // Cleared after RegisterIds, so an update waiting on this flag sees the ids the search found.
    findingAds = false;
    co_yield host::NextFrame{};
}

void DynamicAdManager::UpdateAdData(bool hardRefresh) { StartRoutine(updateAdData(hardRefresh)); }

host::Routine DynamicAdManager::updateAdData(bool hardRefresh) {
    while (findingAds) co_yield host::NextFrame{};
    // With ids A, B and C and a record held for A, a soft refresh asks for B and C, a hard one for
    // all three.
    if (hardRefresh) adData.clear();
    for (const std::string& adID : adIds)
        if (!adData.contains(adID)) WebComms::SendGetAdRequest(adID);
    // Serves views that were found after their record had arrived. After a hard refresh the old
    // records are gone, so views keep what they show until new answers come.
    UpdateFromSavedData();
    co_yield host::NextFrame{};
}

void DynamicAdManager::LogIn() {
    host::Log::Warning("User Logged In");
    // Raised before the refresh, so pictures requested for the previous records are told apart
    // from those of the new ones.
    ++signInGeneration_;
    StartRoutine(updateAdData(true));
}

void DynamicAdManager::LogOut() {
    host::Log::Warning("User Logged Out");
    ++signInGeneration_;
    adData.clear();
    for (const host::Ref<DynamicAd>& ad : ads)
        if (ad) ad->SetToDefaults();
}

void DynamicAdManager::ProcessReturnData(const host::Json& data) {
    const host::Json& adid = host::Member(data, "adid");
    adData[host::ValueAsText(adid)] = data;
    // The dump of a text id has quotes around it, which are stripped to compare with AdID: "A7" in
    // quotes becomes A7, and a number 7 is 7 already.
    std::string id = host::DumpJson(adid, false);
    std::erase(id, '"');
    // A view may drop out of the list while records are handed on; walk a copy.
    std::vector<host::Ref<DynamicAd>> views = ads;
    for (const host::Ref<DynamicAd>& ad : views)
        if (ad && ad->AdID == id) ad->ProcessReturnData(data);
}

void DynamicAdManager::UpdateFromSavedData() {
    std::vector<host::Ref<DynamicAd>> views = ads;
    for (const host::Ref<DynamicAd>& ad : views) {
        if (!ad) continue;
        auto record = adData.find(ad->AdID);
        // DynamicAd::ProcessReturnData requests the pictures again, even if the view already had
        // this record.
        if (record != adData.end()) ad->ProcessReturnData(record->second);
    }
}

void DynamicAdManager::DownloadTexture(const std::string& URL,
                                       std::function<void(const host::Texture&)> callback,
                                       std::function<void()> dropped) {
    StartRoutine(downloadTexture(URL, std::move(callback), std::move(dropped)));
}

// The parameters are taken by value because the coroutine runs on after the caller's arguments are
// gone.
host::Routine DynamicAdManager::downloadTexture(std::string URL,
                                                std::function<void(const host::Texture&)> callback,
                                                std::function<void()> dropped) {
    // Neither callback runs for such an address. DynamicAd counts a pending picture by the same
    // Fetches test, so the two have to stay in step.
    if (!Fetches(URL)) co_return;
    const int generation = signInGeneration_;
    std::unique_ptr<host::WebRequest> request = host::WebRequest::Get(URL);
    while (!request->done()) co_yield host::NextFrame{};
    // Tested before the error, so an outdated download that failed is dropped as well. If it began
    // at generation 3 and a sign-out made it 4, the picture is not delivered.
    if (generation != signInGeneration_) {
        host::Log::Info("Dropped a picture asked for before the last sign-in or sign-out");
        if (dropped) dropped();
    } else if (request->isError()) {
        host::Log::Warning("Problem downloading image: " + request->error());
        // A failure still calls back, with an empty texture, so the view's count of pending
        // pictures comes down.
        callback(host::Texture());
    } else {
        callback(request->texture());
    }
}

void DynamicAdManager::ShowAdWindow(DynamicAd* ad) {
    // The overlay is a template of its own, so a scene cannot point at its zoom window; without
    // one of its own the manager uses the overlay's.
    VaskAdPopup* window = adWindow.get();
    if (!window && QuorbitUIManager::instance) window = QuorbitUIManager::instance->dynamicAdPopup.get();
    if (window && ad) window->ShowAd(ad->loadedSecondaryImage, ad->loadedText, ad->loadedSponsorURL);
}

DynamicAd* DynamicAdManager::FirstWithId(const std::string& adId) const {
    for (const host::Ref<DynamicAd>& ad : ads)
        if (ad && ad->AdID == adId) return ad.get();
    return nullptr;
}

void DynamicAdManager::ShowFullScreenAd(const std::string& adId) {
    // Looks among the registered views, so the search must have found the ad before this is
    // called.
    DynamicAd* ad = FirstWithId(adId);
    if (!ad) {
        host::Log::Warning("No full-screen ad found for: " + adId);
        return;
    }
    QuorbitUIManager* overlay = QuorbitUIManager::instance.get();
    UI::OverlayFadeController* fade = overlay ? overlay->overlayFade.get() : nullptr;
    if (fade) fade->Darken();
    if (auto* popup = dynamic_cast<DynamicPopupAd*>(ad)) {
        popup->ShowAd();
        return;
    }
    // Nothing to show over the dark layer: take it away again.
    if (fade) fade->Undarken();
    host::Log::Warning("Not a full-screen ad: " + adId);
}

void DynamicAdManager::CloseFullscreenAds() {
    for (const host::Ref<DynamicPopupAd>& window : fullscreenWindows)
        if (window) window->HideAd();
}

void DynamicAdManager::HideMainMenuAds() {
    for (const host::Ref<QuorbitLayerAd>& tile : mainMenuAds)
        if (tile) tile->HideAd();
}

void DynamicAdManager::ShowMainMenuAds(float delay) { StartRoutine(showMainMenuAds(delay)); }

host::Routine DynamicAdManager::showMainMenuAds(float delay) {
    co_yield host::WaitForSecondsRealtime{delay};
    // The tiles are checked after the wait, as one may have gone in the meantime.
    for (const host::Ref<QuorbitLayerAd>& tile : mainMenuAds)
        if (tile) tile->OpenAd();
}

}  // namespace Corvane::Quorbit
