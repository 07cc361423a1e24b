#pragma once

#include "host/component.h"
#include "host/ref.h"

namespace Corvane::Quorbit {

// Keeps one live instance for the run; a copy a later scene brings destroys its own object.
class SocialNetworkController : public host::Component {
  public:
    inline static host::Ref<SocialNetworkController> instance;

    void Awake() override;
};

}  // namespace Corvane::Quorbit
