#pragma once

#include <string_view>

namespace platform_server {

// The languages the platform's pages and mails are written in.
enum class Language { English, Spanish };

// The reader's language from an Accept-Language header ("es-MX,es;q=0.9,en;q=0.5"): the first of
// the highest-weighted ranges that names a language we write, else English.
Language LanguageOf(std::string_view acceptLanguage);

// The BCP 47 tag for a page's lang attribute.
std::string_view Tag(Language language);

// The text in `language`: `spanish` for Spanish, else `english`.
constexpr std::string_view Pick(Language language, std::string_view english, std::string_view spanish) {
    return language == Language::Spanish ? spanish : english;
}

}  // namespace platform_server
