/*
 * Checks what the platform knows about the device and its surroundings: the identifier made on
 * first run, the shipped settings, and the postal code found from coordinates. The settings supply
 * the geocoder's address template, which Apply hands to GetZipCode as its default, and a lookup
 * fills in its own coordinates. Identifier and settings are read directly, while the lookup steps
 * frames until the embedded server has answered.
 */
#include <gtest/gtest.h>

#include "host/settings.h"
#include "platform/net/generate_uuid.h"
#include "platform/net/get_zip_code.h"
#include "platform/net/platform_settings.h"
#include "platform/support/platform_fixture.h"

using Corvane::Net::GenerateUUID;
using Corvane::Net::GetZipCode;
using Corvane::Net::PlatformSettings;

namespace {

using DeviceTest = platformtest::PlatformTest;

TEST_F(DeviceTest, TheIdentifierIsMadeOnTheFirstRunOnly) {
    // Before Init there is no stored identifier, and reading it gives an empty text and does not
    // make one.
    EXPECT_EQ(GenerateUUID::GetUUID(), "");
    GenerateUUID::Init();
    const std::string uuid = GenerateUUID::GetUUID();
    EXPECT_EQ(host::Settings::GetInt("firstInstall"), 1);
    // 36 characters are 32 lower-case hex digits and 4 dashes, the dashes at positions 8, 13, 18
    // and 23.
    ASSERT_EQ(uuid.size(), 36u);
    EXPECT_EQ(uuid, GenerateUUID::uuid);
    for (size_t i = 0; i < uuid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(uuid[i], '-');
        else
            EXPECT_NE(std::string("0123456789abcdef").find(uuid[i]), std::string::npos) << uuid;
    }
    // Clearing the static member while the stored settings stay imitates a later run. Init then
    // makes nothing and leaves the member empty, so GetUUID must be reading the stored copy.
    GenerateUUID::uuid.clear();
    GenerateUUID::Init();
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "No UUID generated as not firstInstall"));
    EXPECT_EQ(GenerateUUID::uuid, "");
    EXPECT_EQ(GenerateUUID::GetUUID(), uuid);
}

TEST_F(DeviceTest, TheShippedSettingsPointAtTheEmbeddedServer) {
    std::optional<PlatformSettings> settings = PlatformSettings::Load();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->rootUrl, "embedded");
    EXPECT_EQ(settings->apiKey.size(), 40u);
    EXPECT_EQ(settings->geocodeKey.size(), 39u);
    // Puts the running server's address in place of the "embedded" marker, in the root and in the
    // profile and games links too.
    settings->ResolveEmbedded("http://127.0.0.1:5");
    EXPECT_EQ(settings->rootUrl, "http://127.0.0.1:5");
    // The key is already filled in, but {lat} and {long} stay as placeholders for the single
    // lookup to replace.
    EXPECT_EQ(settings->GeocodeTemplate(),
              "http://127.0.0.1:5/maps/api/geocode/json?latlng={lat},{long}&key=" + settings->geocodeKey);
    EXPECT_TRUE(settings->profileSite.starts_with("http://127.0.0.1:5"));
    EXPECT_TRUE(settings->gamesLink.starts_with("http://127.0.0.1:5"));
    EXPECT_TRUE(settings->Apply());
    EXPECT_EQ(GetZipCode::defaultUrl, settings->GeocodeTemplate());
}

TEST_F(DeviceTest, APostalCodeIsTheLastPostalCodeComponentOfTheFirstResult) {
    struct Case {
        const char* answer;
        std::string code;
    };
    // In turn: components of other types are skipped; of two postal codes the last wins ("2" over
    // "1"), even with the type second in its list; a code in the second result is ignored, which
    // gives an empty text; and a number, 10001, is read as text.
    const Case cases[] = {
        {R"({"results": [{"address_components": [{"long_name": "Main St", "types": ["route"]},
            {"long_name": "Springfield", "types": ["locality", "political"]},
            {"long_name": "94110", "types": ["postal_code"]}]}]})",
         "94110"},
        {R"({"results": [{"address_components": [{"long_name": "1", "types": ["postal_code"]},
            {"long_name": "2", "types": ["political", "postal_code"]}]}]})",
         "2"},
        {R"({"results": [{"address_components": [{"long_name": "Town", "types": ["locality"]}]},
            {"address_components": [{"long_name": "3", "types": ["postal_code"]}]}]})",
         ""},
        {R"({"results": [{"geometry": {"location": {"lat": 37.7, "lng": -122.4}},
            "address_components": [{"long_name": 10001, "types": ["postal_code"]}]}]})",
         "10001"},
    };
    for (const Case& c : cases) {
        auto response = GetZipCode::GoogleGeoCodeResponse::Read(*host::ParseJson(c.answer));
        EXPECT_EQ(GetZipCode::PostalCode(response), c.code) << c.answer;
    }
}

TEST_F(DeviceTest, LookupsQueryTheGeocoderWithTheirOwnCoordinates) {
    // Set before the components are made, since a lookup takes its own url from this default.
    GetZipCode::defaultUrl = root + "/maps/api/geocode/json?latlng={lat},{long}&key=k";
    auto* zip = host::SceneObject::Create("Location")->AddComponent<GetZipCode>();
    host::SceneObject::Create("Location2")->AddComponent<GetZipCode>();
    Step();
    EXPECT_EQ(GetZipCode::instance.get(), zip);
    EXPECT_FALSE(engine.FindObject("Location2"));  // a second location component removes its object
    // "-1" means that no code has been found yet, and the first wait below relies on it.
    EXPECT_EQ(zip->zipCodeFromLocationServices, "-1");

    zip->GetAddress(40.75f, -73.99f);
    ASSERT_TRUE(StepUntil([&] { return zip->zipCodeFromLocationServices != "-1"; }));
    const std::string first = zip->zipCodeFromLocationServices;
    EXPECT_TRUE(LogHas("GetZipCode() data: {"));
    EXPECT_EQ(zip->url, GetZipCode::defaultUrl);  // the template itself is left as it was
    zip->GetAddress(37.76f, -122.42f);
    // Waits for the code to change, so the two pairs of coordinates must lie in places whose codes
    // differ.
    ASSERT_TRUE(StepUntil([&] { return zip->zipCodeFromLocationServices != first; }));
    EXPECT_FALSE(zip->zipCodeFromLocationServices.empty());

    // An empty answer keeps the code.
    Answer("/maps/api/geocode/json", 200, "");
    const std::string kept = zip->zipCodeFromLocationServices;
    // The earlier lookups logged the same prefix, so without this the wait below would end before
    // the empty answer came.
    log.Clear();
    zip->GetAddress(1, 2);
    ASSERT_TRUE(StepUntil([&] { return LogHas("GetZipCode() data: "); }));
    EXPECT_EQ(zip->zipCodeFromLocationServices, kept);
}

}  // namespace
