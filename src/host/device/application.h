#pragma once

#include <string>
#include <string_view>

namespace host {

// Process-wide facts and requests that the game asks of the device.
class Application {
  public:
    // The language of the user's locale (the front end's, else LC_ALL, then LC_MESSAGES, then
    // LANG) in English words, e.g. "English" or "Spanish"; "Unknown" when unset or not a language
    // ("C", "POSIX").
    static std::string systemLanguage();
    // The locale a front end knows better than the environment, e.g. the browser's
    // navigator.language ("es-MX"); empty gives the environment back.
    static void SetSystemLocale(std::string locale);
    // "es_MX.UTF-8" -> "Spanish"; the part before '_', '-', '.' or '@' names the language.
    static std::string LanguageOfLocale(std::string_view locale);

    static std::string_view platform() { return "Linux"; }

    // The game's one language as a language tag ("en", "es"): the platform's pages and answers
    // are asked for in it.
    static std::string preferredLanguage();

    // Through the browser service, so only web addresses are opened.
    static void OpenURL(std::string_view address);

    // The front end ends its frame loop once asked.
    static void Quit();
    static bool quitRequested();
};

}  // namespace host
