/*
 * Checks where the player and the cat stand, and which picture or mirroring they show, in rooms
 * loaded from generated scene files. The movement tests load a room, move the player or send the
 * cat a place name through the registry, and then compare positions with the marker objects of the
 * same scene. The tap tests read the channel journal instead; it is static and shared, so they
 * empty it once the room is entered. Two case tables drive the parameterised tests, one for the
 * player's facing and one for the cat's places.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/registry.h"
#include "rooms/cat.h"
#include "rooms/player_object.h"
#include "rooms/room_controller.h"
#include "rooms/room_world.h"
#include "story/game_events.h"

namespace {

using roomtest::RoomWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlayerCatTest : public RoomWorld {
  protected:
    // The enter trigger comes four frames after the room's first and uncovering takes six, so when
    // Enter returns the trigger is already journalled and the clear removes it. Clearing earlier
    // would leave it among the raises a test compares.
    void EnterQuietly(const std::string& room) {
        Enter(room);
        roomtest::ChannelLog::Raises().clear();
    }
    Cat* TheCat() const { return Find<Cat>("Cat"); }
    // Mirroring is read from the child sprite's x scale: 2 as authored, -2 when mirrored.
    host::Vector3 Scale() const { return engine.FindObject("Cat/Sprite")->transform().localScale; }
    // As scenes do it: through the registry's operation.
    void MoveCat(const std::string& location) {
        host::SendMessage(*engine.FindObject("Cat"), "MoveTo", location);
    }
};

struct FacingCase {
    const char* facing;
    bool right;
    bool left;
};

class PlayerFacingTest : public PlayerCatTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(PlayerFacingTest, ShowsThePictureOfItsFacing) {
    Load("Bedroom");
    auto* player = Find<PlayerObject>("Player");
    // There is no frame between the call and the checks, so both the position and the picture must
    // change within MoveToLocation itself.
    player->MoveToLocation({10, 20, 0}, GetParam().facing);
    EXPECT_EQ(Position("Player"), (host::Vector3{10, 20, 0}));
    EXPECT_EQ(Active("Player/Right"), GetParam().right);
    EXPECT_EQ(Active("Player/Left"), GetParam().left);
}

// The facing must match exactly: "Left" with a capital and the empty string still move the player
// but show neither picture.
INSTANTIATE_TEST_SUITE_P(Facings, PlayerFacingTest,
                         ::testing::Values(FacingCase{"right", true, false}, FacingCase{"left", false, true},
                                           FacingCase{"Left", false, false}, FacingCase{"", false, false}));

TEST_F(PlayerCatTest, APlayerThatCannotMoveStaysAndKeepsItsPicture) {
    Load("Bedroom");
    auto* player = Find<PlayerObject>("Player");
    const host::Vector3 start = Position("Player");
    player->canMove = false;
    player->MoveToLocation({10, 20, 0}, "left");
    // A refused move must leave both parts alone. The request was for "left", so a version that
    // blocked only the position would still fail on the picture below.
    EXPECT_EQ(Position("Player"), start);
    EXPECT_TRUE(Active("Player/Right"));
}

// The story steps the player back from a thing he has changed, through a channel: he keeps facing it.
TEST_F(PlayerCatTest, MovingToAMarkerKeepsTheFacingAndAnUnknownMarkerLeavesHimThere) {
    Enter("LivingRoom");
    auto* player = Find<PlayerObject>("Player");
    // He is turned left first, so that a marker move that reset him to the right-hand picture
    // would be noticed.
    player->MoveToLocation({10, 20, 0}, "left");
    host::SendMessage(*engine.FindObject("Player"), "MoveToMarker", std::string("catHidePos"));
    EXPECT_EQ(Position("Player"), (host::Vector3{950, 600, 0}));
    EXPECT_FALSE(Active("Player/Right"));
    EXPECT_TRUE(Active("Player/Left"));

    host::SendMessage(*engine.FindObject("Player"), "MoveToMarker", std::string("nowhere"));
    EXPECT_EQ(Position("Player"), (host::Vector3{950, 600, 0}));
    EXPECT_TRUE(Active("Player/Left"));
    EXPECT_THAT(log.Texts(host::LogLevel::Warning), ElementsAre("Player has no marker named nowhere"));
}

struct CatCase {
    const char* name;
    const char* room;
    bool attached;  // AttatchToPlayer first: the cat then stands mirrored at the west marker
    const char* location;
    const char* standsAt;  // the marker it ends at
    bool mirrored;
    // The expected flag after the move: a place at the player's side keeps the cat following,
    // while reaching one of the room's own markers ends it.
    bool following;
    // Where the player stands; near the screen's edge, by a door, the cat takes his other side.
    float playerX = 640;
};

class CatMoveTest : public PlayerCatTest, public ::testing::WithParamInterface<CatCase> {};

TEST_P(CatMoveTest, MovesToTheNamedPlaceWhenItsConditionHolds) {
    const CatCase& c = GetParam();
    Enter(c.room);
    Cat* cat = TheCat();
    // The player is placed before the cat attaches, so the attach and the move both see the x
    // under test.
    engine.FindObject("Player")->transform().SetPosition({c.playerX, 100, 0});
    if (c.attached) host::SendMessage(*engine.FindObject("Cat"), "AttatchToPlayer");

    MoveCat(c.location);
    EXPECT_EQ(Position("Cat"), Position(c.standsAt));
    EXPECT_EQ(Scale(), (host::Vector3{c.mirrored ? -2.0f : 2.0f, 2, 1}));
    EXPECT_EQ(cat->followingPlayer, c.following);
}

// With the player at x 100, "PlayerWest" ends at Player/East unmirrored; at 1180, "PlayerEast"
// ends at Player/West mirrored. A place the room lacks, such as "Sofa", leaves the cat where
// attaching put it. The names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Places, CatMoveTest,
    ::testing::Values(
        CatCase{"NotFollowingIgnoresThePlayersSides", "Bedroom", false, "PlayerNorth", "Cat", false, false},
        CatCase{"East", "Bedroom", true, "PlayerEast", "Player/East", false, true},
        CatCase{"North", "Bedroom", true, "PlayerNorth", "Player/North", false, true},
        CatCase{"South", "Bedroom", true, "PlayerSouth", "Player/South", true, true},
        CatCase{"West", "Bedroom", true, "PlayerWest", "Player/West", true, true},
        CatCase{"NoBowlInTheRoom", "Bedroom", true, "CatBowl", "Player/West", true, true},
        CatCase{"Bowl", "Kitchen", true, "CatBowl", "catEatPos", false, false},
        CatCase{"Hide", "LivingRoom", true, "catHidePos", "catHidePos", true, false},
        CatCase{"Epilogue", "LivingRoom", true, "catEpiloguePos", "catEpiloguePos", true, false},
        CatCase{"UnknownPlace", "Bedroom", true, "Sofa", "Player/West", true, true},
        CatCase{"WestByTheLeftDoor", "Bedroom", true, "PlayerWest", "Player/East", false, true, 100},
        CatCase{"EastByTheRightDoor", "Bedroom", true, "PlayerEast", "Player/West", true, true, 1180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerCatTest, TheCatStaysPutWhenThePlayerMovesOnAndDetachingKeepsItThere) {
    EnterQuietly("Bedroom");
    TheCat()->AttatchToPlayer();
    // Kept as a value, because the side markers travel with the player and could not show later
    // that the cat stayed behind.
    const host::Vector3 beside = Position("Cat");
    Tap("Lamp");
    EXPECT_EQ(Position("Player"), Position("LampSpot"));
    EXPECT_EQ(Position("Cat"), beside);

    TheCat()->DetatchFromPlayer();
    EXPECT_FALSE(TheCat()->followingPlayer);
    EXPECT_EQ(Position("Cat"), beside);
    // The player's sides count only while the cat follows, so after detaching this request changes
    // nothing.
    MoveCat("PlayerEast");
    EXPECT_EQ(Position("Cat"), beside);
}

TEST_F(PlayerCatTest, TappingTheCatSendsItsTriggerWhichTheCatchAllAnswers) {
    EnterQuietly("Bedroom");
    Tap("Cat");
    EXPECT_THAT(roomtest::ChannelLog::Raises(),
                ElementsAre("trigger interactWith_cat", "dialogue Lamp|idle"));
}

TEST_F(PlayerCatTest, OnlyTheClickBlockerKeepsATapFromTheCat) {
    EnterQuietly("Bedroom");
    // Taps come before the frame's updates, so the flag still holds when this one arrives.
    Find<RoomController>("Room")->canInteractWithRoom = false;
    Tap("Cat");
    EXPECT_THAT(RaisesOf("trigger"), ElementsAre("interactWith_cat"));

    // The first tap's trigger is dropped here, otherwise the empty check at the end would find it.
    roomtest::ChannelLog::Raises().clear();
    Asset<BasicGameEvent>("PreventInteraction")->Raise();
    // Taps are handled before a frame's updates, so the raised event gets a frame of its own
    // before the next tap.
    Step();
    Tap("Cat");
    EXPECT_THAT(RaisesOf("trigger"), IsEmpty());
}

}  // namespace
