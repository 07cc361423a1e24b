/*
 * Drives the story's milestone calls and checks what they leave behind: stored badge marks and the
 * popups that show. The outcome turns on whether SignedInAs ran first. A guest's badge goes under
 * the plain tag and opens a popup at once, while a signed-in player's badge goes under a prefixed
 * key and shows nothing yet. The last test checks that the shared social network controller stays
 * the first one made.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/engine.h"
#include "host/settings.h"
#include "platform/ui/overlay_fixture.h"
#include "platform/ui/social_network_controller.h"
#include "platform/ui/story_milestones.h"

using Corvane::Quorbit::SocialNetworkController;
using Corvane::Quorbit::StoryMilestones;

namespace {

// The story's milestones reaching the shipped overlay.
class StoryMilestonesTest : public overlaytest::OverlayTest {
  protected:
    StoryMilestonesTest() {
        Open();
        milestones = host::SceneObject::Create("StoryMilestones")->AddComponent<StoryMilestones>();
    }

    StoryMilestones* milestones = nullptr;
};

TEST_F(StoryMilestonesTest, AGuestsBronzeBadgeShowsAtOnceAndLeadsToTheInvitation) {
    milestones->GiveBronzeBadge();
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
    // The lambdas capture by reference and run within this test, so they use the fixture's own
    // milestones component.
    const BadgeCase cases[] = {{[&] { milestones->GiveBronzeBadge(); }, "bronzeBadge"},
                               {[&] { milestones->GiveSilverBadge(); }, "silverBadge"},
                               {[&] { milestones->GiveGoldBadge(); }, "goldBadge"}};
    SignedInAs("Ada", "Lovelace");
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.tag);
        c.give();
        // The key is the prefix directly followed by the tag, so the bronze case reads
        // "L-42bronzeBadge".
        EXPECT_EQ(host::Settings::GetInt(std::string("L-42") + c.tag), 1);
        EXPECT_EQ(host::Settings::GetInt(c.tag), 0) << "not the guest's key";
        EXPECT_FALSE(Showing("BadgePopup")) << "the platform's badges come with the next sign-in";
    }
}

TEST_F(StoryMilestonesTest, TheCertificateIsLockedForAGuestAndOfferedToAPlayer) {
    milestones->RequestCertificate();
    EXPECT_TRUE(Showing("GameLockedWarningPopup"));
    EXPECT_FALSE(Showing("EmailCertificateChickenbox"));
    // The guest's warning has to be closed here, or the check for its absence after signing in
    // would fail.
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
    // The copy is looked up by name after a frame, because its pointer may no longer be used once
    // it has destroyed itself.
    Step();
    EXPECT_EQ(engine.FindObject("SocialNetworkCopy"), nullptr);
    EXPECT_EQ(SocialNetworkController::instance.get(), first);
    EXPECT_NE(engine.FindObject("QuorbitOverlay/SocialNetwork"), nullptr);
}

}  // namespace
