/*
 * Writes the main line by localization key and the sub line by key or as literal text, then shows
 * the panel. With autoHide, a routine waits showTime seconds and calls Hide.
 */
#include "platform/ui/vask_message_banner.h"

namespace Corvane::Quorbit::UI {

void VaskMessageBanner::ShowMessage(const std::string& mainTextKey, const std::string& subTextKey,
                                    bool autoHide, bool useKeyForSub) {
    if (main) main->SetKey(mainTextKey);
    if (useKeyForSub) {
        if (sub) {
            // An earlier literal sub line may have left this set, which would keep the keyed line
            // from following a language change.
            sub->suppress = false;
            sub->SetKey(subTextKey);
        }
    } else {
        // Suppressed, so that a later language change leaves the literal text alone.
        if (sub) sub->suppress = true;
        if (subTextLabel) subTextLabel->SetText(subTextKey);
    }
    if (thisPanel) thisPanel->Show();
    if (autoHide) StartRoutine(HideAfterShowTime());
}

void VaskMessageBanner::Hide() {
    if (thisPanel) thisPanel->Hide();
}

host::Routine VaskMessageBanner::HideAfterShowTime() {
    co_yield host::WaitForSeconds{showTime};
    Hide();
}

}  // namespace Corvane::Quorbit::UI
