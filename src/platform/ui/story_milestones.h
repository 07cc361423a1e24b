#pragma once

#include "host/component.h"

namespace Corvane::Quorbit {

// What the story's milestone channels ask of the platform. It sits on a template of its own that
// the start-up places beside the overlay, with listeners of those channels bound to these
// operations: the story raises its channels and knows nothing of badges, and the overlay knows no
// story channel. It lives for the run, like the overlay it hands over to.
class StoryMilestones : public host::Component {
  public:
    void Awake() override;
    void OnDestroy() override;

    // A guest earning the bronze badge is shown it as soon as the story shows nothing of its own,
    // with the invitation to sign in after.
    void GiveBronzeBadge();
    void GiveSilverBadge();
    void GiveGoldBadge();
    // The certificate e-mail needs an account: a guest gets the locked-game warning instead.
    void RequestCertificate();
    // The story shows a popup, panel or text box of its own, and takes it away again: the
    // overlay's popups wait meanwhile, so one popup shows at a time.
    void StoryBusy();
    void StoryFree();
    // The game's settings changed its language: the overlay's own texts follow.
    void FollowGameLanguage();

  private:
    void Hold(bool hold);

    // The story's popups up now; a new scene starts with none.
    int busy_ = 0;
    bool bronzeWaiting_ = false;
    int scenesToken_ = 0;
};

}  // namespace Corvane::Quorbit
