/*
 * Turns English texts into the shown language through one table held in memory. ChooseAtStartUp or
 * SetLanguage picks the language, LoadCatalogue fills the table, and Translate consults it only
 * while Spanish is shown. A lookup tries the exact text first, then the text with its digit runs
 * lifted out. Language and table share one state object without a lock, and either may be set
 * first, since both are read afresh at each call.
 */
#include "host/translation.h"

#include <cctype>
#include <map>
#include <vector>

#include "host/device/application.h"
#include "host/json.h"
#include "host/json_reader.h"
#include "host/log.h"
#include "host/resources.h"
#include "host/settings.h"

namespace host {

namespace {

const char* const kLanguageKey = "Language";
const char* const kCatalogue = "Texts/Spanish";
const char* const kNoCatalogue = "Translation: no catalogue at ";
const char* const kBadCatalogue = "Translation: the catalogue has no object \"texts\": ";
const char* const kUnknownLanguage = "Translation: unknown language ";
const char* const kSpanishName = "Spanish";
const std::string kSlot = "{}";

struct State {
    int language = Translation::kEnglish;
    // The transparent comparator lets find() take a string_view without building a string for each
    // lookup.
    std::map<std::string, std::string, std::less<>> spanish;
};

State& Current() {
    static State state;
    return state;
}

bool Known(int language) { return language == Translation::kEnglish || language == Translation::kSpanish; }

// "Score: 7/10" as "Score: {}/{}" and its numbers {"7", "10"}.
std::string Pattern(std::string_view text, std::vector<std::string>& numbers) {
    std::string pattern;
    for (size_t i = 0; i < text.size();) {
        // The cast matters where char is signed: the bytes of a UTF-8 letter such as "ñ" would be
        // negative, which isdigit does not accept.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            pattern += text[i++];
            continue;
        }
        const size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        numbers.emplace_back(text.substr(start, i - start));
        pattern += kSlot;
    }
    return pattern;
}

// Puts the numbers back from left to right, so "Puntos: {}/{}" with {"7", "10"} gives "Puntos:
// 7/10". A translation therefore has to keep the numbers in the English order. Slots left over
// once the numbers run out stay as "{}", and surplus numbers are dropped.
std::string Filled(const std::string& pattern, const std::vector<std::string>& numbers) {
    std::string filled;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, kSlot.size(), kSlot) == 0 && next < numbers.size()) {
            filled += numbers[next++];
            i += kSlot.size();
        } else {
            filled += pattern[i++];
        }
    }
    return filled;
}

}  // namespace

int Translation::Language() { return Current().language; }

void Translation::SetLanguage(int language) {
    if (!Known(language)) {
        Log::Warning(kUnknownLanguage + std::to_string(language));
        return;
    }
    Current().language = language;
    Settings::SetInt(kLanguageKey, language);
}

void Translation::ChooseAtStartUp() {
    // -1 is no known language, so a missing setting, or one stored as another type, leads to the
    // system's language below.
    const int stored = Settings::GetInt(kLanguageKey, -1);
    if (Known(stored)) {
        Current().language = stored;
        return;
    }
    SetLanguage(Application::systemLanguage() == kSpanishName ? kSpanish : kEnglish);
}

bool Translation::LoadCatalogue() {
    // Cleared before anything can fail, so after a failed load no old entries remain and Translate
    // falls back to the English text.
    Current().spanish.clear();
    const std::optional<std::string> text = Resources::LoadText(kCatalogue);
    if (!text) {
        Log::Error(kNoCatalogue + Resources::Root() + "/" + kCatalogue);
        return false;
    }
    const std::optional<Json> root = ParseJson(*text);
    const Json* texts = root && root->is_object() && root->contains("texts") ? &(*root)["texts"] : nullptr;
    if (!texts || !texts->is_object()) {
        Log::Error(kBadCatalogue + std::string(kCatalogue));
        return false;
    }
    // Entries whose value is not a string are skipped without a message.
    for (const auto& [english, spanish] : texts->items())
        if (spanish.is_string()) Current().spanish.emplace(english, spanish.get<std::string>());
    return true;
}

std::optional<std::string> Translation::Spanish(std::string_view english) {
    const auto& table = Current().spanish;
    if (auto found = table.find(english); found != table.end()) return found->second;
    std::vector<std::string> numbers;
    const std::string pattern = Pattern(english, numbers);
    // Without digits the pattern equals the text itself, which the exact lookup has already
    // missed.
    if (numbers.empty()) return std::nullopt;
    if (auto found = table.find(pattern); found != table.end()) return Filled(found->second, numbers);
    return std::nullopt;
}

std::string Translation::Translate(std::string_view text) {
    if (Current().language != kSpanish) return std::string(text);
    std::optional<std::string> spanish = Spanish(text);
    return spanish ? std::move(*spanish) : std::string(text);
}

}  // namespace host
