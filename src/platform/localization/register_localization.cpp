/*
 * Puts the localization manager and the label under string names in the host's registry, with the
 * methods that may be invoked by name. The strings stand apart from the C++ identifiers, so
 * renaming a method leaves its registered operation name unchanged.
 */
#include "platform/localization/register_localization.h"

#include "host/registry.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/localization/tarn_localized_text.h"

void RegisterLocalizationTypes(host::Registry& r) {
    using namespace Corvane::Quorbit;
    r.Component<TarnLocalizationManager>("TarnLocalizationManager")
        .Op("SetGameLanguage", &TarnLocalizationManager::SetGameLanguage)
        .Op("GetAllTextObjects", &TarnLocalizationManager::GetAllTextObjects)
        .Op("SetAllTextObjects", &TarnLocalizationManager::SetAllTextObjects)
        .Op("LoadLocalizedText", &TarnLocalizationManager::LoadLocalizedText);
    r.Component<TarnLocalizedText>("TarnLocalizedText")
        .Op("SetKey", &TarnLocalizedText::SetKey)
        .Op("SetText", &TarnLocalizedText::SetText);
}
