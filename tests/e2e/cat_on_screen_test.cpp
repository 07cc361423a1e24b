#include <gtest/gtest.h>

#include "e2e/game_fixture.h"
#include "rooms/cat.h"

// The cat that follows Orrin stands wholly on the screen, clear of the door, when he comes into a
// room by a door at the screen's edge.
namespace e2etest {
namespace {

class CatOnScreenTest : public GameTest {};

TEST_F(CatOnScreenTest, EnteringTheKitchenAndTheLivingRoomTheCatStandsOnTheScreen) {
    if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
    StartGame();
    const headless::Walkthrough walkthrough = Walkthrough();
    size_t done = 0;
    for (const char* room : {"Kitchen", "LivingRoom"}) {
        SCOPED_TRACE(room);
        const size_t entered = Find(walkthrough, headless::WalkStep::Kind::ExpectScene, room, done);
        ASSERT_LT(entered, walkthrough.steps.size());
        Play(walkthrough, done, entered + 1);
        done = entered + 1;
        player().Wait(1);
        const Cat* cat = game().engine().FindComponent<Cat>();
        ASSERT_NE(cat, nullptr);
        ASSERT_TRUE(cat->followingPlayer);
        const float x = cat->transform().position().x;
        // Clear of the doors at the screen's edges.
        EXPECT_GE(x, 150);
        EXPECT_LE(x, 1130);
    }
}

}  // namespace
}  // namespace e2etest
