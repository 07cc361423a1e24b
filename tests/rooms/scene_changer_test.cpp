/*
 * Steps whole room scenes frame by frame to pin when the screen is covered, when the next scene
 * arrives and which indicator shows meanwhile. Some tests load a Bedroom and watch it uncover; the
 * others enter it, tap a door or the menu button and follow the change or its refusal. Frame
 * counts derive from the frame time kDt, so a changed delay or fade length shows up as a shifted
 * frame. Scenes and assets are edited before the step that reads them, and the static SceneChanger
 * state is read directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/engine.h"
#include "host/ui/canvas_group.h"
#include "rooms/room_data.h"
#include "rooms/room_world.h"
#include "rooms/scene_changer.h"
#include "story/game_data.h"
#include "story/quest_manager.h"

namespace {

using roomtest::BedroomLayout;
using roomtest::RoomLayout;
using roomtest::RoomScene;
using roomtest::RoomWorld;
using roomtest::Strings;

class SceneChangerTest : public RoomWorld {
  protected:
    // Looks the fader up on every call, so after a change of scene it reads the new scene's fader
    // and holds no pointer into the old one.
    float FaderAlpha() const { return Find<host::CanvasGroup>("SceneChanger/Fader")->alpha; }
    // Compares with exactly 1: the first frame of fading already counts as uncovered.
    bool Covered() const { return FaderAlpha() == 1; }
    GameData* Game() const { return Asset<GameData>("GameData"); }
};

// One way for a scene to open, with the number of the frame on which its fader first drops below
// 1.
struct UncoverCase {
    const char* name;
    bool introDiscovered;
    bool screenBlocker;
    int frames;  // after the scene's first frame, at kDt each
};

class SceneChangerUncoverTest : public SceneChangerTest, public ::testing::WithParamInterface<UncoverCase> {};

// 0.35 s is the sixth frame of 0.0625 s; 1.35 s (0.35 + 1 waited separately) the 22nd.
TEST_P(SceneChangerUncoverTest, UncoversToTheFrameAfterItsFirstFrame) {
    const UncoverCase& c = GetParam();
    RoomLayout layout = BedroomLayout();
    layout.screenBlocker = c.screenBlocker;
    WriteScene("Bedroom", RoomScene(layout));
    // Started before the load, so the scene finds the quest already under way when it opens; that
    // lengthens the wait from 6 frames to 22.
    if (c.introDiscovered) Asset<QuestManager>("QuestManager")->StartQuest("Intro");

    Load("Bedroom");
    EXPECT_TRUE(Covered());
    EXPECT_EQ(Active("SceneFaderBlocker"), c.screenBlocker);
    // Stops one frame short: for 6 frames, 5 x 0.0625 = 0.3125 s is still under 0.35 s, and the
    // next step brings 0.375 s.
    Step(c.frames - 1);
    EXPECT_TRUE(Covered());
    EXPECT_EQ(Active("SceneFaderBlocker"), c.screenBlocker);

    Step();
    EXPECT_LT(FaderAlpha(), 1);
    EXPECT_FALSE(Active("SceneFaderBlocker"));
    // 0.5 / 0.0625 = 8 frames, a full fade on top of the frame already faded, so alpha must have
    // reached 0.
    Step(static_cast<int>(kFadeSeconds / kDt));
    EXPECT_EQ(FaderAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneChangerUncoverTest,
                         ::testing::Values(UncoverCase{"Plain", false, true, 6},
                                           UncoverCase{"IntroDiscovered", true, true, 22},
                                           UncoverCase{"WithoutSceneFaderBlocker", false, false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneChangerTest, ADoorFadesOutWithTheSavingIndicatorAndTheNextRoomShowsItToo) {
    Enter("Bedroom");
    EXPECT_FALSE(Active("SceneChanger/Saving"));

    Tap("KitchenDoor");
    EXPECT_TRUE(Active("SceneChanger/Saving"));
    EXPECT_FALSE(Active("SceneChanger/Loading"));
    EXPECT_TRUE(Active("SceneFaderBlocker"));
    EXPECT_TRUE(SceneChanger::showingSaveIcon);
    EXPECT_FALSE(SceneChanger::showingLoadIcon);
    EXPECT_EQ(SceneChanger::instance->nextScene, "Kitchen");

    // Covering takes the fade's 0.5 s; 0.25 s later the load is asked for, and it applies at the
    // start of the next frame.
    Step(static_cast<int>(kFadeSeconds / kDt));
    EXPECT_EQ(FaderAlpha(), 1);
    // Leaves exactly one frame before the change, so the old scene is seen on the last frame and
    // the new one on the very next step.
    Step(kChangeFrames - 1 - static_cast<int>(kFadeSeconds / kDt));
    EXPECT_EQ(ActiveSceneName(), "Bedroom");
    Step();
    EXPECT_EQ(ActiveSceneName(), "Kitchen");
    EXPECT_TRUE(Active("SceneChanger/Saving"));
    EXPECT_FALSE(Active("SceneChanger/Loading"));
    EXPECT_TRUE(Covered());
}

TEST_F(SceneChangerTest, ADoorToASceneTheBuildLacksIsRefusedBeforeTheFadeAndSavesNothing) {
    Enter("Bedroom");
    Asset<RoomTransition>("ToKitchen")->roomScene = "Attic";
    // Drops the lines logged while entering, so the error list below holds only what the tap
    // causes.
    log.Clear();

    Tap("KitchenDoor");
    // Waits as long as a complete change and uncovering would take, so a fade or load that started
    // late would be noticed too.
    Step(kChangeFrames + kUncoverFrames);

    EXPECT_EQ(Errors(), Strings{"SceneChanger: no scene in the build list named \"Attic\""});
    EXPECT_EQ(ActiveSceneName(), "Bedroom");
    EXPECT_EQ(FaderAlpha(), 0);
    EXPECT_FALSE(Active("SceneFaderBlocker"));
    EXPECT_FALSE(Active("SceneChanger/Saving"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile("_gameData")));
    EXPECT_EQ(Game()->lastRoomEntered, "");
}

TEST_F(SceneChangerTest, ALoadThatFailsOnceCoveredUncoversTheSceneAgain) {
    Enter("Bedroom");
    // Only the scene's text is spoiled, not its name in the build list, so the door accepts the
    // change and the failure comes after the screen is covered.
    WriteText("scenes/Kitchen", "{not json");
    log.Clear();

    Tap("KitchenDoor");
    Step(kChangeFrames);
    EXPECT_EQ(ActiveSceneName(), "Bedroom");
    // The failed load starts a fade back; 8 frames are enough to finish it.
    Step(static_cast<int>(kFadeSeconds / kDt));

    EXPECT_EQ(Errors().size(), 1u) << "the reader's line only";
    EXPECT_EQ(FaderAlpha(), 0);
    EXPECT_FALSE(Active("SceneFaderBlocker"));
    EXPECT_FALSE(Active("SceneChanger/Saving"));
    // The room answers again.
    Tap("Lamp");
    EXPECT_EQ(Position("Player"), Position("LampSpot"));
}

TEST_F(SceneChangerTest, QuittingToTheMenuLoadsIndexZeroWithNoIndicatorInEitherScene) {
    Enter("Bedroom");
    Tap("MenuButton");
    EXPECT_FALSE(Active("SceneChanger/Saving"));
    EXPECT_FALSE(Active("SceneChanger/Loading"));
    EXPECT_EQ(SceneChanger::instance->nextSceneIndex, 0);

    // StepUntil gives the number of frames taken, which must match a door's change even though
    // this one goes by index and shows no indicator.
    EXPECT_EQ(StepUntil([&] { return ActiveSceneName() != "Bedroom"; }), kChangeFrames);
    EXPECT_EQ(ActiveSceneName(), "MainMenu");
    EXPECT_EQ(engine.ActiveScene().buildIndex(), 0);
    EXPECT_FALSE(Active("SceneChanger/Saving"));
    EXPECT_FALSE(Active("SceneChanger/Loading"));
    // Nothing is saved on the way out.
    EXPECT_FALSE(std::filesystem::exists(SaveFile("_questManager")));
}

TEST_F(SceneChangerTest, ASecondChangerInTheSceneDestroysItsOwnObject) {
    host::Json scene = RoomScene(BedroomLayout());
    // The first object of the scene must be the one carrying the SceneChanger component, since the
    // copy is meant to be a rival instance.
    host::Json second = scene["objects"][0];
    second["name"] = "SecondChanger";
    // The rival gets no fader or indicators of its own; only its component matters here.
    second["children"] = host::Json::array();
    scene["objects"].push_back(second);
    WriteScene("Bedroom", scene);

    Load("Bedroom");
    EXPECT_FALSE(Active("SecondChanger"));
    // Asserted rather than expected, because the next line dereferences the instance.
    ASSERT_TRUE(SceneChanger::instance);
    EXPECT_EQ(SceneChanger::instance->gameObject()->name(), "SceneChanger");
    // The survivor still uncovers the scene.
    Step(kUncoverFrames);
    EXPECT_LT(FaderAlpha(), 1);
}

}  // namespace
