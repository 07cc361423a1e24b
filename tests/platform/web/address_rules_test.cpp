/*
 * Checks the rules that decide which web addresses may carry the player's token, and what of an
 * address may reach the log. Origin reduces an address to scheme, host and any non-default port,
 * and the launcher adds the token only where that origin matches the profile site. Redacted and
 * WithoutQuery strip the secret parts from text. The tables lean on spellings where a careless
 * comparison would take another host for the site.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/web/address_rules.h"
#include "platform/web/open_url.h"
#include "support/log_capture.h"

using Corvane::Quorbit::OpenURL;
namespace AddressRules = Corvane::Quorbit::AddressRules;

namespace {

TEST(AddressRules, OriginIsSchemeAndHostAfterAnyUserPart) {
    struct Case {
        const char* url;
        const char* origin;
    };
    // The user part up to the @ is dropped, and a backslash ends the host just as a slash does.
    // Scheme and host are lowercased, and ports 443 for https and 80 for http are left out, while
    // 8443 stays. Percent escapes are lowercased but not decoded, so "quorbit%2Eexample" never
    // equals "quorbit.example". An address without a scheme has no origin and gives "".
    for (const Case& c : {
             Case{"https://Quorbit.example/profile/?x=1", "https://quorbit.example"},
             Case{"HTTPS://quorbit.example", "https://quorbit.example"},
             Case{"http://127.0.0.1:8123/page", "http://127.0.0.1:8123"},
             Case{"https://quorbit.example@sponsor.example/", "https://sponsor.example"},
             Case{"https://quorbit.example?x#y", "https://quorbit.example"},
             Case{"quorbit.example/page", ""},
             Case{R"(https://sponsor.example\@quorbit.example/)", "https://sponsor.example"},
             Case{R"(https://sponsor.example\path)", "https://sponsor.example"},
             Case{"https://user:pw@quorbit.example:443/", "https://quorbit.example"},
             Case{"https://quorbit.example:8443/", "https://quorbit.example:8443"},
             Case{"http://quorbit.example:80/", "http://quorbit.example"},
             Case{"https://quorbit.example%40sponsor.example/", "https://quorbit.example%40sponsor.example"},
             Case{"https://quorbit%2Eexample/", "https://quorbit%2eexample"},
             Case{"http://[::1]:8123/page", "http://[::1]:8123"},
             Case{"http://[::1]/", "http://[::1]"},
         }) {
        EXPECT_EQ(AddressRules::Origin(c.url), c.origin) << c.url;
    }
}

TEST(AddressRules, RedactionLeavesOutTokenValuesAndTheTokenItself) {
    // The token can also sit in the path, where no parameter name marks it, so it is passed in and
    // cut out wherever it occurs.
    EXPECT_EQ(AddressRules::Redacted("https://q.example/profile/tok123?browser=plugin", "tok123"),
              "https://q.example/profile/?browser=plugin");
    EXPECT_EQ(AddressRules::Redacted("a?ludorToken=xyz", ""), "a?ludorToken=");
    // A value ends at & or at a space and every occurrence is emptied, so a log line with two
    // addresses loses both tokens and keeps "b=1".
    EXPECT_EQ(AddressRules::Redacted("a?ludorToken=xyz&b=1 and ?ludorToken=pqr", ""),
              "a?ludorToken=&b=1 and ?ludorToken=");
    EXPECT_EQ(AddressRules::WithoutQuery("https://s.example/p?ludorToken=x#top"), "https://s.example/p");
}

// The launcher's address for the web view, by postal code, token and whose site it is.
TEST(OpenURLAddress, AddsTheRegionAndTokenOnlyWhereTheRulesSay) {
    const std::string site = "https://profile.quorbit.example";
    struct Case {
        const char* url;
        const char* zip;
        const char* token;
        const char* address;
        bool warned;
    };
    // The postal code is added when it has five digits, as 94110 does and 9411 does not, and it
    // goes to a sponsor's site too. The token needs the exact https origin of the site: plain
    // http, port 8443 or a longer host name gets none and leaves a warning. An empty token on the
    // right site adds an empty parameter without one.
    for (const Case& c : {
             Case{"https://profile.quorbit.example/deals", "9411", "s3cr3t",
                  "https://profile.quorbit.example/deals?ludorToken=s3cr3t", false},
             Case{"https://profile.quorbit.example/deals", "94110", "s3cr3t",
                  "https://profile.quorbit.example/deals?threeDigitZip=94110?ludorToken=s3cr3t", false},
             Case{"https://profile.quorbit.example/deals", "", "",
                  "https://profile.quorbit.example/deals?ludorToken=", false},
             Case{"https://sponsor.example/offer?ref=7", "94110", "s3cr3t",
                  "https://sponsor.example/offer?ref=7?threeDigitZip=94110", true},
             Case{"http://profile.quorbit.example/deals", "", "s3cr3t",
                  "http://profile.quorbit.example/deals", true},
             // Each of these is read by browsers as another host, or may be.
             Case{R"(https://sponsor.example\@profile.quorbit.example/)", "", "s3cr3t",
                  R"(https://sponsor.example\@profile.quorbit.example/)", true},
             Case{"https://profile.quorbit.example@sponsor.example/", "", "s3cr3t",
                  "https://profile.quorbit.example@sponsor.example/", true},
             Case{"https://profile.quorbit.example.sponsor.example/", "", "s3cr3t",
                  "https://profile.quorbit.example.sponsor.example/", true},
             Case{"https://profile.quorbit.example%2Esponsor.example/", "", "s3cr3t",
                  "https://profile.quorbit.example%2Esponsor.example/", true},
             Case{"https://profile.quorbit.example:8443/deals", "", "s3cr3t",
                  "https://profile.quorbit.example:8443/deals", true},
             // The same site written otherwise.
             Case{"HTTPS://Profile.Quorbit.Example:443/deals", "", "s3cr3t",
                  "HTTPS://Profile.Quorbit.Example:443/deals?ludorToken=s3cr3t", false},
             Case{"https://player@profile.quorbit.example/deals", "", "s3cr3t",
                  "https://player@profile.quorbit.example/deals?ludorToken=s3cr3t", false},
         }) {
        SCOPED_TRACE(c.url);
        // A new capture for each case keeps the warnings of earlier addresses out of the count.
        testsupport::LogCapture log;
        OpenURL launcher;
        launcher.URL = c.url;
        EXPECT_EQ(launcher.RedirectAddress(c.zip, c.token, site), c.address);
        const auto warnings = log.Texts(host::LogLevel::Warning);
        // This has to stop the test on a mismatch, because the checks below read the first
        // warning.
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(warnings[0].find("?"), std::string::npos) << "the query stays out: " << warnings[0];
            EXPECT_EQ(warnings[0].find("s3cr3t"), std::string::npos);
        }
    }
}

}  // namespace
