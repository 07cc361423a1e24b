// A settings file that is not JSON, and a root address that is no address, each say so in one
// clear line at start-up.

#include <gtest/gtest.h>

#include <fstream>

#include "host/resources.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/platform_settings.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Corvane::Net::PlatformSettings;
using Corvane::Net::RootAddressProblem;

class SettingsErrorsTest : public ::testing::Test {
  protected:
    SettingsErrorsTest() : previousRoot_(host::Resources::Root()) {
        host::Resources::SetRoot(content.path());
    }
    ~SettingsErrorsTest() override { host::Resources::SetRoot(previousRoot_); }

    testsupport::TempDir content;
    testsupport::LogCapture log;

  private:
    std::string previousRoot_;
};

TEST_F(SettingsErrorsTest, ASettingsFileThatIsNotJsonSaysWhereAndWhy) {
    std::ofstream(content.File("settings.json")) << "{\"platform\": {\"rootUrl\": \"embedded\",}\n";
    EXPECT_FALSE(PlatformSettings::Load());
    const std::vector<std::string> errors = log.Texts(host::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("Platform settings are not JSON: " + content.File("settings.json") + ": "))
        << errors[0];
    EXPECT_NE(errors[0].find(" at byte "), std::string::npos) << errors[0];
}

TEST_F(SettingsErrorsTest, AMissingSettingsFileIsNotFound) {
    EXPECT_FALSE(PlatformSettings::Load());
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"Platform settings not found: settings"});
}

TEST_F(SettingsErrorsTest, AMalformedRootTurnsThePlatformOffWithOneLine) {
    struct Case {
        const char* url;
        const char* problem;
    };
    const Case cases[] = {
        {"https://api.example.com", ""},
        {"http://[::1]:9000/root", ""},
        {"https://user@api.example.com:443/v1?x=1", ""},
        {"https//api.example.com", "it does not start with https:// or http://"},
        {"api.example.com", "it does not start with https:// or http://"},
        {"https://", "it names no host"},
        {"https://:8080/", "it names no host"},
        {"https://api example.com", "its host has characters no host name has"},
        {"https://api.example.com:8443/v1", ""},
        {"https://api.example.com:0", "its port is not a number from 1 to 65535"},
        {"https://api.example.com:99999", "its port is not a number from 1 to 65535"},
        {"https://api.example.com:80a", "its port is not a number from 1 to 65535"},
        {"http://[::1", "its IPv6 host has no closing bracket"},
        {"http://[zz]:1", "its IPv6 host is not an address"},
    };
    for (const Case& c : cases) EXPECT_EQ(RootAddressProblem(c.url), c.problem) << c.url;

    EXPECT_FALSE(Corvane::Net::AWSWrapper::Configure("https://", "key"));
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"Platform off: malformed root address https://: it names no host"});
    Corvane::Net::AWSWrapper::Configure("", "");
}

}  // namespace
