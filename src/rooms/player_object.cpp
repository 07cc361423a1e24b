/*
 * Places the player by setting his position and switching two pictures, whose active state is the
 * only record here of which way he faces.
 */
#include "rooms/player_object.h"

#include "host/engine.h"
#include "host/log.h"

namespace {

const char* const kNoMarker = "Player has no marker named ";

void Show(const host::Ref<host::SceneObject>& picture, bool visible) {
    if (picture) picture->SetActive(visible);
}

}  // namespace

void PlayerObject::MoveToLocation(host::Vector3 position, const std::string& facing) {
    if (!canMove) return;
    transform().SetPosition(position);
    Show(facingRight, facing == kFacingRight);
    Show(facingLeft, facing == kFacingLeft);
}

void PlayerObject::MoveToMarker(const std::string& marker) {
    const host::SceneObject* place = host::Engine::Current().FindObject(marker);
    if (!place) {
        host::Log::Warning(kNoMarker + marker);
        return;
    }
    // Facing is read back from the pictures, so a player showing neither passes "" and still shows
    // neither after the move. MoveToLocation applies canMove.
    MoveToLocation(place->transform().position(), Facing());
}

std::string PlayerObject::Facing() const {
    if (facingRight && facingRight->activeSelf()) return kFacingRight;
    if (facingLeft && facingLeft->activeSelf()) return kFacingLeft;
    return "";
}
