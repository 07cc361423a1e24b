/*
 * Tests how MinigameLoader launches and removes minigames, calling DestroyMinigame directly
 * instead of solving a puzzle. A launch raises prevent and puts the template's object in the
 * scene; a removal sends the triggers, the pre-destruction event and allow at once, and the object
 * goes when its delay has run out. The tests read that order from the journal, and the outcome
 * from currentMinigameObject and the room's lock.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/json.h"
#include "minigame_world.h"
#include "minigames/minigame_loader.h"

namespace {

using minigametest::KnifeSpec;
using minigametest::Strings;

class LoaderTest : public minigametest::MinigameWorld {
  protected:
    void Put(const KnifeSpec& knife) { WriteTemplate(knife.name, minigametest::KnifeTemplate(knife)); }
};

TEST_F(LoaderTest, RemovingTwiceBeforeTheDelaySendsEverythingTwiceAndTheMinigameGoesOnce) {
    LoadRoom();
    Put({});
    Launch("Knife");
    Step(1, kFrame);
    journal.clear();

    Loader().DestroyMinigame();
    Loader().DestroyMinigame();
    // The order within one removal: triggers first, then the minigame's own pre-destruction event,
    // then the room is released, all before the object is gone.
    const Strings once = {"trigger KnifeCompleted", "trigger AnyMinigameCompleted", "removing Knife",
                          "allow"};
    Strings twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(JournalOf({"trigger", "removing", "allow"}), twice);

    Step(9, kFrame);  // 0.45 s of the 0.5 s delay
    EXPECT_TRUE(Shown("Knife"));
    // Eleven frames make 0.55 s since both calls, so the second call neither restarted the delay
    // nor added to it.
    Step(2, kFrame);
    EXPECT_FALSE(Shown("Knife"));
    EXPECT_FALSE(Loader().currentMinigameObject);

    journal.clear();
    // With the object gone there is nothing to remove, so not even the triggers are sent.
    Loader().DestroyMinigame();
    EXPECT_EQ(journal, Strings{});
    EXPECT_EQ(ErrorLines(), Strings{});
}

TEST_F(LoaderTest, ARemovalEventThatSwitchesTheMinigameOffStillRemovesIt) {
    LoadRoom();
    host::Json knife = minigametest::KnifeTemplate({});
    for (host::Json& component : knife["components"])
        if (component["type"] == "DestroyMe")
            component["fields"]["eventsPreDestruction"].push_back(
                {{"object", "Knife"}, {"call", "SetActive"}, {"arg", false}});
    WriteTemplate("Knife", knife);
    Launch("Knife");
    Step(1, kFrame);
    // A Ref turns false once its object is destroyed, which tells removal apart from being merely
    // switched off.
    host::Ref<host::SceneObject> minigame = Loader().currentMinigameObject;
    ASSERT_TRUE(minigame);

    Loader().DestroyMinigame();
    EXPECT_FALSE(minigame->activeSelf());
    // 0.55 s against a delay of 0.5 s; the countdown has to finish although the minigame is
    // inactive.
    Step(11, kFrame);
    EXPECT_FALSE(minigame);
    EXPECT_EQ(ErrorLines(), Strings{});
}

TEST_F(LoaderTest, RemovingBeforeAnyMinigameDoesNothing) {
    LoadRoom();
    Loader().DestroyMinigame();
    Step(1, kFrame);
    EXPECT_EQ(journal, Strings{});
}

// A template that cannot be read must not lock the room: nothing would ever raise its allow.
TEST_F(LoaderTest, ATemplateThatCannotBeReadLogsOneErrorAndRaisesNothing) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
    };
    LoadRoom();
    for (const Case& c : {Case{"Missing", nullptr}, Case{"Broken", "{not json"}}) {
        SCOPED_TRACE(c.name);
        if (c.text) WriteFile("Prefabs/" + std::string(c.name) + ".json", c.text);
        log.Clear();
        journal.clear();
        Launch(c.name);
        Step(1, kFrame);
        // Has to be an ASSERT, because the next check reads the first element.
        ASSERT_EQ(ErrorLines().size(), 1u);
        EXPECT_NE(ErrorLines()[0].find("\"Prefabs/" + std::string(c.name) + "\""), std::string::npos)
            << ErrorLines()[0];
        EXPECT_EQ(journal, Strings{});
        EXPECT_FALSE(RoomLocked());
        EXPECT_FALSE(Loader().currentMinigameObject);
    }
}

TEST_F(LoaderTest, ANewMinigameLeavesTheOneOnScreenAndRemovalTakesTheNewest) {
    LoadRoom();
    Put({});
    Put({.name = "Spoon", .minigameID = "Spoon"});
    Launch("Knife");
    Launch("Spoon");
    Step(1, kFrame);
    EXPECT_EQ(JournalOf({"prevent"}), (Strings{"prevent", "prevent"}));

    Loader().DestroyMinigame();
    // The loader tracks the newest launch, so Spoon is the one completed, although Knife is still
    // there.
    EXPECT_EQ(Triggers(), (Strings{"SpoonCompleted", "AnyMinigameCompleted"}));
    Settle();
    EXPECT_TRUE(Shown("Knife"));
    EXPECT_FALSE(Shown("Spoon"));
    // Two prevents were raised and one allow, and the room must stay locked while Knife is open.
    EXPECT_TRUE(RoomLocked());
}

// The story may answer a minigame's completion by launching the next one at once.
TEST_F(LoaderTest, RemovalTakesTheMinigameOnScreenWhenItWasCalledEvenIfItsTriggersLaunchAnother) {
    // The call carries a fixed argument, so it launches Spoon whatever text the trigger brings.
    const host::Json launchSpoon =
        minigametest::Listener("QuestTrigger", "stringResponse",
                               minigametest::Call("Loader", "MinigameLoader", "LoadMinigame", "Spoon"));
    LoadRoom({launchSpoon});
    Put({});
    Put({.name = "Spoon", .minigameID = "Spoon"});
    Launch("Knife");
    Step(1, kFrame);

    Loader().DestroyMinigame();
    // The triggers have already made Spoon the current minigame by now, so the loader must settle
    // on Knife before it sends them.
    EXPECT_EQ(JournalOf({"removing"}), Strings{"removing Knife"});
    Settle();
    EXPECT_FALSE(Shown("Knife"));
    EXPECT_TRUE(Shown("Spoon"));
    ASSERT_TRUE(Loader().currentMinigameObject);
    EXPECT_EQ(Loader().currentMinigameObject->name(), "Spoon");
}

}  // namespace
