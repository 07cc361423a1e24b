#pragma once

#include <string>

#include "host/component.h"
#include "host/json.h"
#include "host/render/picture.h"

namespace Corvane::Quorbit {

// A place in a scene that shows one sponsored ad. It shows the scene's defaults until the ad
// manager hands it a record for its id, then the record's text, link and pictures.
class DynamicAd : public host::Component {
  public:
    host::Texture defaultMainImage;
    host::Texture defaultSecondaryImage;
    std::string defaultText;
    std::string defaultSponsorURL;
    host::Texture loadedMainImage;
    host::Texture loadedSecondaryImage;
    std::string loadedText;
    std::string loadedSponsorURL;
    std::string AdID;

    template <class V>
    void Fields(V& v) {
        v("defaultMainImage", defaultMainImage);
        v("defaultSecondaryImage", defaultSecondaryImage);
        v("defaultText", defaultText);
        v("defaultSponsorURL", defaultSponsorURL);
        v("AdID", AdID);
    }

    void Start() override;
    virtual void LogIn() {}
    virtual void LogOut();
    virtual void SetToDefaults();
    virtual void ProcessReturnData(const host::Json& data);
    virtual void SetMainTexture(const host::Texture& texture);
    virtual void SetSecondaryTexture(const host::Texture& texture);
    void OnInteract();
    // Pictures asked for and not yet in: a view shown whole waits for them.
    int PicturesPending() const { return picturesPending_; }

  private:
    // A picture for one slot: its default when the record leaves it out, else a download.
    void LoadPicture(const host::Json& record, const char* member, const host::Texture& fallback,
                     void (DynamicAd::*set)(const host::Texture&));

    int picturesPending_ = 0;
};

// An ad view with nothing of its own.
class GantrixDynamicAd : public DynamicAd {
  public:
    void SetToDefaults() override { DynamicAd::SetToDefaults(); }
    void SetMainTexture(const host::Texture& texture) override { DynamicAd::SetMainTexture(texture); }
};

}  // namespace Corvane::Quorbit
