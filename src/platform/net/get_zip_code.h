#pragma once

#include <string>
#include <vector>

#include "host/component.h"
#include "host/json.h"
#include "host/ref.h"

namespace Corvane::Net {

// Turns the device's coordinates into a postal code through the geocoding service, for the ads of
// a player who is not signed in.
class GetZipCode : public host::Component {
  public:
    // The geocoding answer, as far as it is read.
    struct location {
        std::string lat;
        std::string lng;
    };
    struct geometry {
        std::string location_type;
        GetZipCode::location location;
    };
    struct address_component {
        std::string long_name;
        std::string short_name;
        std::vector<std::string> types;
    };
    struct results {
        std::string formatted_address;
        GetZipCode::geometry geometry;
        std::vector<std::string> types;
        std::vector<address_component> address_components;
    };
    struct GoogleGeoCodeResponse {
        std::string status;
        std::vector<GetZipCode::results> results;

        // Members of other types read as empty, so one odd member spoils nothing else.
        static GoogleGeoCodeResponse Read(const host::Json& node);
    };

    // The request template that new components start with; a deployment setting.
    inline static std::string defaultUrl;
    inline static host::Ref<GetZipCode> instance;

    std::string zipCodeFromLocationServices = "-1";
    // With "{lat}" and "{long}" to fill in.
    std::string url = defaultUrl;

    void GetAddress(float _lat, float _lon);

    // The postal code of the first result's last "postal_code" component; "" when it has none.
    static std::string PostalCode(const GoogleGeoCodeResponse& response);

    void Awake() override;
    void Start() override;

  private:
    host::Routine Lookup(std::string lat, std::string longi);

    std::string lat;
    std::string longi;
};

}  // namespace Corvane::Net
