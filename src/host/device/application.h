#pragma once

#include <string>
#include <string_view>

namespace host {

// Process-wide facts and requests that the game asks of the device.
class Application {
  public:
    // The language of the user's locale (LC_ALL, then LC_MESSAGES, then LANG) in English words,
    // e.g. "English" or "Spanish"; "Unknown" when unset or not a language ("C", "POSIX").
    static std::string systemLanguage();
    // "es_MX.UTF-8" -> "Spanish"; the part before '_', '-', '.' or '@' names the language.
    static std::string LanguageOfLocale(std::string_view locale);

    static std::string_view platform() { return "Linux"; }

    // The language the player reads, as a language tag ("en", "es"; "en" until one is set): the
    // platform's pages and answers are asked for in it.
    static void SetPreferredLanguage(std::string tag);
    static const std::string& preferredLanguage();
    // The program's own short notes to the player in that language: Spanish or else English.
    static std::string InPreferredLanguage(std::string_view english, std::string_view spanish);

    // Through the browser service, so only web addresses are opened.
    static void OpenURL(std::string_view address);

    // The front end ends its frame loop once asked.
    static void Quit();
    static bool quitRequested();
};

}  // namespace host
