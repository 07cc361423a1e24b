#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/component.h"
#include "host/json.h"
#include "host/ref.h"
#include "host/render/picture.h"
#include "host/routine.h"
#include "platform/ads/dynamic_ad.h"
#include "platform/ads/dynamic_popup_ad.h"
#include "platform/ads/quorbit_layer_ad.h"
#include "platform/ui/vask_ad_popup.h"

namespace Corvane::Quorbit {

// Keeps the scene's ad views, asks the platform for each ad id's current record, remembers the
// records, hands them to the views and fetches their pictures; opens and closes the ad windows.
class DynamicAdManager : public host::Component {
  public:
    inline static host::Ref<DynamicAdManager> instance;

    std::vector<host::Ref<QuorbitLayerAd>> mainMenuAds;
    std::vector<host::Ref<DynamicPopupAd>> fullscreenWindows;
    host::Ref<VaskAdPopup> adWindow;
    bool useLocationServices = true;

    template <class V>
    void Fields(V& v) {
        v("mainMenuAds", mainMenuAds);
        v("fullscreenWindows", fullscreenWindows);
        v("adWindow", adWindow);
        v("useLocationServices", useLocationServices);
    }

    bool FullScreenAdIsActive() const;
    // From the start of a search until it has collected the scene's views.
    bool FindingAds() const { return findingAds; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SearchForAds();
    void UpdateAdData(bool hardRefresh);
    void LogIn();
    void LogOut();
    void ProcessReturnData(const host::Json& data);
    // `dropped` hears of a picture that came after a sign-in or sign-out and went nowhere.
    void DownloadTexture(const std::string& URL, std::function<void(const host::Texture&)> callback,
                         std::function<void()> dropped = {});
    void UpdateFromSavedData();

    void ShowAdWindow(DynamicAd* ad);
    void ShowFullScreenAd(const std::string& adId);
    void CloseFullscreenAds();
    void HideMainMenuAds();
    void ShowMainMenuAds(float delay);

    // Ad records received and held now.
    size_t RecordCount() const { return adData.size(); }
    // Every id of the registered views has its record.
    bool HasEveryRecord() const;
    // The first registered view with this id, or none.
    DynamicAd* FirstWithId(const std::string& adId) const;
    // Whether DownloadTexture fetches `url` (and so calls back or tells of the drop); other
    // addresses are let be.
    static bool Fetches(std::string_view url) { return url.find("http") != std::string_view::npos; }

  private:
    host::Routine searchForAds();
    host::Routine updateAdData(bool hardRefresh);
    host::Routine downloadTexture(std::string URL, std::function<void(const host::Texture&)> callback,
                                  std::function<void()> dropped);
    host::Routine showMainMenuAds(float delay);

    void Register(DynamicAd* ad);
    void RegisterIds();

    std::vector<host::Ref<DynamicAd>> ads;
    std::vector<std::string> adIds;
    std::map<std::string, host::Json> adData;
    bool findingAds = false;
    // Counts sign-ins and sign-outs: a picture asked for before the last one belongs to another
    // region and is dropped.
    int signInGeneration_ = 0;
};

}  // namespace Corvane::Quorbit
