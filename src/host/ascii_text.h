#pragma once

#include <string>
#include <string_view>

namespace host {

// `text` with its ASCII letters in lower case; other bytes (UTF-8 included) as they are.
std::string AsciiLower(std::string_view text);

}  // namespace host
