#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The one language the whole game shows, kept under the stored setting "Language" (0 English,
// 1 Spanish), and the catalogue that gives an English text in that language. English is the
// source: the game's state and its saves hold English texts, which are the catalogue's keys, and
// only what reaches the screen is translated, so a game saved in one language goes on in the other.
class Translation {
  public:
    static constexpr int kEnglish = 0;
    static constexpr int kSpanish = 1;
    // The language tag of `language` ("en", "es").
    static constexpr const char* Tag(int language) { return language == kSpanish ? "es" : "en"; }

    // The language shown now.
    static int Language();
    // Shows `language` from now on and stores it; any other value is refused with a warning.
    static void SetLanguage(int language);
    // The stored choice or, on a first start, the system's language, which is then stored.
    static void ChooseAtStartUp();

    // Reads the Spanish catalogue from the resource "Texts/Spanish" (an object "texts" of English
    // keys and Spanish values), replacing the one held. False, with an error, when it is missing
    // or unreadable; English texts are then shown as they are.
    static bool LoadCatalogue();
    // The Spanish of an English text, exactly or through its pattern, where digit runs stand as
    // "{}" and are put back in order ("Score: 7/10" through "Score: {}/{}"); nothing when the
    // catalogue holds neither.
    static std::optional<std::string> Spanish(std::string_view english);
    // `text` in the shown language: unchanged in English or when the catalogue lacks it.
    static std::string Translate(std::string_view text);
};

}  // namespace host
