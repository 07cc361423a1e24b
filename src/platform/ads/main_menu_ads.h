#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/routine.h"
#include "platform/ads/dynamic_ad_manager.h"

namespace Corvane::Quorbit {

// What a scene with ads does with them when it opens: looks for the scene's views, brings the
// menu's tiles out after `delay` real seconds and asks for the records it still lacks. A scene
// cannot call an operation on start by itself, so it carries this beside the manager.
class MainMenuAds : public host::Component {
  public:
    host::Ref<DynamicAdManager> manager;
    float delay = 1.0f;
    // The full-screen ad QueueFullScreenAd shows.
    std::string fullScreenAdId;

    template <class V>
    void Fields(V& v) {
        v("manager", manager);
        v("delay", delay);
        v("fullScreenAdId", fullScreenAdId);
    }

    void Start() override;
    // A guest's ads are chosen by the device's postal code, which a location lookup may learn
    // only after the first requests went out: they are asked for again once it is known. Ad
    // texts come in the player's language: they are asked for again when it changes.
    void Update() override;
    // Shows the full-screen ad once the search has found the scene's views; before Start or
    // after it, but once per call.
    void QueueFullScreenAd();

  private:
    host::Routine updateAfterFirstAnswers(host::Ref<DynamicAdManager> ads);
    host::Routine showFullScreenAdOnceFound();
    DynamicAdManager* Manager() const;

    // The device's postal code when the records were last asked for.
    std::string askedZip;
    // The game's language then (host::Translation's number).
    int askedLanguage = 0;
    bool started = false;
    bool fullScreenAdQueued = false;
    // The views the search found have been asked for (the full-screen ad among them).
    bool askedForEveryAd = false;
};

}  // namespace Corvane::Quorbit
