/*
 * Rebuilds from each room's JSON where pictures land and which covers which, without running the
 * game. EachObject walks the object tree and sums positions into Placed values; Find and Sprites
 * look things up through it, and CatAt, PlayerAt and Beside put the cat or Orrin where a test
 * wants them. The tests then compare the resulting boxes and the DrawnOver order. Nothing is
 * cached: a lookup walks the whole scene again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e/content_layout.h"

// What the shipped rooms place where, read from their scene files: the cat on screen beside Orrin,
// and what is drawn over what. World units are the pixels of the screen, y up from its bottom. The
// draw rule is the window's: a higher sorting order over a lower; within one, the nearer (smaller z).
namespace e2etest {
namespace {

constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;
// Orrin's sorting order when his picture has no MeshRenderer to read it from.
constexpr int kPeopleOrder = 5;

// An object's slash-separated path from its root and its position in the world, already summed
// over its parents.
struct Placed {
    std::string path;
    float x = 0, y = 0, z = 0;
};

// Adds the node's local position to its parent's, taking a missing position as zero. Scale and
// rotation of the parents are not applied, so a scaled or turned parent would put the result off.
// A root has an empty parent path and gets no leading slash: "Player", then "Player/Right".
Placed Below(const Placed& parent, const host::Json& node) {
    const host::Json position = node.value("position", host::Json::array({0, 0, 0}));
    return {parent.path.empty() ? node.value("name", "") : parent.path + "/" + node.value("name", ""),
            parent.x + position[0].get<float>(), parent.y + position[1].get<float>(),
            parent.z + position[2].get<float>()};
}

// Calls `visit(node, placed)` for every object of the scene, parents first.
void EachObject(const host::Json& scene, const std::function<void(const host::Json&, const Placed&)>& visit) {
    // A std::function rather than a plain lambda because it calls itself by name.
    std::function<void(const host::Json&, const Placed&)> walk = [&](const host::Json& node,
                                                                     const Placed& parent) {
        const Placed placed = Below(parent, node);
        visit(node, placed);
        for (const auto& child : ListOf(node, "children")) walk(child, placed);
    };
    for (const auto& root : scene["objects"]) walk(root, Placed{});
}

// Gives nullopt when no object has the path. The walk does not stop at a match, so among objects
// sharing a path the last one visited wins, while SpriteAt takes the first.
std::optional<Placed> Find(const host::Json& scene, const std::string& path) {
    std::optional<Placed> found;
    EachObject(scene, [&](const host::Json&, const Placed& placed) {
        if (placed.path == path) found = placed;
    });
    return found;
}

// A picture of the world where it is drawn, and how it sorts.
struct Drawn {
    std::string path;
    Box box;
    int order = 0;
    float z = 0;

    // Order 5 covers order 3 whatever their z; at equal order, z 1 covers z 2. With both equal
    // neither is drawn over the other, so a tie fails an expectation made in either direction.
    bool DrawnOver(const Drawn& other) const {
        return order != other.order ? order > other.order : z < other.z;
    }
};

// Lists the scene's SpriteRenderers in walk order, each box centred on the object and as large as
// the picture file itself, with the object's scale left out. No active flag is read, so pictures
// of alternative states are all listed together. A missing sortingOrder counts as 0.
std::vector<Drawn> Sprites(const host::Json& scene) {
    std::vector<Drawn> sprites;
    EachObject(scene, [&](const host::Json& node, const Placed& at) {
        const host::Json* sprite = ComponentOf(node, "SpriteRenderer");
        if (!sprite) return;
        const auto& fields = (*sprite)["fields"];
        const host::PictureSize size = PictureSizeOf(fields.value("sprite", ""));
        sprites.push_back(
            {at.path,
             Box::Around(at.x, at.y, static_cast<float>(size.width), static_cast<float>(size.height)),
             fields.value("sortingOrder", 0), at.z});
    });
    return sprites;
}

Drawn SpriteAt(const host::Json& scene, const std::string& path) {
    for (const Drawn& sprite : Sprites(scene))
        if (sprite.path == path) return sprite;
    // The failure is recorded but does not stop the test; the caller goes on with a default Drawn.
    ADD_FAILURE() << "no picture " << path;
    return {};
}

// The cat's picture as it is drawn with the cat's object moved to `where`.
Drawn CatAt(const host::Json& scene, const Placed& where) {
    Drawn cat = SpriteAt(scene, "Cat/Sprite");
    const std::optional<Placed> object = Find(scene, "Cat");
    if (!object) return cat;
    const float width = cat.box.right - cat.box.left, height = cat.box.top - cat.box.bottom;
    cat.box = Box::Around(where.x, where.y, width, height);
    // Moves by the difference so that the sprite keeps its own depth offset from the cat: with the
    // cat at z 2, its sprite at 1.5 and a target at z 4, the sprite ends at 3.5.
    cat.z += where.z - object->z;
    return cat;
}

// Orrin's picture (facing right; the left one is its mirror) standing at `x`.
Drawn PlayerAt(const host::Json& scene, float x) {
    const std::optional<Placed> player = Find(scene, "Player");
    Drawn drawn{"Player/Right", {}, kPeopleOrder, 0};
    EachObject(scene, [&](const host::Json& node, const Placed& at) {
        if (at.path != "Player/Right") return;
        // For this mesh the scale serves as the size in pixels. The fallback of zero width and
        // height leaves an empty box.
        const host::Json scale = node.value("scale", host::Json::array({0, 0, 1}));
        drawn.box = Box::Around(x, player ? player->y : 0, scale[0], scale[1]);
        drawn.z = at.z;
        if (const host::Json* mesh = ComponentOf(node, "MeshRenderer"))
            drawn.order = (*mesh)["fields"].value("sortingOrder", 0);
    });
    return drawn;
}

const char* const kRooms[] = {"Bedroom", "Kitchen", "LivingRoom"};

// Where the cat stands on Orrin's `side` ("East", "North", "South", "West") with him at `x`.
Placed Beside(const host::Json& scene, const std::string& side, float x) {
    const std::optional<Placed> player = Find(scene, "Player");
    const std::optional<Placed> marker = Find(scene, "Player/" + side);
    if (!player || !marker) return {};
    // Only x follows Orrin; y and z come from the marker as placed in the scene. With the player
    // at 300, the West marker at 220 and x 560, the cat stands at 480.
    return {side, x + marker->x - player->x, marker->y, marker->z};
}

TEST(RoomLayout, TheCatIsWhollyOnScreenAtItsPlaceAndBesideOrrinWhereverHeComesIn) {
    // The edges are given as left, bottom, right, top.
    const Box screen{0, 0, kScreenWidth, kScreenHeight};
    for (const char* room : kRooms) {
        SCOPED_TRACE(room);
        const host::Json scene = ReadJson(std::string("scenes/") + room + ".json");
        const std::optional<Placed> cat = Find(scene, "Cat");
        ASSERT_TRUE(cat);
        EXPECT_TRUE(CatAt(scene, *cat).box.Inside(screen)) << CatAt(scene, *cat).box;
        int starts = 0;
        EachObject(scene, [&](const host::Json& node, const Placed& at) {
            if (!ComponentOf(node, "RoomStartPoint")) return;
            ++starts;
            // Entering a room, the cat joins Orrin on his west side.
            const Box box = CatAt(scene, Beside(scene, "West", at.x)).box;
            EXPECT_TRUE(box.Inside(screen)) << at.path << ": " << box;
        });
        // Without this count a room with no start points would pass, since the check above would
        // never run.
        EXPECT_EQ(starts, 3);
    }
}

TEST(RoomLayout, NoSmallThingStandsUpBehindOrrinsHeadWhereHeStandsToUseSomething) {
    for (const char* room : kRooms) {
        const host::Json scene = ReadJson(std::string("scenes/") + room + ".json");
        const std::vector<Drawn> sprites = Sprites(scene);
        EachObject(scene, [&](const host::Json& node, const Placed& at) {
            const host::Json* point = ComponentOf(node, "PointOfInterest");
            const std::optional<Placed> spot = Find(scene, at.path + "/Spot");
            // Leaves the callback for this object only; the walk goes on. Points without a Spot
            // child have no standing place to check.
            if (!point || !spot) return;
            const Drawn player = PlayerAt(scene, spot->x);
            // For a picture 120 wide and 300 tall with its top at 400, and a spot at x 500, the
            // head below spans x 460 to 540 and y 300 to 400.
            const float width = player.box.right - player.box.left;
            // His head: the top third of his picture, its middle two thirds across.
            const Box head{spot->x - width / 3, player.box.top - (player.box.top - player.box.bottom) / 3,
                           spot->x + width / 3, player.box.top};
            for (const Drawn& sprite : sprites) {
                // Small means narrower than the whole of Orrin and shorter than his head; in the
                // example above, under 120 wide and under 100 tall.
                const bool small = sprite.box.right - sprite.box.left < width &&
                                   sprite.box.top - sprite.box.bottom < head.top - head.bottom;
                // Sprites at order 0 or lower are left out, which includes those whose scene entry
                // gives no order.
                const bool behind = player.DrawnOver(sprite) && sprite.order > 0;
                // The sprite must cross the line of the head's top: with that at 400, one from 380
                // to 450 counts, while one starting at 400 or ending there does not.
                const bool upFromHisHead = sprite.box.top > head.top && sprite.box.bottom < head.top;
                if (small && behind && upFromHisHead && sprite.box.Overlaps(head))
                    ADD_FAILURE() << room << ": standing for " << at.path << ", " << sprite.path << " "
                                  << sprite.box << " stands up from his head " << head;
            }
        });
    }
}

TEST(RoomDrawOrder, TheCatIsDrawnBehindOrrinBesideHimAndWhereItNapsButInFrontOnHisSouthSide) {
    for (const char* room : kRooms) {
        SCOPED_TRACE(room);
        const host::Json scene = ReadJson(std::string("scenes/") + room + ".json");
        const std::optional<Placed> cat = Find(scene, "Cat");
        ASSERT_TRUE(cat);
        // DrawnOver looks at order and z alone, so the x chosen here does not affect the results
        // below.
        const Drawn player = PlayerAt(scene, cat->x);
        EXPECT_TRUE(player.DrawnOver(CatAt(scene, *cat))) << "at its place";
        for (const char* side : {"East", "North", "West"})
            EXPECT_TRUE(player.DrawnOver(CatAt(scene, Beside(scene, side, cat->x)))) << side;
        EXPECT_TRUE(CatAt(scene, Beside(scene, "South", cat->x)).DrawnOver(player));
    }
}

TEST(RoomDrawOrder, TheCatNapsBehindTheSofaAndSitsOnItAtTheEndAndOrrinIsInFrontOfBoth) {
    const host::Json scene = ReadJson("scenes/LivingRoom.json");
    const std::optional<Placed> nap = Find(scene, "catHidePos");
    const std::optional<Placed> end = Find(scene, "catEpiloguePos");
    ASSERT_TRUE(nap && end);
    const Drawn napping = CatAt(scene, *nap), sitting = CatAt(scene, *end);
    const Drawn player = PlayerAt(scene, 560);
    const Drawn remote = SpriteAt(scene, "Remote/Default");
    // Both states of the sofa are checked, so the order has to hold whichever is showing.
    for (const char* state : {"Sofa/Plain", "Sofa/Found"}) {
        SCOPED_TRACE(state);
        const Drawn sofa = SpriteAt(scene, state);
        // Draw order means something only where the pictures meet, hence the overlap checks next
        // to the order checks.
        EXPECT_TRUE(sofa.box.Overlaps(napping.box)) << "the cat is not behind the sofa but beside it";
        EXPECT_TRUE(sofa.DrawnOver(napping));
        EXPECT_TRUE(sofa.box.Overlaps(sitting.box));
        EXPECT_TRUE(sitting.DrawnOver(sofa));
        EXPECT_TRUE(remote.DrawnOver(sofa));
        EXPECT_TRUE(player.DrawnOver(sofa));
    }
    EXPECT_TRUE(player.DrawnOver(sitting));
    EXPECT_TRUE(player.DrawnOver(remote));
    // Peeking over the back, where a tap finds it.
    EXPECT_GT(napping.box.top, SpriteAt(scene, "Sofa/Plain").box.top);
}

TEST(RoomLayout, EveryRoomsDoorsLookDifferent) {
    for (const char* room : kRooms) {
        SCOPED_TRACE(room);
        const host::Json scene = ReadJson(std::string("scenes/") + room + ".json");
        std::vector<std::string> pictures;
        EachObject(scene, [&](const host::Json& node, const Placed& at) {
            if (!ComponentOf(node, "Door")) return;
            const host::Json* picture = ChildOf(node, "Picture");
            // Inside the callback a failed ASSERT ends this visit only; the other doors are still
            // collected.
            ASSERT_TRUE(picture) << at.path;
            const std::string sprite = (*ComponentOf(*picture, "SpriteRenderer"))["fields"]["sprite"];
            // Compares the contents of the files, not their names, so a copy saved under another
            // name still counts as the same look.
            pictures.push_back(host::Files::ReadAll(ContentPath(sprite + ".svg")).value_or(""));
        });
        // With fewer than two doors the pair loop would compare nothing and pass.
        ASSERT_GE(pictures.size(), 2u);
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    }
}

}  // namespace
}  // namespace e2etest
