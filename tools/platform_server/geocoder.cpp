/*
 * Answers a reverse geocoding query with JSON text: the key is checked, the coordinates are
 * parsed, the table of places is scanned for the nearest one, and that place is written out as two
 * nested areas. Refusals and an empty table are answered in JSON as well, with their own status.
 * ordered_json keeps the members in the order they are written here.
 */
#include "platform_server/geocoder.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform_server {

namespace {

using nlohmann::ordered_json;

struct Point {
    double lat;
    double lng;
};

// Leading spaces are dropped because from_chars does not skip them, which lets "47.6, -122.3"
// through; trailing ones are refused.
std::optional<double> Degrees(std::string_view text, double limit) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf". The finite test is needed for NaN, which would pass
    // the limit test because comparing it with anything is false.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > limit)
        return std::nullopt;
    return value;
}

std::optional<Point> ParseLatLng(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::optional<double> lat = Degrees(text.substr(0, comma), 90);
    // Everything after the first comma must be one number, so "1,2,3" fails here on "2,3".
    std::optional<double> lng = Degrees(text.substr(comma + 1), 180);
    if (!lat || !lng) return std::nullopt;
    return Point{*lat, *lng};
}

// Great-circle distance in radians; enough to rank places.
double Distance(Point a, Point b) {
    constexpr double kRadians = 3.14159265358979323846 / 180;
    const double dLat = (b.lat - a.lat) * kRadians, dLng = (b.lng - a.lng) * kRadians;
    // The haversine formula. It needs no special case at the date line: from 179.5 to -179.5 the
    // difference is -359 degrees, and the squared sine of half of that equals the one for 1
    // degree.
    const double h = std::pow(std::sin(dLat / 2), 2) + std::cos(a.lat * kRadians) *
                                                           std::cos(b.lat * kRadians) *
                                                           std::pow(std::sin(dLng / 2), 2);
    // Rounding can push h slightly above 1, for which asin would return NaN; the cap prevents
    // that.
    return 2 * std::asin(std::sqrt(std::min(1.0, h)));
}

ordered_json Component(const std::string& longName, const std::string& shortName, ordered_json types) {
    return {{"long_name", longName}, {"short_name", shortName}, {"types", std::move(types)}};
}

// The place as two results, the postal code's area first and then its town, as the service lists
// the areas that contain a point from the smallest up.
ordered_json Results(const Place& place) {
    // Both results share these components and the geometry; the first only adds the postal code in
    // front.
    const ordered_json town = Component(place.locality, place.locality, {"locality", "political"});
    const ordered_json region =
        Component(place.region, place.region, {"administrative_area_level_1", "political"});
    const ordered_json country = Component(place.country, place.countryCode, {"country", "political"});
    const ordered_json geometry = {{"location", {{"lat", place.lat}, {"lng", place.lng}}},
                                   {"location_type", "APPROXIMATE"}};
    const std::string where = place.locality + ", " + place.region;
    return ordered_json::array(
        {{{"address_components",
           {Component(place.postalCode, place.postalCode, {"postal_code"}), town, region, country}},
          {"formatted_address", where + " " + place.postalCode + ", " + place.country},
          {"geometry", geometry},
          {"types", {"postal_code"}}},
         {{"address_components", {town, region, country}},
          {"formatted_address", where + ", " + place.country},
          {"geometry", geometry},
          {"types", {"locality", "political"}}}});
}

std::string Refusal(const char* status, const char* message) {
    return ordered_json{{"error_message", message}, {"results", ordered_json::array()}, {"status", status}}
        .dump();
}

}  // namespace

std::string Geocoder::Answer(std::string_view latlng, std::string_view key) const {
    // The key is tested before the coordinates, so a request lacking both is refused for its key.
    if (key.empty()) return Refusal("REQUEST_DENIED", "This request needs a key.");
    std::optional<Point> point = ParseLatLng(latlng);
    if (!point)
        return Refusal("INVALID_REQUEST", "Invalid request: 'latlng' must be two numbers in degrees.");
    const Place* nearest = nullptr;
    double best = 0;
    for (const Place& place : places_) {
        const double distance = Distance(*point, {place.lat, place.lng});
        // The first place is taken whatever its distance, so the initial value of best is not
        // compared. The strict comparison lets the earlier place in the table win a tie.
        if (!nearest || distance < best) nearest = &place, best = distance;
    }
    if (!nearest) return ordered_json{{"results", ordered_json::array()}, {"status", "ZERO_RESULTS"}}.dump();
    // The replace handler substitutes invalid UTF-8 in the place names; the default handler would
    // throw.
    return ordered_json{{"results", Results(*nearest)}, {"status", "OK"}}.dump(
        -1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace platform_server
