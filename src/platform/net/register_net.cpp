/*
 * Ties the geocoding component and the request pipeline's host to fixed type names in the given
 * registry.
 */
#include "platform/net/register_net.h"

#include "host/registry.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/get_zip_code.h"

namespace Corvane::Net {

void RegisterNetTypes(host::Registry& registry) {
    registry.Component<GetZipCode>("GetZipCode");
    registry.Component<AWSWrapper>("AWSWrapper");
}

}  // namespace Corvane::Net
