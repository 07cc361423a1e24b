/*
 * Calls the story's milestone methods and checks which popups the shipped overlay shows and which
 * settings keys are written. The outcome turns on two things: whether a player is signed in, and
 * how many popups the story itself has up. A guest's bronze badge is shown locally at once, while
 * a signed-in player's is only marked and its popup waits for the platform. Every test starts from
 * an open overlay with a milestones component beside it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/engine.h"
#include "host/scene_manager.h"
#include "host/settings.h"
#include "platform/account/badge_controller.h"
#include "platform/ui/overlay_fixture.h"
#include "platform/ui/social_network_controller.h"
#include "platform/ui/story_milestones.h"

using Corvane::Quorbit::SocialNetworkController;
using Corvane::Quorbit::StoryMilestones;

namespace {

// The story's milestones reaching the shipped overlay.
class StoryMilestonesTest : public overlaytest::OverlayTest {
  protected:
    // GoogleTest builds a new fixture for each test, so each one gets its own overlay and
    // component. The overlay opens first so that it is there before a milestone is given.
    StoryMilestonesTest() {
        Open();
        milestones = host::SceneObject::Create("StoryMilestones")->AddComponent<StoryMilestones>();
    }

    // The component sits on its scene object; the fixture only points to it and does not delete
    // it.
    StoryMilestones* milestones = nullptr;
};

TEST_F(StoryMilestonesTest, AGuestsBronzeBadgeShowsAtOnceAndLeadsToTheInvitation) {
    milestones->GiveBronzeBadge();
    // A guest's badge is kept under the bare tag, with no player id in front.
    EXPECT_EQ(host::Settings::GetInt("bronzeBadge"), 1);
    EXPECT_TRUE(Showing("BadgePopup"));
    EXPECT_EQ(TextAt("BadgePopup/Title"), manager->bronzeBadgeTitle);
    Step(4);
    Tap("BadgePopup/ContinueButton");
    EXPECT_FALSE(Showing("BadgePopup"));
    EXPECT_TRUE(Showing("SignInPromptPopup"));
}

struct BadgeCase {
    std::function<void()> give;
    const char* tag;
};

TEST_F(StoryMilestonesTest, EachMilestoneMarksItsBadgeForTheOneSignedInAndShowsNothing) {
    const BadgeCase cases[] = {{[&] { milestones->GiveBronzeBadge(); }, "bronzeBadge"},
                               {[&] { milestones->GiveSilverBadge(); }, "silverBadge"},
                               {[&] { milestones->GiveGoldBadge(); }, "goldBadge"}};
    SignedInAs("Ada", "Lovelace");
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.tag);
        c.give();
        // The signed-in player's key is the id followed by the tag, such as "L-42bronzeBadge", so
        // badges of several players and of a guest can share one settings store.
        EXPECT_EQ(host::Settings::GetInt(std::string("L-42") + c.tag), 1);
        EXPECT_EQ(host::Settings::GetInt(c.tag), 0) << "not the guest's key";
        EXPECT_FALSE(Showing("BadgePopup")) << "the platform's badge comes with its answer";
    }
}

// One popup at a time: the overlay's badges wait while the story shows a popup or text box of its
// own (as many as it has up), and a new scene starts with none up.
TEST_F(StoryMilestonesTest, BadgesWaitForTheStorysOwnPopups) {
    // Busy calls are counted, not just flagged: two of them need two StoryFree calls before the
    // badge may show.
    milestones->StoryBusy();
    milestones->StoryBusy();
    milestones->GiveBronzeBadge();
    Step(5);
    EXPECT_FALSE(Showing("BadgePopup"));
    milestones->StoryFree();
    Step(5);
    EXPECT_FALSE(Showing("BadgePopup")) << "one of the story's popups is still up";
    milestones->StoryFree();
    // No step is taken first, so the last StoryFree must bring up the waiting badge itself.
    EXPECT_TRUE(Showing("BadgePopup"));
    EXPECT_EQ(TextAt("BadgePopup/Title"), manager->bronzeBadgeTitle);
    Tap("BadgePopup/ContinueButton");
    manager->Darkener_OnTap();

    // A platform badge in the queue waits the same way.
    milestones->StoryBusy();
    Corvane::Quorbit::EventManagerBase::waitingForBadgeData = false;
    Corvane::Quorbit::BadgeController::AddNewBadge("Silver", "", "", "", "Images/Quorbit/bronze_badge");
    Corvane::Quorbit::EventManagerBase::ReadyToShowBadges();
    Step(5);
    EXPECT_FALSE(Showing("BadgePopup"));
    // The StoryBusy above never gets its StoryFree. Loading a scene has to reset the count, or
    // badges would stay held back for good.
    host::SceneManager::sceneLoaded().Invoke(engine.CreateScene("Next", 1));
    Step(5);
    EXPECT_TRUE(Showing("BadgePopup")) << "the new scene has no popup of the story's up";
    EXPECT_EQ(TextAt("BadgePopup/Title"), "Silver");
}

TEST_F(StoryMilestonesTest, TheCertificateIsLockedForAGuestAndOfferedToAPlayer) {
    milestones->RequestCertificate();
    EXPECT_TRUE(Showing("GameLockedWarningPopup"));
    EXPECT_FALSE(Showing("EmailCertificateChickenbox"));
    // The warning is taken down first, so the check below can tell that the second request did not
    // raise it again.
    manager->HideLockedWarningPrompt();

    SignedInAs("Ada", "Lovelace");
    milestones->RequestCertificate();
    EXPECT_FALSE(Showing("GameLockedWarningPopup"));
    EXPECT_TRUE(Showing("EmailCertificateChickenbox"));
}

TEST_F(StoryMilestonesTest, ASecondSocialNetworkControllerDestroysItself) {
    SocialNetworkController* first = SocialNetworkController::instance.get();
    ASSERT_NE(first, nullptr) << "the overlay carries one";
    host::SceneObject* copy = host::SceneObject::Create("SocialNetworkCopy");
    copy->AddComponent<SocialNetworkController>();
    Step();
    // The whole duplicate object has to go, not just its component, and the instance pointer must
    // still name the first one.
    EXPECT_EQ(engine.FindObject("SocialNetworkCopy"), nullptr);
    EXPECT_EQ(SocialNetworkController::instance.get(), first);
    EXPECT_NE(engine.FindObject("QuorbitOverlay/SocialNetwork"), nullptr);
}

}  // namespace
