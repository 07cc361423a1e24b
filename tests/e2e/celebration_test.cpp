/*
 * Plays the shipped game through a recording audio backend, raises the fix-done event directly,
 * and checks the recorded sounds and the sparkle's opacity. SetUp installs the recorder before the
 * game starts, so the music begun in the menu is on record too, then goes on to the bedroom, where
 * each test begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/game_fixture.h"
#include "host/asset_registry.h"
#include "host/device/audio_backend.h"
#include "host/ui/canvas_group.h"
#include "runtime/player_settings.h"
#include "story/game_events.h"

// A fix done in a room is celebrated with a chime and a sparkle; with reduced motion, the chime
// alone. The music loops behind it all at the player's volume.
namespace e2etest {
namespace {

class CelebrationTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        audio = &host::Audio::UseRecording();
        StartGame();
        // Tap and ExpectScene return a message when they get stuck and nothing on success, hence
        // ASSERT_FALSE.
        ASSERT_FALSE(player().Tap("MenuUI/NewGame"));
        ASSERT_FALSE(player().ExpectScene("Bedroom"));
    }
    // Runs after a failed assertion as well, so reduced motion does not carry over into the next
    // test.
    void TearDown() override { runtime::PlayerSettings::SetReduceMotion(false); }

    size_t Plays(const std::string& clip) const {
        return static_cast<size_t>(std::count_if(audio->plays().begin(), audio->plays().end(),
                                                 [&](const auto& play) { return play.clip == clip; }));
    }
    float SparkleAlpha() {
        return host::CanvasGroup::Combined(*game().engine().FindObject("Celebration/Sparkle")).alpha;
    }
    void FixDone() { host::AssetRegistry::Instance().Find<BasicGameEvent>("RoomMinigameCompleted")->Raise(); }

    // Set from the reference UseRecording returns; the fixture does not delete it.
    host::RecordingAudio* audio = nullptr;
};

TEST_F(CelebrationTest, AFixDoneChimesAndSparklesThenTheSparkleFades) {
    FixDone();
    player().Wait(0.2f);
    EXPECT_EQ(Plays("Sounds/chime"), 1u);
    EXPECT_GT(SparkleAlpha(), 0.3f);
    player().Wait(2);
    EXPECT_EQ(SparkleAlpha(), 0);
}

TEST_F(CelebrationTest, ReducedMotionKeepsTheChimeAndLeavesTheSparkleOut) {
    runtime::PlayerSettings::SetReduceMotion(true);
    FixDone();
    // Looks at every one of the 30 frames, since a brief flash could fall between two longer
    // waits.
    for (int frame = 0; frame < 30; ++frame) {
        player().Frame();
        ASSERT_EQ(SparkleAlpha(), 0) << frame;
    }
    EXPECT_EQ(Plays("Sounds/chime"), 1u);
}

TEST_F(CelebrationTest, TheMusicLoopsOnceForTheWholeRunAtThePlayersVolume) {
    ASSERT_FALSE(player().Advance());
    ASSERT_FALSE(player().Tap("RoomUI/MenuButton"));
    ASSERT_FALSE(player().Tap("Settings/RoomMenu/Box/Settings"));
    ASSERT_FALSE(player().TapAcross("Settings/SettingsPanel/MusicSlider", 0.5f));
    // The play record keeps the volume the music started at, 0.4, though the slider has moved
    // since; later changes are in mixes().
    const auto music = std::find_if(audio->plays().begin(), audio->plays().end(),
                                    [](const auto& play) { return play.clip == "Sounds/music"; });
    ASSERT_NE(music, audio->plays().end());
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.4f);
    player().Wait(0.1f);
    ASSERT_FALSE(audio->mixes().empty());
    // Searched from the end, so this is the latest change to the music's own source: a tap halfway
    // across the slider gives 0.5.
    const auto last = std::find_if(audio->mixes().rbegin(), audio->mixes().rend(),
                                   [&](const auto& change) { return change.source == music->source; });
    ASSERT_NE(last, audio->mixes().rend());
    EXPECT_FLOAT_EQ(last->mix.volume, 0.5f);
    EXPECT_EQ(Plays("Sounds/music"), 1u) << "the menu and the room share one manager";
}

}  // namespace
}  // namespace e2etest
