/*
 * Looks up the postal code for a pair of coordinates at a geocoding service. GetAddress turns the
 * coordinates into text and starts Lookup, which fills in the address template, waits for the
 * answer, reads it into plain structs and picks the code out. The result is left in
 * zipCodeFromLocationServices without any signal, so whoever needs it has to look there again
 * later.
 */
#include "platform/net/get_zip_code.h"

#include <memory>

#include "host/engine.h"
#include "host/log.h"
#include "host/net/web_request.h"
#include "host/number_text.h"

namespace Corvane::Net {

namespace {

void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
    // Replaces the first occurrence only; a template without the placeholder stays as it is.
    if (size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

std::vector<std::string> Texts(const host::Json& array) {
    std::vector<std::string> texts;
    if (array.is_array())
        for (const host::Json& item : array) texts.push_back(host::ValueAsText(item));
    return texts;
}

template <typename T, typename F>
std::vector<T> Each(const host::Json& array, F&& read) {
    std::vector<T> out;
    // Anything but an array, a missing member included, gives an empty list, so callers can loop
    // without checking.
    if (array.is_array())
        for (const host::Json& item : array) out.push_back(read(item));
    return out;
}

}  // namespace

GetZipCode::GoogleGeoCodeResponse GetZipCode::GoogleGeoCodeResponse::Read(const host::Json& node) {
    using host::Member, host::ValueAsText;
    GoogleGeoCodeResponse response;
    response.status = ValueAsText(Member(node, "status"));
    response.results = Each<GetZipCode::results>(Member(node, "results"), [](const host::Json& result) {
        const host::Json& geometry = Member(result, "geometry");
        const host::Json& location = Member(geometry, "location");
        // Filled by position: the values must stay in the order in which the header declares the
        // members, or texts land in the wrong fields.
        return GetZipCode::results{
            ValueAsText(Member(result, "formatted_address")),
            {ValueAsText(Member(geometry, "location_type")),
             {ValueAsText(Member(location, "lat")), ValueAsText(Member(location, "lng"))}},
            Texts(Member(result, "types")),
            Each<address_component>(Member(result, "address_components"), [](const host::Json& component) {
                return address_component{ValueAsText(Member(component, "long_name")),
                                         ValueAsText(Member(component, "short_name")),
                                         Texts(Member(component, "types"))};
            })};
    });
    return response;
}

void GetZipCode::Awake() {
    if (!instance)
        instance = this;
    else if (instance.get() != this)
        host::Destroy(gameObject());
}

void GetZipCode::Start() { zipCodeFromLocationServices = "-1"; }

void GetZipCode::GetAddress(float _lat, float _lon) {
    lat = host::ShortestText(_lat);
    longi = host::ShortestText(_lon);
    // The routine takes its own copies, so a second GetAddress does not disturb a lookup under
    // way. Both then run, and the last to finish with results sets the code.
    StartRoutine(Lookup(lat, longi));
}

std::string GetZipCode::PostalCode(const GoogleGeoCodeResponse& response) {
    // The response must have at least one result, since front() on an empty vector is undefined;
    // Lookup checks this first. The loops do not stop at a match: components with codes 11111 and
    // then 22222 give 22222.
    std::string code;
    for (const address_component& component : response.results.front().address_components)
        for (const std::string& type : component.types)
            if (type == "postal_code") code = component.long_name;
    return code;
}

host::Routine GetZipCode::Lookup(std::string lat, std::string longi) {
    std::string address = url;
    Replace(address, "{lat}", lat);
    Replace(address, "{long}", longi);
    // Released when the routine ends, whichever way.
    std::unique_ptr<host::WebRequest> request = host::WebRequest::Get(address);
    while (!request->done()) co_yield host::NextFrame{};
    host::Log::Info("GetZipCode() data: " + request->text());
    // Without text the previous code stays as it was.
    if (request->text().empty()) co_return;
    std::optional<host::Json> node = host::ParseJson(request->text());
    // Text that is not valid JSON is read as an empty value and so ends at the check below, like
    // an answer without results.
    GoogleGeoCodeResponse response = GoogleGeoCodeResponse::Read(node ? *node : host::Json());
    if (response.results.empty()) co_return;
    // A first result without a postal code stores "", which differs from the "-1" set by Start.
    zipCodeFromLocationServices = PostalCode(response);
    host::Log::Info(zipCodeFromLocationServices);
}

}  // namespace Corvane::Net
