/*
 * Claims `instance` on the first wake; the early return keeps a later copy from replacing it.
 */
#include "platform/ui/social_network_controller.h"

#include "host/engine.h"
#include "host/scene_object.h"

namespace Corvane::Quorbit {

void SocialNetworkController::Awake() {
    if (instance && instance.get() != this) {
        host::Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->DontDestroyOnLoad();
}

}  // namespace Corvane::Quorbit
