#pragma once

#include <string>
#include <string_view>

// The rules of the addresses the overlay opens and logs.
namespace Corvane::Quorbit::AddressRules {

// Every space written as "%20".
std::string EscapeSpaces(std::string_view url);

// "scheme://host[:port]" in lower case, after any user part; empty when `url` has no scheme.
std::string Origin(std::string_view url);

// `url` without its query and fragment.
std::string WithoutQuery(std::string_view url);

// `text` with the value of every "ludorToken=" parameter, and every appearance of `token` (when
// it is not empty), left out. Lines that may carry a platform address go through this.
std::string Redacted(std::string_view text, std::string_view token);

}  // namespace Corvane::Quorbit::AddressRules
