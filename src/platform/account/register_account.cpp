/*
 * Registers the net layer's types and BadgeController, which has no named operations, through a
 * single call.
 */
#include "platform/account/register_account.h"

#include "host/registry.h"
#include "platform/account/badge_controller.h"
#include "platform/net/register_net.h"

namespace Corvane::Quorbit {

void RegisterAccountTypes(host::Registry& registry) {
    Net::RegisterNetTypes(registry);
    registry.Component<BadgeController>("BadgeController");
}

}  // namespace Corvane::Quorbit
