/*
 * Checks how a profile answer becomes the static fields of CurrentLudor, and how the guest's badge
 * flags in Settings pass to a player at the first sign-in. The tests hand JSON text to
 * ParseUserData and then read the statics or the stored keys, where a player's flag is the guest's
 * key with the luid in front. Both kinds of state outlive a test body, so the fixture resets the
 * statics on either side of it.
 */
#include <gtest/gtest.h>

#include "host/settings.h"
#include "platform/account/current_ludor.h"
#include "platform/support/platform_fixture.h"

using Corvane::Quorbit::CurrentLudor;
using host::Settings;

namespace {

class ProfileTest : public ::testing::Test {
  protected:
    // The folder member is built before this body runs and destroyed after the destructor's body,
    // so both resets happen while the data folder exists.
    ProfileTest() { platformtest::ResetPlatformStatics(); }
    ~ProfileTest() override { platformtest::ResetPlatformStatics(); }

    // The data is pasted in unquoted, so it has to be a complete JSON value of its own.
    static std::string Profile(const std::string& data) { return R"({"code": 10600, "data": )" + data + "}"; }

    testsupport::ScopedDataFolder folder;
};

TEST_F(ProfileTest, InitialsAreTheUpperCasedFirstLettersOfTheNames) {
    struct Case {
        const char* first;
        const char* last;
        const char* initials;
    };
    // An empty name adds no letter. The last row needs whole characters to be upper-cased, because
    // é takes two bytes in UTF-8.
    const Case cases[] = {{"alpha", "beta", "AB"},
                          {"", "gamma", "G"},
                          {"", "", ""},
                          {"lucía", "ortega", "LO"},
                          {"élodie", "", "É"}};
    for (const Case& c : cases) {
        CurrentLudor::firstName = c.first;
        CurrentLudor::lastName = c.last;
        EXPECT_EQ(CurrentLudor::GetInitials(), c.initials) << c.first << " " << c.last;
    }
}

TEST_F(ProfileTest, ParsesTheProfileAndReplacesEveryField) {
    CurrentLudor::ParseUserData(Profile(
        R"({"email": "o@x.org", "firstName": "Orrin", "lastName": "Tinker", "zipCode": "94110", "luid": "L1"})"));
    EXPECT_EQ(CurrentLudor::emailAddr, "o@x.org");
    EXPECT_EQ(CurrentLudor::firstName, "Orrin");
    EXPECT_EQ(CurrentLudor::lastName, "Tinker");
    EXPECT_EQ(CurrentLudor::luid, "L1");
    // Only GetZipCode runs between this write and the check for "-1", so that call resets the
    // field even though it returns the profile's 94110.
    CurrentLudor::zipCodeLocServ = "55555";
    EXPECT_EQ(CurrentLudor::GetZipCode(), "94110");
    EXPECT_EQ(CurrentLudor::zipCodeLocServ, "-1");

    // The null first name and the absent postal code both end as empty text; nothing of the
    // previous profile stays behind.
    CurrentLudor::ParseUserData(Profile(R"({"email": "o@x.org", "firstName": null, "luid": "L1"})"));
    EXPECT_EQ(CurrentLudor::zipCode, "");
    EXPECT_EQ(CurrentLudor::firstName, "");
    CurrentLudor::ClearLudor();
    EXPECT_EQ(CurrentLudor::GetZipCode(), "");
    EXPECT_EQ(CurrentLudor::luid, "");
}

TEST_F(ProfileTest, TheFirstSignInOfAPlayerClaimsTheGuestProgressOnce) {
    Settings::SetInt("silverBadge", 1);
    CurrentLudor::ParseUserData(Profile(R"({"luid": "P"})"));
    // The two literals join into "PbronzeBadge". The fallback of -5 tells a missing key from a
    // stored 0.
    EXPECT_EQ(Settings::GetInt("Pbronze"
                               "Badge",
                               -5),
              0);
    EXPECT_EQ(Settings::GetInt("PsilverBadge", -5), 1);
    EXPECT_EQ(Settings::GetInt("PgoldBadge", -5), 0);
    for (const char* tag : {"bronzeBadge", "silverBadge", "goldBadge"}) {
        EXPECT_TRUE(Settings::HasKey(tag));
        EXPECT_EQ(Settings::GetInt(tag, -5), 0);
    }

    // New guest progress stays with the guest on P's later sign-ins.
    Settings::SetInt("goldBadge", 1);
    CurrentLudor::ParseUserData(Profile(R"({"luid": "P"})"));
    EXPECT_EQ(Settings::GetInt("PgoldBadge", -5), 0);
    EXPECT_EQ(Settings::GetInt("goldBadge", -5), 1);
}

TEST_F(ProfileTest, AnyStoredFlagOfThePlayerCountsAsAnEarlierSignIn) {
    Settings::SetInt("bronzeBadge", 1);
    // A stored 0 is enough: the key's presence decides, not its value.
    Settings::SetInt("QgoldBadge", 0);
    // The comma operator sets luid before FirstLogin reads it.
    EXPECT_FALSE((CurrentLudor::luid = "Q", CurrentLudor::FirstLogin()));
    CurrentLudor::ParseUserData(Profile(R"({"luid": "Q"})"));
    EXPECT_FALSE(Settings::HasKey("QbronzeBadge"));
    EXPECT_EQ(Settings::GetInt("bronzeBadge"), 1);

    // No player id, no claim.
    CurrentLudor::ParseUserData(Profile(R"({"email": "x@y.z"})"));
    EXPECT_EQ(Settings::GetInt("bronzeBadge"), 1);
    // A claim writes all three guest keys, as the test above shows, so the missing silver key
    // proves that none took place.
    EXPECT_FALSE(Settings::HasKey("silverBadge"));
}

}  // namespace
