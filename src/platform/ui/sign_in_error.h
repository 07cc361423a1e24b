#pragma once

#include <string>

#include "platform/localization/language.h"

namespace Corvane::Quorbit {

// Why a sign-in ended without a player: the key of its line in the localization file, where "{0}"
// stands for the detail (the platform's message or the status), and whether the platform refused
// the sign-in. Only a refusal ends the stored tokens; with no answer or a server error they may
// still serve at the next start.
struct SignInError {
    const char* key;
    std::string detail;
    bool refused;

    // The line in `language`; the key itself when there is no localization table.
    std::string Text(Language language) const;
};

// An answer of this status refuses what it was sent; a server error or no status says nothing.
inline bool RefusedStatus(int statusCode) { return statusCode >= 400 && statusCode < 500; }

}  // namespace Corvane::Quorbit
