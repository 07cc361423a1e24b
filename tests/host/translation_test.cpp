/*
 * Checks how the host picks its language and shows Spanish texts and pictures, using files the
 * tests write into a temporary content folder. Language, stored settings, resource root and
 * picture cache are shared by the whole process, so the fixture resets them around each test. The
 * text and picture tests load while English is shown, then switch the language and ask again; the
 * start-up test goes through the locale variables instead.
 */
#include "host/translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "device_env.h"
#include "host/render/picture.h"
#include "host/resources.h"
#include "host/settings.h"
#include "host/ui/graphic.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using host::LogLevel;
using host::Translation;

constexpr const char* kCatalogue = R"({"texts": {
    "Tap to close": "Toca para cerrar",
    "Fixes in this room: {} of {}": "Reparaciones en esta habitación: {} de {}",
    "15 mm wrench": "Llave fija de 15 mm"
}})";
// Holds no shapes: the picture test looks only at which file a picture comes from, so one drawing
// serves all three names.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"></svg>)";

// A content folder with a catalogue, on a fresh device: nothing stored, English shown.
class TranslationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot = host::Resources::Root();
        host::Resources::SetRoot(content.path());
        host::Settings::DeleteAll();
        Translation::SetLanguage(Translation::kEnglish);
        // SetLanguage also stores its choice under "Language", so the settings are cleared a
        // second time; otherwise a test would begin with a stored language.
        host::Settings::DeleteAll();
    }
    void TearDown() override {
        Translation::SetLanguage(Translation::kEnglish);
        host::Settings::DeleteAll();
        // Pictures loaded from this test's folder must not be served to a later test, which has a
        // folder of its own.
        host::ClearPictureCache();
        host::Resources::SetRoot(previousRoot);
    }
    void Write(const std::string& file, const std::string& text) {
        // An ofstream creates no folders, so they come first; the temporary stream closes at the
        // end of its statement, so the file is complete when Write returns.
        std::filesystem::create_directories(std::filesystem::path(content.File(file)).parent_path());
        std::ofstream(content.File(file)) << text;
    }

    testsupport::LogCapture log;
    testsupport::TempDir content;
    std::string previousRoot;
};

TEST_F(TranslationTest, TheSpanishOfATextExactlyOrThroughItsNumbers) {
    Write("Texts/Spanish.json", kCatalogue);
    ASSERT_TRUE(Translation::LoadCatalogue());
    const struct {
        const char* english;
        const char* spanish;  // nullptr: the catalogue has none
    } cases[] = {
        {"Tap to close", "Toca para cerrar"},
        {"Fixes in this room: 2 of 3", "Reparaciones en esta habitación: 2 de 3"},
        {"Fixes in this room: 12 of 30", "Reparaciones en esta habitación: 12 de 30"},
        {"15 mm wrench", "Llave fija de 15 mm"},  // an exact text with digits is not a pattern
        {"Fixes in this room: 2", nullptr},
        {"Tap to open", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        // Spanish searches the catalogue whichever language is shown; here that is still English,
        // so Translate below returns the source.
        const std::optional<std::string> spanish = Translation::Spanish(c.english);
        ASSERT_EQ(spanish.has_value(), c.spanish != nullptr);
        if (c.spanish) {
            EXPECT_EQ(*spanish, c.spanish);
        }
        EXPECT_EQ(Translation::Translate(c.english), c.english) << "English is shown as it is";
    }
    Translation::SetLanguage(Translation::kSpanish);
    // The numbers 2 and 3 fill the two "{}" places of the Spanish pattern in order.
    EXPECT_EQ(Translation::Translate("Fixes in this room: 2 of 3"),
              "Reparaciones en esta habitación: 2 de 3");
    EXPECT_EQ(Translation::Translate("Tap to open"), "Tap to open") << "a text without Spanish stays";
}

TEST_F(TranslationTest, AMissingOrBrokenCatalogueLeavesTheEnglish) {
    EXPECT_FALSE(Translation::LoadCatalogue());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Translation: no catalogue at " + host::Resources::Root() + "/Texts/Spanish"))
        << testing::PrintToString(log.Texts(LogLevel::Error));
    // Well-formed JSON whose "texts" is an array, so it is the check for an object that fails, not
    // the parsing.
    Write("Texts/Spanish.json", R"({"texts": ["not", "an", "object"]})");
    EXPECT_FALSE(Translation::LoadCatalogue());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Translation: the catalogue has no object \"texts\": Texts/Spanish"));
    Translation::SetLanguage(Translation::kSpanish);
    EXPECT_EQ(Translation::Translate("Tap to close"), "Tap to close");
}

TEST_F(TranslationTest, AFirstStartFollowsTheSystemLanguageAndALaterOneTheStoredChoice) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {{"es_MX.UTF-8", Translation::kSpanish},
                 {"es_ES", Translation::kSpanish},
                 {"en_GB.UTF-8", Translation::kEnglish},
                 {"C", Translation::kEnglish},
                 {"fr_FR", Translation::kEnglish}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // ChooseAtStartUp stores what it picks, so each round clears it: otherwise the Spanish
        // stored for "es_ES" would still win in the "en_GB.UTF-8" round.
        host::Settings::DeleteAll();
        // LANG stays English and LC_ALL is unset, so a Spanish result can only come from
        // LC_MESSAGES, which ranks before LANG.
        testsupport::ScopedEnv env{{"LC_ALL", std::nullopt}, {"LC_MESSAGES", c.locale}, {"LANG", "en_US"}};
        Translation::ChooseAtStartUp();
        EXPECT_EQ(Translation::Language(), c.language);
        EXPECT_EQ(host::Settings::GetInt("Language", -1), c.language);
    }
    testsupport::ScopedEnv env{{"LC_ALL", "en_US.UTF-8"}};
    // Written straight to the settings, so the language in force is still the English of the
    // "fr_FR" round until ChooseAtStartUp reads the store.
    host::Settings::SetInt("Language", Translation::kSpanish);
    Translation::ChooseAtStartUp();
    EXPECT_EQ(Translation::Language(), Translation::kSpanish) << "the stored choice outweighs the system";
}

TEST_F(TranslationTest, AnUnknownLanguageIsRefused) {
    Translation::SetLanguage(Translation::kSpanish);
    Translation::SetLanguage(2);
    EXPECT_EQ(Translation::Language(), Translation::kSpanish);
    EXPECT_EQ(host::Settings::GetInt("Language", -1), Translation::kSpanish);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Translation: unknown language 2"));
}

TEST_F(TranslationTest, ALabelThatFollowsTheLanguageSwitchesAtOnce) {
    Write("Texts/Spanish.json", kCatalogue);
    ASSERT_TRUE(Translation::LoadCatalogue());
    host::Text following, kept;
    following.autoTranslate = true;
    following.text = kept.text = "Tap to close";
    EXPECT_EQ(following.DisplayedText(), "Tap to close");
    // Laying out before the switch gives the label an English layout that must not be reused
    // afterwards.
    EXPECT_EQ(following.Layout().lines.front(), "Tap to close");
    Translation::SetLanguage(Translation::kSpanish);
    EXPECT_EQ(following.DisplayedText(), "Toca para cerrar");
    EXPECT_EQ(following.Layout().lines.front(), "Toca para cerrar") << "laid out again in the new language";
    EXPECT_EQ(following.text, "Tap to close") << "the source stays English";
    EXPECT_EQ(kept.DisplayedText(), "Tap to close");
}

TEST_F(TranslationTest, APictureWithASpanishDrawingShowsItInSpanish) {
    Write("Images/sign.svg", kSvg);
    Write("Images/sign.es.svg", kSvg);
    Write("Images/plain.svg", kSvg);
    // Both pictures are loaded once, in English; the same handles are asked again after the
    // switch, so file() must follow the language without a new load.
    const host::Texture sign = host::LoadPicture("Images/sign");
    const host::Texture plain = host::LoadPicture("Images/plain");
    EXPECT_TRUE(sign.file().ends_with("/sign.svg")) << sign.file();
    Translation::SetLanguage(Translation::kSpanish);
    EXPECT_TRUE(sign.file().ends_with("/sign.es.svg")) << sign.file();
    EXPECT_TRUE(plain.file().ends_with("/plain.svg")) << plain.file();
}

}  // namespace
