#pragma once

#include <string>
#include <string_view>

// The in-line commands of dialogue lines are markers found anywhere in a line, case-sensitively;
// what is left once every copy of a marker is deleted is the command's argument.
namespace markup {

bool Has(std::string_view text, std::string_view marker);
// `text` with every occurrence of `marker` deleted.
std::string Without(std::string_view text, std::string_view marker);

}  // namespace markup
