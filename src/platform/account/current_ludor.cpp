/*
 * Fills the signed-in player's profile from a JSON answer and ties badge flags in the device
 * settings to that player. A flag's key is the luid followed by the badge tag; with no luid it is
 * the bare tag, which holds the guest's progress. Parsing a profile ends in a check that moves
 * guest progress to a player who has no flags yet. The initials are built by decoding,
 * upper-casing and re-encoding the first UTF-8 character of each name.
 */
#include "platform/account/current_ludor.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <cwctype>

#include "host/json.h"
#include "host/settings.h"
#include "platform/account/game_identifiers.h"

namespace Corvane::Quorbit {

namespace {

const std::string* const kBadgeTags[] = {&GameIdentifiers::bronzeBadgeCompletedTag,
                                         &GameIdentifiers::silverBadgeCompletedTag,
                                         &GameIdentifiers::goldBadgeCompletedTag};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The device's locale for upper-casing, when it speaks UTF-8; else the neutral UTF-8 one.
locale_t CaseLocale() {
    // Built once, on the first call, and kept for the life of the process, so callers must not
    // free it. It can still be null if the fallback locale is unavailable too.
    static locale_t locale = [] {
        locale_t device = newlocale(LC_CTYPE_MASK, "", nullptr);
        if (device && std::strcmp(nl_langinfo_l(CODESET, device), "UTF-8") == 0) return device;
        if (device) freelocale(device);
        return newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    }();
    return locale;
}

// The first character of a UTF-8 text, upper-cased; a broken sequence is taken as its first byte.
std::string UpperFirst(const std::string& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    if (length == 0 || static_cast<int>(text.size()) < length) return text.substr(0, 1);
    // The mask strips the length bits from the lead byte. For "é", bytes C3 A9, length is 2, the
    // mask is 1F and c starts as 3; the loop adds 29 to give E9, which upper-cases to C9 and is
    // written as C3 89. A single byte skips the mask, since 7F >> 1 would cut bit 6 off a letter.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    std::string out;
    const auto wide = static_cast<std::wint_t>(c);
    AppendUtf8(out,
               static_cast<char32_t>(CaseLocale() ? towupper_l(wide, CaseLocale()) : std::towupper(wide)));
    return out;
}

}  // namespace

void CurrentLudor::ParseUserData(const std::string& jsonData) {
    std::optional<host::Json> node = host::ParseJson(jsonData);
    const host::Json& data = node ? host::Member(*node, "data") : host::Json();
    emailAddr = host::ValueAsText(host::Member(data, "email"));
    firstName = host::ValueAsText(host::Member(data, "firstName"));
    lastName = host::ValueAsText(host::Member(data, "lastName"));
    zipCode = host::ValueAsText(host::Member(data, "zipCode"));
    luid = host::ValueAsText(host::Member(data, "luid"));
    // Comes last because the check builds its keys from the luid set just above.
    CheckCurrentLudorData();
}

std::string CurrentLudor::GetInitials() {
    std::string initials;
    if (!firstName.empty()) initials += UpperFirst(firstName);
    if (!lastName.empty()) initials += UpperFirst(lastName);
    return initials;
}

void CurrentLudor::ClearLudor() {
    for (std::string* field : {&emailAddr, &firstName, &lastName, &zipCode, &luid}) field->clear();
}

std::string CurrentLudor::GetZipCode() {
    zipCodeLocServ = "-1";
    return zipCode;
}

void CurrentLudor::CheckCurrentLudorData() {
    // Without a luid the keys would be the guest's own, so there is no player to hand them to.
    if (!luid.empty() && FirstLogin()) ClaimExistingProgress();
}

bool CurrentLudor::FirstLogin() {
    // One stored flag is enough to count as a returning player, whatever its value, since the test
    // is for the key.
    for (const std::string* tag : kBadgeTags)
        if (host::Settings::HasKey(luid + *tag)) return false;
    return true;
}

void CurrentLudor::ClaimExistingProgress() {
    // Zeros are stored as well, so that FirstLogin is false from now on. If a guest earned bronze
    // only and luid "A7" signs in, A7bronzeBadge becomes 1 and the silver and gold keys 0. The
    // guest flags are then zeroed, so the next new player does not inherit the same badge.
    for (const std::string* tag : kBadgeTags)
        host::Settings::SetInt(luid + *tag, host::Settings::GetInt(*tag, 0));
    ResetBadge();
}

void CurrentLudor::ResetBadge() {
    for (const std::string* tag : kBadgeTags) host::Settings::SetInt(*tag, 0);
}

}  // namespace Corvane::Quorbit
