/*
 * Finds and strips markers in a line, matching them as plain text at any position.
 */
#include "presentation/markup.h"

namespace markup {

bool Has(std::string_view text, std::string_view marker) {
    return text.find(marker) != std::string_view::npos;
}

std::string Without(std::string_view text, std::string_view marker) {
    // An empty marker would match at 0 forever without shortening the text.
    if (marker.empty()) return std::string(text);
    std::string rest;
    rest.reserve(text.size());
    // Removing "a|" from "a|xa|y" collects "x", then "y", giving "xy".
    for (size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker)) {
        rest.append(text.substr(0, at));
        text.remove_prefix(at + marker.size());
    }
    rest.append(text);
    return rest;
}

}  // namespace markup
