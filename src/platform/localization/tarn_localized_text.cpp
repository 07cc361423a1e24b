/*
 * Writes one label from the shared localization manager, using the key, the shown language and the
 * layout values for that language. A new key and a refresh by the manager both lead to SetText,
 * which does nothing when suppressed, without a manager or without a text component.
 */
#include "platform/localization/tarn_localized_text.h"

#include "host/transform.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "platform/account/current_ludor.h"
#include "platform/localization/tarn_localization_manager.h"

namespace Corvane::Quorbit {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // cannot loop; a match at 5 replaced by 7 characters continues at 12.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void TarnLocalizedText::SetKey(const std::string& newKey) {
    key = newKey;
    SetText();
}

void TarnLocalizedText::SetText() {
    if (suppress) return;
    TarnLocalizationManager* manager = TarnLocalizationManager::instance.get();
    host::Text* label = GetComponent<host::Text>();
    if (!manager || !label) return;
    const std::string value = manager->GetLocalizedValue(key);
    // An empty translation leaves the label's present text in place, while a missing key shows the
    // manager's fallback text.
    if (!value.empty()) label->SetText(value);
    // The certificate messages name the address the mail goes to.
    if (key == "Email1" || key == "Email2") ReplaceAll(label->text, "{address}", CurrentLudor::emailAddr);
    const bool english = manager->GameLanguage() == Language::ENGLISH;
    if (isSized) label->fontSize = english ? englishSize : spanishSize;
    if (isChangedPosition) {
        const host::Vector2 at = english ? englishPosition : spanishPosition;
        // A UI label is placed by its rectangle, anything else by its transform.
        if (auto* rect = GetComponent<host::RectTransform>())
            rect->anchoredPosition = at;
        else
            transform().localPosition = {at.x, at.y, 0};
    }
}

}  // namespace Corvane::Quorbit
