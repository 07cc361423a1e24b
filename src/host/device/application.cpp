/*
 * Answers questions about the user's language and carries requests to open a page or to quit. The
 * front end's locale and the quit flag live in function-local statics shared by the whole process.
 * Quit only raises its flag and ends nothing itself, so the frame loop has to ask for it.
 */
#include "host/device/application.h"

#include <cstdlib>
#include <utility>

#include "host/ascii_text.h"
#include "host/device/browser.h"
#include "host/translation.h"

namespace host {

namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"ca", "Catalan"},   {"cs", "Czech"},    {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},  {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},   {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},    {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},  {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},  {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string& FrontEndLocale() {
    static std::string locale;
    return locale;
}

bool& QuitFlag() {
    static bool requested = false;
    return requested;
}

}  // namespace

std::string Application::LanguageOfLocale(std::string_view locale) {
    // "pt-BR" is cut at '-' to "pt" and gives "Portuguese". Without a separator the whole text is
    // the code, so "C" becomes "c", matches no entry and gives "Unknown".
    const std::string code = AsciiLower(locale.substr(0, locale.find_first_of("_-.@")));
    for (const auto& [language, name] : kLanguages)
        if (code == language) return std::string(name);
    return "Unknown";
}

void Application::SetSystemLocale(std::string locale) { FrontEndLocale() = std::move(locale); }

std::string Application::systemLanguage() {
    if (!FrontEndLocale().empty()) return LanguageOfLocale(FrontEndLocale());
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // with LANG=es_ES gives "Unknown", not "Spanish".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageOfLocale(value);
    }
    return "Unknown";
}

void Application::OpenURL(std::string_view address) { Browser::Open(address); }

std::string Application::preferredLanguage() { return Translation::Tag(Translation::Language()); }

void Application::Quit() { QuitFlag() = true; }
bool Application::quitRequested() { return QuitFlag(); }

}  // namespace host
