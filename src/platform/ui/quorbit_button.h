#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/graphic.h"
#include "host/ui/selectable.h"
#include "runtime/tweens_vask.h"

namespace Corvane::Quorbit::UI {

// The platform button that opens the overlay, with the signed-in player's initials. Its appear
// and disappear clips play only on a change of state; its touchability is set every time.
class QuorbitButton : public host::Component {
  public:
    host::Ref<host::Button> _button;
    host::Ref<host::Image> _buttonImage;
    host::Ref<host::Text> _initialsText;
    host::Ref<TweenAlpha_Vask> _initialsTween;

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_buttonImage", _buttonImage);
        v("_initialsText", _initialsText);
        v("_initialsTween", _initialsTween);
    }

    void SetTouchable(bool touchable);
    void SetInitialsText(const std::string& initials);
    void ShowInitials();
    void HideInitials();
    void PlayAppearAnimation();
    void PlayDisappearAnimation();

    bool visible() const { return visible_; }

  private:
    void PlayState(const char* state);

    bool visible_ = false;
};

}  // namespace Corvane::Quorbit::UI
