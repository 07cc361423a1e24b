#pragma once

#include <string>
#include <vector>

namespace Corvane::Quorbit {

// One keyed text of the localization file, in both languages.
struct LocalizationItem {
    std::string Key;
    std::string English;
    std::string Spanish;

    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v("English", English);
        v("Spanish", Spanish);
    }
};

// The localization file: {"items": [{"Key": ..., "English": ..., "Spanish": ...}, ...]}.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    template <class V>
    void Fields(V& v) {
        v("items", items);
    }
};

}  // namespace Corvane::Quorbit
