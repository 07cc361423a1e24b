/*
 * Loads a keyed table of English and Spanish texts and has the labels under one canvas refilled
 * when the language changes. Waking collects the labels and then fills the table; the header's
 * Start writes the labels for the first time, so both are in place by then. SetGameLanguage
 * changes the language held by host::Translation and runs the same refill.
 */
#include "platform/localization/tarn_localization_manager.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/resources.h"
#include "host/serializer.h"
#include "host/translation.h"
#include "platform/localization/tarn_localized_text.h"

namespace Corvane::Quorbit {

namespace {
constexpr const char* kLocalizationFile = "TarnLocalizationFile";
}  // namespace

void TarnLocalizationManager::Awake() {
    // The first component to wake becomes the shared instance. A later one destroys its object and
    // returns before it collects labels or reads the file.
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        host::Destroy(gameObject());
        return;
    }
    GetAllTextObjects();
    LoadLocalizedText(kLocalizationFile);
}

std::string TarnLocalizationManager::GetLocalizedValue(const std::string& key, Language language) const {
    auto found = localizedText.find(key);
    if (found == localizedText.end()) return missingTextString;
    // The enum value is the index: AddItems stores English at 0 and Spanish at 1, so that order
    // and the enum must change together.
    return found->second[static_cast<std::size_t>(language)];
}

void TarnLocalizationManager::SetGameLanguage(int currentLanguage) {
    if (currentLanguage != 0 && currentLanguage != 1) {
        host::Log::Warning("Unknown language: " + std::to_string(currentLanguage));
        return;
    }
    // The story follows: its labels at once, its dialogue from the next line.
    host::Translation::SetLanguage(currentLanguage);
    // Must follow SetLanguage, because a lookup without an explicit language reads the current one
    // from host::Translation.
    SetAllTextObjects();
}

void TarnLocalizationManager::GetAllTextObjects() {
    allTextObjects.clear();
    if (!canvas) return;
    // Hidden windows too: a label shown later is already in the language shown.
    for (TarnLocalizedText* label : canvas->GetComponentsInChildren<TarnLocalizedText>(true))
        allTextObjects.emplace_back(label);
}

void TarnLocalizationManager::SetAllTextObjects() {
    // The list is not collected again here: labels added under the canvas since the last
    // GetAllTextObjects are left out, and those gone since then are skipped.
    for (const auto& label : allTextObjects)
        if (label) label->SetText();
}

void TarnLocalizationManager::LoadLocalizedText(const std::string& fileName) {
    // Clearing first makes a second load replace the table instead of adding to it.
    localizedText.clear();
    if (std::optional<std::string> text = host::Resources::LoadText(fileName)) {
        LocalizationData data;
        std::string error;
        if (host::FromJsonOverwrite(*text, data, &error)) {
            AddItems(data.items);
        } else {
            // An unreadable file leaves the table empty, like a missing one, but says why.
            host::Log::Error(fileName + ": " + error);
        }
        host::Log::Info("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) +
                        " entries");
    } else {
        host::Log::Error("Cannot find file!");
    }
    // Set after a failed load too: it tells that the attempt is over, not that there are texts.
    isReady = true;
}

void TarnLocalizationManager::AddItems(const std::vector<LocalizationItem>& items) {
    for (const LocalizationItem& item : items) {
        if (item.Key.empty()) {
            host::Log::Error("Localization item without a key skipped: " + item.English);
            continue;
        }
        // The first item with a key wins.
        if (!localizedText.try_emplace(item.Key, std::vector{item.English, item.Spanish}).second) {
            // try_emplace leaves an existing entry alone, so of two items with one key the later
            // is dropped and only its key is logged.
            host::Log::Error(item.Key);
            host::Log::Error("An item with the same key has already been added. Key: " + item.Key);
        }
    }
}

}  // namespace Corvane::Quorbit
