/*
 * Checks the Screen state and the Application services: size, safe area and density changes, the
 * system language, opening addresses and quitting. Screen keeps static state, so its fixture
 * resets it around every test and collects the raised size changes in a list. The Application
 * tests have no fixture; they swap environment variables through ScopedEnv or install a recording
 * browser, then read back the result.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "device_env.h"
#include "host/device/application.h"
#include "host/device/browser.h"
#include "host/device/screen.h"
#include "support/log_capture.h"

namespace {

using host::LogLevel;
using host::Rect;
using host::Screen;
using host::ScreenOrientation;

class ScreenTest : public ::testing::Test {
  protected:
    // Reset comes first because it also drops listeners; added earlier, this one would never hear
    // a change.
    void SetUp() override {
        Screen::Reset();
        Screen::resolutionChanged().Add([this](int w, int h) { changes.emplace_back(w, h); });
    }
    // The listener holds this fixture's address and must be gone before the fixture is.
    void TearDown() override { Screen::Reset(); }

    testsupport::LogCapture log;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(ScreenTest, StartsAsALandscapeScreenThatMayTurnOnlyToTheOtherLandscape) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToPortrait());
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());
}

TEST_F(ScreenTest, RaisesTheResolutionChangeOncePerActualChangeOfSizeDensityOrSafeArea) {
    Screen::SetResolution(1280, 720);
    EXPECT_TRUE(changes.empty());

    Screen::SetResolution(1024, 768);
    Screen::SetResolution(1024, 768);
    ASSERT_EQ(changes, (std::vector<std::pair<int, int>>{{1024, 768}}));
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1024, 768})) << "an unset safe area follows the size";

    // The size stays 1024x768, yet the listener is called: the first call changes the area, the
    // repeat does not. From here on the area is a reported one and no longer follows the size.
    Screen::SetSafeArea({40, 0, 944, 768});
    Screen::SetSafeArea({40, 0, 944, 768});
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(Screen::safeArea(), (Rect{40, 0, 944, 768}));

    Screen::SetResolution(2048, 1536);
    EXPECT_EQ(changes.back(), std::make_pair(2048, 1536));
    EXPECT_EQ(Screen::safeArea(), (Rect{40, 0, 944, 768}))
        << "a reported safe area stays until reported again";
    EXPECT_EQ(changes.size(), 3u);

    // Density starts at 96, so the first call is a change and the second is not: the count goes
    // from 3 to 4.
    Screen::SetDpi(288);
    Screen::SetDpi(288);
    EXPECT_EQ(changes.size(), 4u) << "the layout's size in inches changed";
}

TEST_F(ScreenTest, IgnoresASizeThatIsNotPositive) {
    // 0x720 and 1280x-1 each have one valid side; one bad side is enough to have the call ignored.
    Screen::SetResolution(0, 720);
    Screen::SetResolution(1280, -1);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{"Ignored a screen size of 0x720",
                                                                      "Ignored a screen size of 1280x-1"}));
}

TEST_F(ScreenTest, ResetRestoresTheDefaultsAndDropsListeners) {
    // All values are away from the defaults, so that an expectation after Reset fails if its field
    // is left alone.
    Screen::SetResolution(800, 600);
    Screen::SetSafeArea({0, 10, 800, 580});
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToPortrait(true);
    Screen::SetDpi(320);
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToPortrait());
    EXPECT_EQ(Screen::dpi(), 96);
    EXPECT_TRUE(Screen::resolutionChanged().empty());
}

TEST(ApplicationTest, NamesTheLanguageOfALocale) {
    // The language code ends at the underscore or hyphen and is matched whole, in any letter case:
    // ES_mx is Spanish, while english is Unknown although it begins with en.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"}, {"es_ES.UTF-8", "Spanish"},
        {"es", "Spanish"},          {"ES_mx", "Spanish"},
        {"pt-BR", "Portuguese"},    {"de_DE@euro", "German"},
        {"C", "Unknown"},           {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},       {"", "Unknown"},
        {"xx_YY", "Unknown"},       {"english", "Unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(host::Application::LanguageOfLocale(locale), language) << locale;
}

TEST(ApplicationTest, SystemLanguageTakesTheFirstSetLocaleVariable) {
    {
        testsupport::ScopedEnv env{{"LC_ALL", ""}, {"LC_MESSAGES", std::nullopt}, {"LANG", "es_ES.UTF-8"}};
        EXPECT_EQ(host::Application::systemLanguage(), "Spanish");
    }
    {
        // LC_MESSAGES outranks LANG here, and LC_ALL outranks both in the next block, so the order
        // is LC_ALL, LC_MESSAGES, LANG.
        testsupport::ScopedEnv env{{"LC_ALL", std::nullopt}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "es_ES"}};
        EXPECT_EQ(host::Application::systemLanguage(), "French");
    }
    {
        testsupport::ScopedEnv env{{"LC_ALL", "en_GB"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "es_ES"}};
        EXPECT_EQ(host::Application::systemLanguage(), "English");
    }
    {
        testsupport::ScopedEnv env{
            {"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", std::nullopt}};
        EXPECT_EQ(host::Application::systemLanguage(), "Unknown");
    }
}

TEST(ApplicationTest, TheFrontEndsLocaleOutweighsTheEnvironment) {
    testsupport::ScopedEnv env{{"LC_ALL", "en_US.UTF-8"}};
    host::Application::SetSystemLocale("es-MX");
    EXPECT_EQ(host::Application::systemLanguage(), "Spanish");
    host::Application::SetSystemLocale("");
    EXPECT_EQ(host::Application::systemLanguage(), "English");
}

TEST(ApplicationTest, OpenURLOpensOnlyWebAddressesThroughTheBrowser) {
    testsupport::LogCapture log;
    auto& browser = host::Browser::UseRecording();
    host::Application::OpenURL("https://example.com/survey");
    host::Application::OpenURL("file:///etc/passwd");
    // Only the web address reaches the backend; the other is stopped before it and leaves a
    // warning.
    EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://example.com/survey"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused to open a non-web address"));
}

TEST(ApplicationTest, QuitIsARequestTheFrontEndReads) {
    // Quit must return for the next line to run: it leaves a flag and does not end the process.
    host::Application::Quit();
    EXPECT_TRUE(host::Application::quitRequested());
}

}  // namespace
