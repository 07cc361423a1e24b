/*
 * Shows and hides the two covers by pairing a fade with a switch on the canvas group's raycasts.
 * The switch takes effect at once, so a cover stops catching taps as soon as Hide is called.
 */
#include "platform/ui/cover_panels.h"

#include "platform/ui/tween_play.h"

namespace Corvane::Quorbit::UI {

namespace {

void CatchTaps(const host::Ref<host::CanvasGroup>& group, bool catchTaps) {
    if (group) group->blocksRaycasts = catchTaps;
}

}  // namespace

void LoadingPanel::Awake() {
    showTween = GetComponent<TweenAlpha_Vask>();
    canvasGroup = GetComponent<host::CanvasGroup>();
}

void LoadingPanel::Show() {
    CatchTaps(canvasGroup, true);
    Play(showTween, true);
}

void LoadingPanel::Hide() {
    CatchTaps(canvasGroup, false);
    Play(showTween, false);
}

// The references are fetched here, so a Show before Start finds no canvas group to switch.
void ErrorPanel::Start() {
    showTween = GetComponent<TweenAlpha_Vask>();
    canvasGroup = GetComponent<host::CanvasGroup>();
}

void ErrorPanel::Show(const std::string& errorMessage) {
    if (errorLabel) errorLabel->SetText(errorMessage);
    CatchTaps(canvasGroup, true);
    Play(showTween, true);
}

void ErrorPanel::Hide() {
    CatchTaps(canvasGroup, false);
    Play(showTween, false);
}

}  // namespace Corvane::Quorbit::UI
