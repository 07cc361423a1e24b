/*
 * Builds the text of a sign-in error: the key is looked up in the given language, or used itself
 * without a table, and the first {0} becomes the detail.
 */
#include "platform/ui/sign_in_error.h"

#include "platform/localization/tarn_localization_manager.h"

namespace Corvane::Quorbit {

std::string SignInError::Text(Language language) const {
    const TarnLocalizationManager* table = TarnLocalizationManager::instance.get();
    std::string text = table ? table->GetLocalizedValue(key, language) : key;
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, detail);
    return text;
}

}  // namespace Corvane::Quorbit
