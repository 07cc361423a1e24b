#pragma once

#include <string>
#include <string_view>

// Keeps secrets out of log lines: the platform's bodies carry passwords and tokens, and addresses
// of its pages carry the player's token.
namespace Corvane::Net::Redact {

// `text` with the string value of every "password", "accessToken" and "refreshToken" member left
// out (written as ""), wherever it stands; the rest is unchanged. Works on any text, JSON or not.
std::string Members(std::string_view text);

// Whether `text` holds a non-empty string value under one of those members.
bool HasMember(std::string_view text);

// `text` (an address, or a line holding addresses) with the value of every "ludorToken" query key
// left out.
std::string Url(std::string_view text);

}  // namespace Corvane::Net::Redact
