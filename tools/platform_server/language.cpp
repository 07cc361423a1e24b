/*
 * Picks English or Spanish from an Accept-Language header by walking its comma-separated ranges
 * once and keeping the best so far, with weights as whole thousandths.
 */
#include "platform_server/language.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform_server/text.h"

namespace platform_server {

namespace {

// "es-MX" -> Spanish; a range we do not write (or "*") names none.
std::optional<Language> Written(std::string_view range) {
    const std::string_view primary = range.substr(0, range.find('-'));
    const std::string lower = Lowered(primary);
    if (lower == "es") return Language::Spanish;
    if (lower == "en") return Language::English;
    return std::nullopt;
}

// The weight of ";q=0.8" in thousandths; 1000 without one, 0 when it cannot be read.
int Weight(std::string_view parameters) {
    const size_t q = parameters.find("q=");
    if (q == std::string_view::npos) return 1000;
    const std::string_view value = Trimmed(parameters.substr(q + 2));
    double weight = 0;
    // from_chars takes a dot as the decimal point whatever the locale, and stops quietly at text
    // after the number.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), weight);
    if (error != std::errc() || weight < 0) return 0;
    // Weights above 1 count as 1, so q=5 gives 1000, while q=0.8 gives 800.
    return static_cast<int>(std::min(weight, 1.0) * 1000);
}

}  // namespace

Language LanguageOf(std::string_view acceptLanguage) {
    Language best = Language::English;
    int bestWeight = 0;
    while (!acceptLanguage.empty()) {
        const size_t comma = acceptLanguage.find(',');
        const std::string_view item = acceptLanguage.substr(0, comma);
        acceptLanguage =
            comma == std::string_view::npos ? std::string_view() : acceptLanguage.substr(comma + 1);
        const size_t semicolon = item.find(';');
        const std::optional<Language> language = Written(Trimmed(item.substr(0, semicolon)));
        const int weight = semicolon == std::string_view::npos ? 1000 : Weight(item.substr(semicolon + 1));
        // Strictly greater, so the first of equal weights wins and a range with q=0 is never
        // chosen. In "fr,en;q=0.5,es;q=0.8" fr names no language, en sets 500 and es replaces it
        // with 800.
        if (language && weight > bestWeight) {
            best = *language;
            bestWeight = weight;
        }
    }
    return best;
}

std::string_view Tag(Language language) { return Pick(language, "en", "es"); }

}  // namespace platform_server
