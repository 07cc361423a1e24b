#include "platform/ads/dynamic_ad.h"

#include "host/log.h"
#include "host/ref.h"
#include "platform/ads/dynamic_ad_manager.h"

namespace Corvane::Quorbit {

namespace {

// A member the platform left blank: missing, empty or a single space.
bool Blank(const std::string& value) { return value.empty() || value == " "; }

// A record with "Text" set to " " gives defaultText, just as one without the member does.
std::string TextOr(const host::Json& record, const char* member, const std::string& fallback) {
    std::string value = host::MemberOr(record, member, "");
    return Blank(value) ? fallback : value;
}

}  // namespace

void DynamicAd::Start() { SetToDefaults(); }

void DynamicAd::LogOut() { SetToDefaults(); }

void DynamicAd::SetToDefaults() {
    loadedMainImage = defaultMainImage;
    loadedSecondaryImage = defaultSecondaryImage;
    loadedText = defaultText;
    loadedSponsorURL = defaultSponsorURL;
}

void DynamicAd::ProcessReturnData(const host::Json& record) {
    host::Log::Info("processing: " + AdID);
    loadedText = TextOr(record, "Text", defaultText);
    loadedSponsorURL = TextOr(record, "SponsorURL", defaultSponsorURL);
    // A call through a pointer to a virtual member still reaches the override, so a derived view's
    // own SetMainTexture runs for the default and for the download alike.
    LoadPicture(record, "URL", defaultMainImage, &DynamicAd::SetMainTexture);
    LoadPicture(record, "URL2", defaultSecondaryImage, &DynamicAd::SetSecondaryTexture);
}

void DynamicAd::LoadPicture(const host::Json& record, const char* member, const host::Texture& fallback,
                            void (DynamicAd::*set)(const host::Texture&)) {
    std::string address = host::MemberOr(record, member, "");
    if (Blank(address)) {
        (this->*set)(fallback);
        return;
    }
    DynamicAdManager* manager = DynamicAdManager::instance.get();
    if (!manager) return;
    // The download may end after this view's scene is gone; then the picture has nowhere to go.
    host::Ref<DynamicAd> self = this;
    // The manager calls back once for each address it fetches, with or without a picture, or
    // tells of its drop.
    if (DynamicAdManager::Fetches(address)) ++picturesPending_;
    manager->DownloadTexture(
        address,
        [self, set](const host::Texture& texture) {
            if (!self) return;
            --self->picturesPending_;
            (self.get()->*set)(texture);
        },
        [self] {
            if (self) --self->picturesPending_;
        });
}

void DynamicAd::SetMainTexture(const host::Texture& texture) { loadedMainImage = texture; }

void DynamicAd::SetSecondaryTexture(const host::Texture& texture) { loadedSecondaryImage = texture; }

void DynamicAd::OnInteract() {
    if (DynamicAdManager* manager = DynamicAdManager::instance.get()) manager->ShowAdWindow(this);
}

}  // namespace Corvane::Quorbit
