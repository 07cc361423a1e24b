#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content_checker/language_checks.h"
#include "e2e/game_fixture.h"
#include "host/device_env.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/settings.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "platform/localization/tarn_localization_manager.h"
#include "story/achievement_manager.h"

// The whole game in Spanish: the walkthrough read in the other language, and a game saved in one
// language going on in the other.
namespace e2etest {
namespace {

using Kind = headless::WalkStep::Kind;

const char* const kNewGame = "MenuUI/NewGame/Label";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// A transcript line's words: "[Bedroom] Orrin: Hi." as "Orrin: Hi.", "-- the goals" as "the goals".
std::string Words(const std::string& line) {
    const size_t start = line.starts_with("-- ") ? 3 : line.find("] ") + 2;
    return line.substr(start);
}

class SpanishGameTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
    }
    void TearDown() override { host::Translation::SetLanguage(host::Translation::kEnglish); }

    // The walkthrough from a fresh device, in `language`: what the player read.
    std::vector<std::string> PlayThrough(int language) {
        ForgetSettingsAndSaves();
        StartGame();
        host::Translation::SetLanguage(language);
        out.str("");
        const headless::Walkthrough walkthrough = Walkthrough();
        Play(walkthrough, 0, walkthrough.steps.size());
        return Lines(out.str());
    }

    // The saved game's files, as text.
    std::string SavedFiles() const {
        std::string saved;
        for (const auto& file : std::filesystem::directory_iterator(data.File("")))
            if (file.path().filename().string().starts_with("orrin_"))
                saved += host::Files::ReadAll(file.path().string()).value_or("");
        return saved;
    }
};

TEST_F(SpanishGameTest, TheSpanishWalkthroughReachesTheEpilogueSharingAlmostNoLineWithTheEnglish) {
    const std::vector<std::string> english = PlayThrough(host::Translation::kEnglish);
    const std::vector<std::string> spanish = PlayThrough(host::Translation::kSpanish);
    EXPECT_EQ(Scene(), "Epilogue");
    EXPECT_EQ(AchievementManager::EarnedCount(), 7);
    ASSERT_GT(spanish.size(), 150u);

    const std::set<std::string> englishLines(english.begin(), english.end());
    std::vector<std::string> shared, leftEnglish;
    for (const std::string& line : spanish) {
        if (englishLines.contains(line)) shared.push_back(line);
        if (checker::LeftInEnglish("", Words(line))) leftEnglish.push_back(line);
    }
    EXPECT_LE(shared.size(), spanish.size() / 50) << testing::PrintToString(shared);
    EXPECT_TRUE(leftEnglish.empty()) << testing::PrintToString(leftEnglish);
    EXPECT_EQ(spanish.front(), "-- el menú principal");
}

TEST_F(SpanishGameTest, AGameSavedInSpanishGoesOnInEnglish) {
    ForgetSettingsAndSaves();
    StartGame();
    host::Translation::SetLanguage(host::Translation::kSpanish);
    const headless::Walkthrough walkthrough = Walkthrough();
    const size_t kitchen = Find(walkthrough, Kind::ExpectScene, "Kitchen");
    ASSERT_LT(kitchen, walkthrough.steps.size());
    Play(walkthrough, 0, kitchen + 1);
    EXPECT_NE(out.str().find("[Bedroom] Orrin: Piensa. ¿Dónde lo tuve por última vez?"), std::string::npos);

    // The doors saved ids and the story's own English, never what was shown.
    const std::string saved = SavedFiles();
    EXPECT_NE(saved.find("Find your phone charger"), std::string::npos);
    EXPECT_EQ(saved.find("Encuentra el cargador"), std::string::npos);

    StartGame();
    host::Translation::SetLanguage(host::Translation::kEnglish);
    out.str("");
    if (auto stuck = player().Tap("MenuUI/Continue")) FAIL() << *stuck;
    // The game goes on in the room it was saved in.
    if (auto stuck = player().Tap("Poster")) FAIL() << *stuck;
    EXPECT_EQ(Scene(), "Bedroom");
    EXPECT_NE(out.str().find("[Bedroom] A poster of a huge stamping press."), std::string::npos) << out.str();
}

TEST_F(SpanishGameTest, AFirstStartOnASpanishSystemIsSpanishAndTheOverlaysSwitchChangesTheLabelsAtOnce) {
    testsupport::ScopedEnv env{
        {"LC_ALL", std::nullopt}, {"LC_MESSAGES", "es_MX.UTF-8"}, {"LANG", "en_US.UTF-8"}};
    ForgetSettingsAndSaves();
    PlatformOptions offline;
    offline.offline = true;
    StartPlatformGame(offline);
    // What the menu's first button reads, once the menu is there.
    auto newGame = [this]() -> std::string {
        if (!player().StepUntil([] { return host::Engine::Current().FindObject(kNewGame) != nullptr; }))
            return "";
        return host::Engine::Current().FindObject(kNewGame)->GetComponent<host::Text>()->DisplayedText();
    };
    EXPECT_EQ(newGame(), "NUEVA PARTIDA");
    const auto& overlay = Corvane::Quorbit::TarnLocalizationManager::instance;
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GameLanguage(), Corvane::Quorbit::Language::SPANISH);
    EXPECT_EQ(host::Settings::GetInt("Language", -1), host::Translation::kSpanish);

    overlay->SetGameLanguage(host::Translation::kEnglish);
    EXPECT_EQ(newGame(), "NEW GAME") << "no frame needed";
    EXPECT_EQ(host::Settings::GetInt("Language", -1), host::Translation::kEnglish);

    // The next start keeps the choice, whatever the system says.
    StartPlatformGame(offline);
    EXPECT_EQ(host::Translation::Language(), host::Translation::kEnglish);
    EXPECT_EQ(newGame(), "NEW GAME");
}

}  // namespace
}  // namespace e2etest
