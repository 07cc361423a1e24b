/*
 * Each test brings the game to a state with something open over it, calls window_keys::Advance or
 * window_keys::Close as a plain function, and checks what has closed and what is left. The picture
 * tests play the walkthrough up to, but not including, its own tap on the leaflet's picture, so
 * that the key takes the tap's place. Pictures, forms and questions get frames to close in before
 * they are checked, while the full-screen ad has to be gone as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "e2e/game_fixture.h"
#include "headless/game_state.h"
#include "host/scene_loader.h"
#include "platform/ads/dynamic_ad_manager.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "presentation/confirmation_box.h"
#include "window_keys.h"

// The window's keys on the shipped game, played headless up to where they matter.
namespace e2etest {
namespace {

class WindowKeysTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
    }

    // Up to the leaflet's picture on screen.
    void OpenTheLeaflet() {
        const headless::Walkthrough walkthrough = Walkthrough();
        const size_t picture = Find(walkthrough, headless::WalkStep::Kind::Tap, "Panels/ImagePanel/Window");
        ASSERT_LT(picture, walkthrough.steps.size());
        // Play stops before the step at this index, so the picture is still waiting for its tap
        // when a key is tried.
        Play(walkthrough, 0, picture);
        ASSERT_TRUE(player().StepUntil([] { return headless::OpenPicture() != nullptr; }));
    }
};

class PictureKeyTest : public WindowKeysTest, public ::testing::WithParamInterface<void (*)()> {};

// The picture's own tap hands the story on to its next step, as the walkthrough's tap does.
TEST_P(PictureKeyTest, ClosesThePictureAsATapDoes) {
    OpenTheLeaflet();
    // With no text box open before the key, one found afterwards must come from the story going
    // on.
    ASSERT_EQ(headless::OpenTextBox(), nullptr);
    GetParam()();
    EXPECT_TRUE(player().StepUntil([] { return headless::OpenPicture() == nullptr; }));
    EXPECT_NE(headless::OpenTextBox(), nullptr) << "the story did not go on";
}

// The names go by position, so Advance has to stay first in Values to be reported as SpaceOrEnter.
INSTANTIATE_TEST_SUITE_P(Keys, PictureKeyTest, ::testing::Values(&window_keys::Advance, &window_keys::Close),
                         [](const auto& info) { return info.index == 0 ? "SpaceOrEnter" : "Escape"; });

TEST_F(WindowKeysTest, EscapeClosesTheOverlaysFormBeforeThePictureUnderIt) {
    OpenTheLeaflet();
    ASSERT_NE(host::Instantiate("Prefabs/QuorbitContainer"), nullptr);
    player().Wait(1);
    auto* overlay = Corvane::Quorbit::QuorbitUIManager::instance.get();
    ASSERT_NE(overlay, nullptr);
    overlay->MainButton_OnTap();
    ASSERT_TRUE(overlay->signInPanel->showing);
    // This call may take only the topmost layer. The picture has to outlast it and go with the
    // second call.
    window_keys::Close();
    player().Wait(1);
    EXPECT_FALSE(overlay->signInPanel->showing);
    EXPECT_NE(headless::OpenPicture(), nullptr) << "the picture lay under the form";
    window_keys::Close();
    EXPECT_TRUE(player().StepUntil([] { return headless::OpenPicture() == nullptr; }));
}

TEST_F(WindowKeysTest, EscapeAnswersTheQuestionNo) {
    const headless::Walkthrough walkthrough = Walkthrough();
    const size_t inTheKitchen = Find(walkthrough, headless::WalkStep::Kind::Tap, "CatBowl");
    ASSERT_LT(inTheKitchen, walkthrough.steps.size());
    Play(walkthrough, 0, inTheKitchen);
    // Tap returns a reason when it is stuck and nothing when it worked, hence ASSERT_FALSE for
    // success.
    ASSERT_FALSE(player().Tap("RoomUI/MenuButton"));
    ASSERT_FALSE(player().Tap("Settings/RoomMenu/Box/MainMenu"));
    auto* box = game().engine().FindObject("Confirm/QuitBox")->GetComponent<ConfirmationBox>();
    ASSERT_TRUE(box && box->asking());
    window_keys::Close();
    player().Wait(1);
    EXPECT_FALSE(box->asking());
    // A closed box alone would also fit a yes; still being in the kitchen tells the two answers
    // apart.
    EXPECT_EQ(Scene(), "Kitchen");
}

TEST_F(WindowKeysTest, EscapeClosesAFullScreenAd) {
    ASSERT_FALSE(player().ExpectScene("MainMenu"));
    using Corvane::Quorbit::DynamicAdManager;
    // The manager is dereferenced below, so the wait covers both its creation and the end of its
    // search for ads.
    ASSERT_TRUE(player().StepUntil(
        [] { return DynamicAdManager::instance && !DynamicAdManager::instance->FindingAds(); }));
    DynamicAdManager& ads = *DynamicAdManager::instance;
    ads.ShowFullScreenAd("3");
    ASSERT_TRUE(ads.FullScreenAdIsActive());
    window_keys::Close();
    EXPECT_FALSE(ads.FullScreenAdIsActive());
}

}  // namespace
}  // namespace e2etest
