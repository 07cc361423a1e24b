#include "rooms/cat.h"

#include <array>

#include "host/engine.h"
#include "host/log.h"
#include "rooms/interactable_object.h"

namespace {

const char* const kCatID = "cat";
const char* const kNoMarker = "Cat has no marker beside the player for ";
// The named places double as the names of their marker objects, all but the bowl.
const char* const kCatBowl = "CatBowl";
const char* const kEatPos = "catEatPos";
const char* const kHidePos = "catHidePos";
const char* const kEpiloguePos = "catEpiloguePos";
constexpr const char* kPlayerWest = "PlayerWest";
// The rooms are drawn on a screen this many world units wide, with their doors within kDoorZone
// of either edge: a cat there would stand half off the screen, in front of the door.
constexpr float kScreenWidth = 1280;
constexpr float kDoorZone = 150;

// One row per side of the player. "PlayerSouth", for example, uses npcPositions[2] and turns a
// picture scale of (1, 1, 1) into (-1, 1, 1).
struct Side {
    const char* location;
    size_t marker;  // index into the player's npcPositions
    bool mirrored;
};

// The cat's picture faces the player from whichever side it stands on.
constexpr std::array<Side, 4> kSides = {{
    {"PlayerEast", 0, false},
    {"PlayerNorth", 1, false},
    {"PlayerSouth", 2, true},
    {kPlayerWest, 3, true},
}};

host::Ref<host::SceneObject> FindMarker(const char* name) { return host::Engine::Current().FindObject(name); }

bool OffScreen(const host::SceneObject& marker) {
    const float x = marker.transform().position().x;
    return x < kDoorZone || x > kScreenWidth - kDoorZone;
}

host::Vector3 Mirrored(host::Vector3 scale) {
    scale.x = -scale.x;
    return scale;
}

}  // namespace

void Cat::Awake() { originalScale = PictureScale(); }

void Cat::Start() {
    player = host::FindObjectOfType<PlayerObject>();
    eatingPosition = FindMarker(kEatPos);
    hidePosition = FindMarker(kHidePos);
    epiloguePos = FindMarker(kEpiloguePos);
    originalScale = PictureScale();
}

void Cat::OnTapRelease() {
    // Sends "interactWith_cat", the same form as for a room object.
    if (interactEvent) interactEvent->Raise(std::string(kInteractWithPrefix) + kCatID);
}

void Cat::MoveTo(const std::string& location) {
    for (const Side& side : kSides) {
        if (location != side.location) continue;
        // A side name ends the call here even when the cat is not following, so it is then ignored
        // and never tried as a fixed place.
        if (followingPlayer) StandBesidePlayer(side.marker, side.mirrored, location);
        return;
    }
    const bool toBowl = location == kCatBowl;
    host::Ref<host::SceneObject> place = toBowl                     ? eatingPosition
                                         : location == kHidePos     ? hidePosition
                                         : location == kEpiloguePos ? epiloguePos
                                                                    : nullptr;
    // An unknown name or a marker the scene lacks leaves position, picture and followingPlayer as
    // they were.
    if (!place) return;
    PlaceAt(*place);
    // Only the bowl undoes a flip; the other two places keep the current facing.
    if (toBowl) SetPictureScale(originalScale);
    followingPlayer = false;
}

void Cat::AttatchToPlayer() {
    // Has to be set before MoveTo, which ignores player sides otherwise.
    followingPlayer = true;
    MoveTo(kPlayerWest);
}

void Cat::DetatchFromPlayer() { followingPlayer = false; }

void Cat::StandBesidePlayer(size_t marker, bool mirrored, const std::string& location) {
    if (!player || marker >= player->npcPositions.size() || !player->npcPositions[marker]) {
        host::Log::Warning(kNoMarker + location);
        return;
    }
    // Beside a door the side asked for can lie at the screen's edge: the cat takes the player's
    // other side (east for west, south for north), facing the other way.
    const size_t other = kSides.size() - 1 - marker;
    if (OffScreen(*player->npcPositions[marker]) && other < player->npcPositions.size() &&
        player->npcPositions[other]) {
        marker = other;
        mirrored = !mirrored;
    }
    SetPictureScale(mirrored ? Mirrored(originalScale) : originalScale);
    PlaceAt(*player->npcPositions[marker]);
}

void Cat::PlaceAt(const host::SceneObject& marker) { transform().SetPosition(marker.transform().position()); }

void Cat::SetPictureScale(host::Vector3 scale) {
    if (spriteTransform) spriteTransform->transform().localScale = scale;
}

// Without a picture it hands back originalScale, so Awake and Start then keep the field's value.
host::Vector3 Cat::PictureScale() const {
    return spriteTransform ? spriteTransform->transform().localScale : originalScale;
}
