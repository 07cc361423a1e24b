/*
 * Drives the button's clips, initials and touch state, with `visible_` remembering which clip was
 * asked for last.
 */
#include "platform/ui/quorbit_button.h"

#include "host/render/animator.h"
#include "platform/ui/tween_play.h"

namespace Corvane::Quorbit::UI {

void QuorbitButton::SetTouchable(bool touchable) {
    if (_button) _button->interactable = touchable;
    if (_buttonImage) _buttonImage->raycastTarget = touchable;
}

void QuorbitButton::SetInitialsText(const std::string& initials) {
    if (_initialsText) _initialsText->SetText(initials);
}

void QuorbitButton::ShowInitials() { Play(_initialsTween, true); }

void QuorbitButton::HideInitials() { Play(_initialsTween, false); }

void QuorbitButton::PlayAppearAnimation() {
    if (!visible_) PlayState("LoginButtonAppear");
    visible_ = true;
    // Outside the check, so a repeated call also undoes an earlier SetTouchable(false).
    SetTouchable(true);
}

void QuorbitButton::PlayDisappearAnimation() {
    // `visible_` starts false, so a disappear before the first appear plays no clip and only turns
    // touch off.
    if (visible_) {
        PlayState("LoginButtonDisappear");
        HideInitials();
    }
    visible_ = false;
    SetTouchable(false);
}

void QuorbitButton::PlayState(const char* state) {
    if (auto* animator = GetComponent<host::Animator>()) animator->Play(state);
}

}  // namespace Corvane::Quorbit::UI
