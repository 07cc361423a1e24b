#include "rooms/player_object.h"

namespace {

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
