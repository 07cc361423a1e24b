#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "e2e/game_fixture.h"
#include "headless/explorer.h"
#include "headless/game_state.h"
#include "host/asset_registry.h"
#include "host/files.h"
#include "host/json.h"
#include "host/serializer.h"
#include "host/settings.h"
#include "minigames/quiz_minigame.h"
#include "rooms/main_menu_controller.h"
#include "story/achievement_manager.h"
#include "story/game_data.h"
#include "story/game_saver.h"
#include "story/quest_manager.h"

// The shipped game, played headless from the main menu.
namespace e2etest {
namespace {

using Kind = headless::WalkStep::Kind;

class ShippedGameTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
    }

    // The story's progress as the save files hold it.
    static std::string Progress() {
        auto& assets = host::AssetRegistry::Instance();
        return host::ToJson(assets.FindAll<QuestManager>().front()->GetQuestManagerData()) +
               host::ToJson(*assets.FindAll<GameData>().front());
    }

    std::string PathOf(const host::Component* component) {
        return component ? component->gameObject()->Path() : "(none)";
    }

    void Tap(const std::string& path) {
        if (auto stuck = player().Tap(path)) FAIL() << "tap " << path << " in " << Scene() << ": " << *stuck;
    }

    // Takes the story quiz on screen, answering question q right when `right(q)`, then reads the
    // review, feedback included, to the final page and closes it.
    void TakeStoryQuiz(const std::function<bool(int)>& right) {
        QuizMinigame* quiz = StoryQuiz();
        ASSERT_TRUE(quiz);
        const std::string at = quiz->gameObject()->Path() + "/";
        Tap(at + "Cover");
        for (int q = 0; q < static_cast<int>(quiz->questions.size()); ++q) {
            const QuizQuestion& question = quiz->questions[static_cast<size_t>(q)];
            const int answer = right(q) ? question.correctAnswerIndex
                                        : (question.correctAnswerIndex + 1) % question.numberOfAnswers;
            Tap(at + "Answer" + std::to_string(answer));
            Tap(at + "Next");
        }
        Tap(at + "Submit");
        Tap(at + "Box/Confirm");
        for (int taps = 0; !quiz->finalGradePageObject->activeSelf(); ++taps) {
            ASSERT_LT(taps, 100) << "the review never reached the final page";
            Tap(at + (quiz->showingFeedback ? "Feedback" : "Next"));
        }
        Tap(at + "Final/Close");
    }

    QuizMinigame* StoryQuiz() {
        for (QuizMinigame* quiz : game().engine().FindComponents<QuizMinigame>())
            if (!quiz->mainMenuVersion) return quiz;
        return nullptr;
    }
};

// The transcript ends with "autoplay: reached Epilogue after N taps; achievements K/7".
bool EndsWithTheClosingLine(const std::string& transcript) {
    if (transcript.size() < 2 || transcript.back() != '\n') return false;
    const size_t start = transcript.rfind('\n', transcript.size() - 2);
    const std::string last = transcript.substr(start == std::string::npos ? 0 : start + 1);
    int taps = -1, earned = -1;
    char end = 0;
    return std::sscanf(last.c_str(), "autoplay: reached Epilogue after %d taps; achievements %d/7%c", &taps,
                       &earned, &end) == 3 &&
           end == '\n' && taps > 0 && earned >= 0 && earned <= 7;
}

TEST_F(ShippedGameTest, TheWalkthroughReachesTheEpilogueThroughEveryRoom) {
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    const std::string transcript = out.str();
    EXPECT_TRUE(EndsWithTheClosingLine(transcript)) << transcript;
    for (const char* room : {"[Bedroom] ", "[Kitchen] ", "[LivingRoom] ", "[Epilogue] "})
        EXPECT_NE(transcript.find(room), std::string::npos) << room;
}

TEST_F(ShippedGameTest, QuittingToTheMenuAndContinuingRestoresTheLastDoor) {
    const headless::Walkthrough walkthrough = Walkthrough();
    const size_t inKitchen = Find(walkthrough, Kind::ExpectScene, "Kitchen");
    ASSERT_LT(inKitchen, walkthrough.steps.size());
    // The step before the first arrival in the kitchen is the bedroom's door.
    const size_t door = inKitchen - 1;
    ASSERT_EQ(walkthrough.steps[door].kind, Kind::Tap);
    Play(walkthrough, 0, door);
    ASSERT_EQ(Scene(), "Bedroom");
    const std::string atTheDoor = Progress();
    // Some way into the kitchen, so there is progress that the menu must not keep.
    const size_t kitchenDoor = Find(walkthrough, Kind::ExpectScene, "", inKitchen + 1) - 1;
    Play(walkthrough, door, kitchenDoor);
    ASSERT_EQ(Scene(), "Kitchen");
    ASSERT_NE(Progress(), atTheDoor);

    // MENU offers the settings and the main menu; the room asks before it goes, and nothing moves
    // until the player answers.
    const std::string menuButton = PathOf(game().engine().FindComponent<QuitToMenu>());
    ASSERT_FALSE(player().Tap(menuButton));
    ASSERT_FALSE(player().Tap("Settings/RoomMenu/Box/MainMenu"));
    ASSERT_FALSE(player().Tap("Confirm/QuitBox/Box/No"));
    ASSERT_EQ(Scene(), "Kitchen");
    ASSERT_FALSE(player().Tap(menuButton));
    ASSERT_FALSE(player().Tap("Settings/RoomMenu/Box/MainMenu"));
    ASSERT_FALSE(player().Tap("Confirm/QuitBox/Box/Yes"));
    ASSERT_FALSE(player().ExpectScene("MainMenu"));
    const MainMenuController* menu = game().engine().FindComponent<MainMenuController>();
    ASSERT_TRUE(menu && menu->continueButton);
    ASSERT_FALSE(player().Tap(menu->continueButton->Path()));
    ASSERT_FALSE(player().ExpectScene("Bedroom"));
    EXPECT_EQ(Progress(), atTheDoor);

    // The game goes on from there to its end.
    Play(walkthrough, door, walkthrough.steps.size());
    EXPECT_EQ(Scene(), "Epilogue");
}

// The files the game saves are byte for byte what the document type itself writes for them (its
// indentation, member order, escapes and number forms): the format saves have always had.
TEST_F(ShippedGameTest, EverySaveFileHasTheDocumentTypesOwnForm) {
    const headless::Walkthrough walkthrough = Walkthrough();
    Play(walkthrough, 0, walkthrough.steps.size());
    ASSERT_EQ(Scene(), "Epilogue");
    GameSaver* saver = GameSaver::instance.get();
    ASSERT_TRUE(saver);
    std::vector<std::string> paths = {saver->QuestManagerPath(), saver->GameDataPath(),
                                      saver->ObjectStatesPath()};
    for (const auto& container : saver->questManager->quests)
        paths.push_back(saver->QuestPath(*container->quest));
    for (const std::string& path : paths) {
        const std::string text = host::Files::ReadAll(path).value_or("");
        ASSERT_FALSE(text.empty()) << path;
        EXPECT_EQ(text, host::Json::parse(text).dump(4)) << path;
    }
}

// The walkthrough's story quiz runs from its cover to the close button of its final page.
TEST_F(ShippedGameTest, PassingAndFailingTheTestBothReachTheEpilogue) {
    struct Case {
        int rightAnswers;
        bool passed;
    };
    const headless::Walkthrough walkthrough = Walkthrough();
    const size_t quizOpens =
        Find(walkthrough, Kind::Tap, "Quiz/Cover", Find(walkthrough, Kind::Tap, "MenuUI/NewGame"));
    const size_t quizCloses = Find(walkthrough, Kind::Tap, "Quiz/Final/Close", quizOpens);
    ASSERT_LT(quizCloses, walkthrough.steps.size());
    for (const Case c : {Case{10, true}, Case{7, true}, Case{6, false}, Case{0, false}}) {
        SCOPED_TRACE(c.rightAnswers);
        StartGame();
        Play(walkthrough, 0, quizOpens);
        TakeStoryQuiz([&](int q) { return q < c.rightAnswers; });
        Play(walkthrough, quizCloses + 1, walkthrough.steps.size());
        EXPECT_EQ(Scene(), "Epilogue");
        EXPECT_EQ(host::Settings::GetInt("PassedStoryTest", -1), c.passed ? 1 : 0);
        EXPECT_TRUE(AchievementManager::HasAchievement("storyLessThan70"));
        EXPECT_EQ(AchievementManager::HasAchievement("storyMoreThan70"), c.passed);
        ForgetSettingsAndSaves();
    }
}

TEST_F(ShippedGameTest, TheWalkthroughEarnsAllSevenAchievements) {
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    for (const std::string& id : AchievementManager::availableAchievements)
        EXPECT_TRUE(AchievementManager::HasAchievement(id)) << id;
    EXPECT_NE(out.str().find("; achievements 7/7\n"), std::string::npos);
}

// A second run finds the first one's save: NEW GAME asks before replacing it, and the run says yes.
TEST_F(ShippedGameTest, TheWalkthroughPlaysAgainOverTheSaveOfAnEarlierRun) {
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    StartGame();
    out.str("");
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    EXPECT_TRUE(EndsWithTheClosingLine(out.str())) << out.str();
}

TEST_F(ShippedGameTest, TwoThousandRandomTapsLeaveNoSoftlock) {
    EXPECT_EQ(headless::Explore(game(), 2000, 1, out), 0) << out.str().substr(out.str().rfind("explore:"));
    // It got into the story, not only around the menu.
    EXPECT_NE(out.str().find("[Bedroom] "), std::string::npos);
}

}  // namespace
}  // namespace e2etest
