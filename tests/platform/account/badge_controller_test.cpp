/*
 * Covers the queue of badges waiting to be shown, from adding one to confirming that it was
 * viewed. A badge whose picture is a resource path joins the queue at once, while one whose
 * picture is a web address joins when its download ends, whether or not that succeeded. Tests
 * therefore check the first kind right after Add and step frames for the second. The controller is
 * reached through a static instance that adding a badge brings into being.
 */
#include <gtest/gtest.h>

#include "host/registry.h"
#include "platform/account/badge_controller.h"
#include "platform/account/register_account.h"
#include "platform/support/platform_fixture.h"

using Corvane::Quorbit::Badge;
using Corvane::Quorbit::BadgeController;

namespace {

class BadgeControllerTest : public platformtest::PlatformTest {
  protected:
    // Reads the queue in order. It dereferences the instance without a check, so call it only once
    // a badge has been added.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& badge : BadgeController::instance->currentBadgesQueue)
            titles.push_back(badge->title);
        return titles;
    }
    static void Add(const std::string& title, const std::string& image) {
        // The argument order is title, description, their `_sp` counterparts, then the picture.
        BadgeController::AddNewBadge(title, "desc", title + "_sp", "desc_sp", image);
    }
};

TEST_F(BadgeControllerTest, AResourcePathBadgeIsQueuedInTheSameFrame) {
    Add("Local", "Images/UI/none-such");
    ASSERT_TRUE(BadgeController::instance);
    EXPECT_EQ(BadgeController::instance->gameObject()->name(), "BadgeControllerGhost");
    // Registration makes the account types findable by name in the registry, which the lookup
    // below relies on.
    Corvane::Quorbit::RegisterAccountTypes(host::Registry::Instance());
    EXPECT_EQ(BadgeController::instance->TypeName(), "BadgeController");
    EXPECT_TRUE(host::Registry::Instance().Find("GetZipCode"));
    EXPECT_TRUE(BadgeController::instance->gameObject()->survivesSceneChanges());
    EXPECT_EQ(Titles(), std::vector<std::string>{"Local"});
    EXPECT_FALSE(BadgeController::loadingBadges);
    // A path that resolves to nothing is one logged line and a badge without a picture.
    EXPECT_FALSE(BadgeController::instance->currentBadgesQueue[0]->image);
    EXPECT_TRUE(LogHas("Picture not found: Images/UI/none-such"));
    EXPECT_TRUE(LogHas("Loaded new badge: Local"));
}

TEST_F(BadgeControllerTest, DownloadsAreQueuedInTheOrderTheyFinish) {
    // Holds back the first request so that it finishes last; the queue then reads Fast, Slow
    // although Slow was added first.
    Delay("/static/badge-bronze.svg", 400);
    Add("Slow", root + "/static/badge-bronze.svg");
    Add("Fast", root + "/static/badge-silver.svg");
    EXPECT_TRUE(BadgeController::loadingBadges);
    ASSERT_TRUE(StepUntil([] { return BadgeController::instance->currentBadgesQueue.size() == 1; }));
    EXPECT_TRUE(BadgeController::loadingBadges) << "the slow picture is still on its way";
    ASSERT_TRUE(StepUntil([] { return BadgeController::instance->currentBadgesQueue.size() == 2; }));
    // The flag drops only when no download is left, not when the first one ends.
    EXPECT_FALSE(BadgeController::loadingBadges);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Fast", "Slow"}));
    for (const auto& badge : BadgeController::instance->currentBadgesQueue) EXPECT_TRUE(badge->image);
}

TEST_F(BadgeControllerTest, AFailedDownloadIsLoggedAndQueuedWithoutAPicture) {
    // "http" anywhere makes it a web address, even inside a path.
    Add("Broken", root + "/static/no-such-http-badge.svg");
    // Waiting for a non-empty queue works for a failure too, because the badge is queued without
    // its picture.
    ASSERT_TRUE(StepUntil([] { return !BadgeController::instance->currentBadgesQueue.empty(); }));
    EXPECT_FALSE(BadgeController::instance->currentBadgesQueue[0]->image);
    EXPECT_TRUE(LogHas("Problem downloading badge image: "));
    Add("Path", "Images/http-named");
    EXPECT_EQ(Titles().size(), 1u);  // fetched, so not in this frame
}

TEST_F(BadgeControllerTest, ABadgeLeavesTheQueueOnlyWhenConfirmed) {
    // An empty queue gives a null badge and a log line.
    EXPECT_FALSE(BadgeController::GetLatestBadge());
    EXPECT_TRUE(LogHas("Found no badges: "));
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges());
    Add("One", "Images/a");
    Add("Two", "Images/b");
    std::shared_ptr<Badge> first = BadgeController::GetLatestBadge();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "One");
    // Asking again returns the same object, the oldest in the queue: looking at a badge does not
    // take it out.
    EXPECT_EQ(BadgeController::GetLatestBadge(), first);
    EXPECT_TRUE(LogHas("Found a badge: One"));
    BadgeController::ConfirmedViewedBadge(std::make_shared<Badge>("One", "", "", "", host::Texture()));
    EXPECT_EQ(Titles().size(), 2u);  // another badge of the same text is not the one shown
    BadgeController::ConfirmedViewedBadge(first);
    EXPECT_TRUE(LogHas("Confirmed: Corvane.Quorbit.Badge"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Two"});
    EXPECT_TRUE(BadgeController::CheckForQueuedBadges());
}

}  // namespace
