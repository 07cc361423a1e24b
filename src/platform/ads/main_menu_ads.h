#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "host/routine.h"
#include "platform/ads/dynamic_ad_manager.h"

namespace Corvane::Quorbit {

// What the main menu does with its ads when it opens: looks for the scene's views, brings the tiles
// out after `delay` real seconds and asks for the records it still lacks. A scene cannot call an
// operation on start by itself, so the menu carries this beside the manager.
class MainMenuAds : public host::Component {
  public:
    host::Ref<DynamicAdManager> manager;
    float delay = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("manager", manager);
        v("delay", delay);
    }

    void Start() override;

  private:
    host::Routine updateAfterFirstAnswers(host::Ref<DynamicAdManager> ads);
};

}  // namespace Corvane::Quorbit
