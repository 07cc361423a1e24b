#pragma once

#include <string>
#include <string_view>

namespace platform_server {

// ASCII letters in lower case, other bytes as they are.
std::string Lowered(std::string_view text);
// Equal but for the case of ASCII letters (header names, e-mail addresses).
bool SameText(std::string_view a, std::string_view b);
// Without the spaces and tabs at either end.
std::string_view Trimmed(std::string_view text);

}  // namespace platform_server
