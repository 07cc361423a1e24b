/*
 * Asks the script for the device's position and passes the coordinates it reports to the
 * postal-code lookup, if there is one.
 */
#include "web/page_location.h"

#include <emscripten/emscripten.h>

#include "platform/net/get_zip_code.h"

extern "C" void orrin_location_ask();

namespace orrin::web {

void PageLocation::Ask() { orrin_location_ask(); }

}  // namespace orrin::web

extern "C" EMSCRIPTEN_KEEPALIVE void orrin_location_found(double lat, double lon) {
    if (auto& lookup = Corvane::Net::GetZipCode::instance)
        lookup->GetAddress(static_cast<float>(lat), static_cast<float>(lon));
}
