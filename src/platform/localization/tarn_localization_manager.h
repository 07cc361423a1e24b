#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "host/translation.h"
#include "platform/localization/language.h"
#include "platform/localization/localization_data.h"

namespace Corvane::Quorbit {

class TarnLocalizedText;

// The overlay's table of English and Spanish texts and the language it shows. One lives for the
// run; it fills the labels found under `canvas` and refills them when the language changes.
class TarnLocalizationManager : public host::Component {
  public:
    inline static host::Ref<TarnLocalizationManager> instance;

    host::Ref<host::SceneObject> canvas;
    std::vector<host::Ref<TarnLocalizedText>> allTextObjects;
    std::map<std::string, std::vector<std::string>> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";

    template <class V>
    void Fields(V& v) {
        v("canvas", canvas);
    }

    void Awake() override;
    void Start() override { SetAllTextObjects(); }

    std::string GetLocalizedValue(const std::string& key) const {
        return GetLocalizedValue(key, GameLanguage());
    }
    // The text of `key` in `language`, whichever is shown.
    std::string GetLocalizedValue(const std::string& key, Language language) const;
    // 0 for English, 1 for Spanish; any other value is refused with a warning.
    void SetGameLanguage(int currentLanguage);
    void GetAllTextObjects();
    void SetAllTextObjects();
    void LoadLocalizedText(const std::string& fileName);
    bool GetIsReady() const { return isReady; }

    // The game's one language, chosen at start-up from the stored setting or, on a first start,
    // the device's language.
    static Language GameLanguage() { return static_cast<Language>(host::Translation::Language()); }
    void GameLanguage(Language language) { SetGameLanguage(static_cast<int>(language)); }

  private:
    void AddItems(const std::vector<LocalizationItem>& items);
};

}  // namespace Corvane::Quorbit
