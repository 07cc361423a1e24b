#pragma once

#include <string>

#include "host/component.h"
#include "host/math.h"

namespace Corvane::Quorbit {

// A label whose text (and, when asked, font size and position) follows the overlay's language.
// It is filled by the localization manager or by SetKey, never by itself.
class TarnLocalizedText : public host::Component {
  public:
    std::string key;
    int englishSize = 14;
    int spanishSize = 14;
    bool isSized = false;
    bool isChangedPosition = false;
    host::Vector2 englishPosition;
    host::Vector2 spanishPosition;
    bool suppress = false;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("englishSize", englishSize);
        v("spanishSize", spanishSize);
        v("isSized", isSized);
        v("isChangedPosition", isChangedPosition);
        v("englishPosition", englishPosition);
        v("spanishPosition", spanishPosition);
        v("suppress", suppress);
    }

    void SetKey(const std::string& newKey);
    void SetText();
};

}  // namespace Corvane::Quorbit
