// The geocoder: the nearest seeded place, in the maps service's answer format.

#include <gtest/gtest.h>

#include "platform_server/server_fixture.h"

namespace servertest {

namespace {

class Geocoding : public ServerTest {
  public:
    // Expects HTTP status 200 for refused lookups too, since the service reports those in the
    // status member of its JSON.
    nlohmann::json Lookup(const std::string& latlng, const std::string& key = "k") {
        Reply reply = Get("/maps/api/geocode/json?latlng=" + latlng + "&key=" + key);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }
};

// Searches by type rather than by position and returns an empty string if no component is a postal
// code; with several, the last one wins.
std::string PostalCodeOf(const nlohmann::json& result) {
    std::string code;
    for (const auto& component : result["address_components"])
        for (const auto& type : component["types"])
            if (type == "postal_code") code = component["long_name"];
    return code;
}

TEST_F(Geocoding, TheNearestPlaceAnswers) {
    struct Case {
        const char* latlng;
        const char* postalCode;
    };
    // The points need not match a place exactly, and there is no distance limit that these rows
    // run into: -33.9,151.2 lies across an ocean and still gets 94110. Codes are compared as text,
    // which keeps the leading zero of 02108.
    for (const Case& c : std::vector<Case>{{"37.7749,-122.4194", "94110"},
                                           {"40.73,-73.99", "10001"},
                                           {"41.0,-88.0", "60601"},
                                           {"30.2672,-97.7431", "78701"},
                                           {"42.36,-71.06", "02108"},
                                           {"40.4168,-3.7038", "28013"},
                                           {"-33.9,151.2", "94110"}}) {
        const nlohmann::json answer = Lookup(c.latlng);
        // Stops the test before the first result is read from an array that could be empty.
        ASSERT_EQ(answer["status"], "OK") << c.latlng;
        EXPECT_EQ(PostalCodeOf(answer["results"][0]), c.postalCode) << c.latlng;
    }
}

TEST_F(Geocoding, TheAnswerHasThePublishedMembers) {
    const nlohmann::json answer = Lookup("37.7749,-122.4194");
    const nlohmann::json& first = answer["results"][0];
    EXPECT_EQ(first["formatted_address"], "San Francisco, California 94110, United States");
    EXPECT_EQ(first["types"], nlohmann::json({"postal_code"}));
    EXPECT_EQ(first["geometry"]["location_type"], "APPROXIMATE");
    // The location is that of the place found, not the point asked for: the query's latitude was
    // 37.7749 and the answer has 37.7487.
    EXPECT_DOUBLE_EQ(first["geometry"]["location"]["lat"].get<double>(), 37.7487);
    EXPECT_DOUBLE_EQ(first["geometry"]["location"]["lng"].get<double>(), -122.4158);
    // The index fixes the order of the components as well, with the country in fourth position.
    EXPECT_EQ(first["address_components"][3]["short_name"], "US");
    // The town's result carries no postal code.
    EXPECT_EQ(PostalCodeOf(answer["results"][1]), "");
}

TEST_F(Geocoding, BadRequestsAnswerWithoutResults) {
    struct Case {
        const char* latlng;
        const char* key;
        const char* status;
    };
    // The first row has good coordinates, so only the empty key can cause the denial. 91 and 181
    // lie just past the limits of 90 for latitude and 180 for longitude. The nan row matters
    // because number parsers may accept it, and comparing it with a limit is false both ways.
    for (const Case& c : std::vector<Case>{{"37.7,-122.4", "", "REQUEST_DENIED"},
                                           {"", "k", "INVALID_REQUEST"},
                                           {"37.7", "k", "INVALID_REQUEST"},
                                           {"91,0", "k", "INVALID_REQUEST"},
                                           {"0,181", "k", "INVALID_REQUEST"},
                                           {"north,east", "k", "INVALID_REQUEST"},
                                           {"nan,0", "k", "INVALID_REQUEST"},
                                           {"1,2,3", "k", "INVALID_REQUEST"}}) {
        const nlohmann::json answer = Lookup(c.latlng, c.key);
        EXPECT_EQ(answer["status"], c.status) << c.latlng;
        EXPECT_EQ(answer["results"], nlohmann::json::array()) << c.latlng;
        EXPECT_TRUE(answer.contains("error_message")) << c.latlng;
    }
}

}  // namespace

}  // namespace servertest
