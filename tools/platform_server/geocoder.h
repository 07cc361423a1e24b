#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform_server {

// One place the geocoder knows.
struct Place {
    std::string postalCode;
    std::string locality;
    std::string region;  // state or province
    std::string country;
    std::string countryCode;
    double lat = 0;
    double lng = 0;
};

// Reverse geocoding over a small table of places, in the published JSON form of the maps service:
// the nearest place to the coordinates answers, whatever the distance.
class Geocoder {
  public:
    void SetPlaces(std::vector<Place> places) { places_ = std::move(places); }

    // The answer body for the query of "/maps/api/geocode/json": `latlng` is "LAT,LNG" in degrees,
    // `key` the caller's key (any non-empty one will do).
    std::string Answer(std::string_view latlng, std::string_view key) const;

  private:
    std::vector<Place> places_;
};

}  // namespace platform_server
