#pragma once

#include <string>

#include "host/component.h"
#include "host/math.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "rooms/player_object.h"
#include "story/game_events.h"

// The companion the story moves around: beside the player, to its bowl, into hiding, or to its
// place in the epilogue. A tap on it is an interaction like any other; only a collider in front
// of it (the room's click blocker) keeps a tap from reaching it.
class Cat : public host::Component {
  public:
    bool followingPlayer = false;
    host::Ref<StringGameEvent> interactEvent;
    host::Ref<host::SceneObject> spriteTransform;
    host::Ref<PlayerObject> player;
    host::Ref<host::SceneObject> eatingPosition;
    host::Ref<host::SceneObject> hidePosition;
    host::Ref<host::SceneObject> epiloguePos;
    host::Vector3 originalScale = host::Vector3::one();

    template <class V>
    void Fields(V& v) {
        v("followingPlayer", followingPlayer);
        v("interactEvent", interactEvent);
        v("spriteTransform", spriteTransform);
    }

    void Awake() override;
    void Start() override;
    void OnTapRelease() override;

    // "PlayerEast", "PlayerNorth", "PlayerSouth", "PlayerWest" (while following the player),
    // "CatBowl", "catHidePos", "catEpiloguePos" (where the scene has them); anything else does
    // nothing.
    void MoveTo(const std::string& location);
    void AttatchToPlayer();
    void DetatchFromPlayer();

  private:
    void StandBesidePlayer(size_t marker, bool mirrored, const std::string& location);
    void PlaceAt(const host::SceneObject& marker);
    void SetPictureScale(host::Vector3 scale);
    host::Vector3 PictureScale() const;
};
