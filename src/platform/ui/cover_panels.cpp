#include "platform/ui/cover_panels.h"

#include "platform/ui/tween_play.h"

namespace Corvane::Quorbit::UI {

namespace {

void CatchTaps(const host::Ref<host::CanvasGroup>& group, bool catchTaps) {
    if (group) group->blocksRaycasts = catchTaps;
}

// A cover with a button of its own takes its taps only while shown.
void TakeInput(const host::Ref<host::CanvasGroup>& group, bool take) {
    CatchTaps(group, take);
    if (group) group->interactable = take;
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

void LoadingPanel::HideAtOnce() {
    if (showTween) showTween->SetTweenFactor(0);
    Hide();
}

// The references are fetched here, so a Show before Start finds no canvas group to switch.
void ErrorPanel::Start() {
    showTween = GetComponent<TweenAlpha_Vask>();
    canvasGroup = GetComponent<host::CanvasGroup>();
}

void ErrorPanel::Show(const std::string& errorMessage) {
    if (errorLabel) errorLabel->SetText(errorMessage);
    showing_ = true;
    TakeInput(canvasGroup, true);
    Play(showTween, true);
}

void ErrorPanel::Hide() {
    showing_ = false;
    TakeInput(canvasGroup, false);
    Play(showTween, false);
}

}  // namespace Corvane::Quorbit::UI
