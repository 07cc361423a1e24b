/*
 * Turns numeric result codes into text through a static table that Init fills and UnInit empties.
 * GetErrorMessage does not fill the table itself, so before Init or after UnInit it reports the
 * listed codes as unknown too.
 */
#include "platform/net/api_error_messages.h"

namespace Corvane::Net {

void APIErrorMessages::Init() {
    if (initialized) return;
    initialized = true;
    errorCodeDict = {
        {10500, "Log in Successful"},
        {10501, "Missing required arguments"},
        {10502, "Database error"},
        {10503, "Invalid email address"},
        {10504, "Invalid password"},
        {10600, "Get profile successful"},
        {10601, "Missing required arguments"},
        {10602, "Database error"},
        {10603, "Invalid access token"},
        {10604, "Profile not found"},
        {10700, "Register game successful"},
        {10701, "Missing required arguments"},
        {10702, "Database error"},
        {10704, "Game not found"},
        {10705, "Game already registered"},
        {10800, "Event send successful"},
        {10801, "Missing required arguments"},
        {10802, "Invalid arguments"},
        {10803, "Database error"},
        {10804, "Invalid access token"},
        {10805, "Game not registered"},
        {10806, "No game event schemas"},
        {10807, "Invalid game events"},
        {10900, "Token refresh successful"},
        {10901, "Missing required arguments"},
        {10902, "Database error"},
        {10903, "Ivalid access token"},
        {10904, "Invalid refresh token"},
    };
}

void APIErrorMessages::UnInit() {
    // Clearing the flag lets a later Init build the table again; with the flag still set, Init
    // would return early and the map would stay empty.
    initialized = false;
    errorCodeDict.clear();
}

std::string APIErrorMessages::GetErrorMessage(int code) {
    // A lookup with find leaves the map untouched, where operator[] would add an empty entry for
    // an unlisted code such as 10703.
    auto found = errorCodeDict.find(code);
    return found == errorCodeDict.end() ? "Unknown Error Code" : found->second;
}

}  // namespace Corvane::Net
