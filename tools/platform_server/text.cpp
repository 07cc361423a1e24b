/*
 * Compares, lowers and trims text byte by byte, with no regard to the locale, so UTF-8 sequences
 * pass through unchanged.
 */
#include "platform_server/text.h"

namespace platform_server {

namespace {

char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerOf(c);
    return lower;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerOf(a[i]) != LowerOf(b[i])) return false;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For " a b " first is 1 and the last kept index 3, giving length 3, "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace platform_server
