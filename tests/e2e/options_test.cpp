/*
 * Feeds command lines to ParseOptions and checks the options that come back, or that none do.
 * Parse builds the argument array, so a test lists just the words after the program's name. Values
 * that may be left out are optionals, and the tests tell one that was not given from one given as
 * zero or as empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/translation.h"
#include "options.h"

namespace {

// Takes the words by value because argv points into these strings, which have to live until
// ParseOptions returns. The program's name goes in first: inserting after the pointers were taken
// could move the strings and leave the pointers dangling.
std::optional<Options> Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "orrin");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(OptionsTest, ModesAndTheirValues) {
    auto options = Parse({"--headless", "--explore", "2000", "--seed", "42", "--data-dir", "/tmp/d"});
    // Refused arguments give an empty optional, so this has to hold before the fields are read.
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->explore, 2000);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_FALSE(options->autoplay);
    EXPECT_FALSE(options->checkContent);
    EXPECT_FALSE(options->frames) << "the headless loop's default, and no limit for the window";
    // Zero is a value like any other here, distinct from the unset frames above.
    EXPECT_EQ(Parse({"--frames", "0"})->frames, 0);

    options = Parse({"--autoplay", "--content", "/c"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->autoplay);
    EXPECT_EQ(options->contentDir, "/c");
    EXPECT_FALSE(options->explore);
    EXPECT_FALSE(options->signInFirst);

    options = Parse({"--headless", "--sign-in-first"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->autoplay) << "signing in first is a way to autoplay";
    EXPECT_TRUE(options->signInFirst);
}

// An unset checkContent means that no check was asked for, an empty one that no folder was named
// with it. In the third case the next word is an option itself, so it is not taken as the folder
// and /c stays with --content.
TEST(OptionsTest, CheckContentTakesAnOptionalFolder) {
    struct Case {
        std::vector<std::string> args;
        std::string folder;
    };
    const Case cases[] = {
        {{"--check-content"}, ""},
        {{"--check-content", "/broken"}, "/broken"},
        {{"--check-content", "--content", "/c"}, ""},
    };
    for (const Case& c : cases) {
        auto options = Parse(c.args);
        // The number of words, 1, 2 or 3, tells which case failed.
        ASSERT_TRUE(options) << c.args.size();
        ASSERT_TRUE(options->checkContent);
        EXPECT_EQ(*options->checkContent, c.folder);
    }
}

TEST(OptionsTest, ThePlatformServerAndItsPort) {
    auto options = Parse({"--platform-server", "--port", "8123"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->platformServer);
    EXPECT_EQ(options->port, 8123);
    options = Parse({"--platform-server"});
    ASSERT_TRUE(options);
    // Zero stands for a port that was not given.
    EXPECT_EQ(options->port, 0);
    EXPECT_FALSE(Parse({})->platformServer);
}

TEST(OptionsTest, TheWindowSize) {
    EXPECT_EQ(Parse({"--window", "844x390"})->windowSize, std::make_pair(844, 390));
    EXPECT_FALSE(Parse({})->windowSize);
}

TEST(OptionsTest, TheLanguageIsSpanishOrEnglish) {
    EXPECT_EQ(Parse({"--language", "es"})->language, host::Translation::kSpanish);
    EXPECT_EQ(Parse({"--language", "en"})->language, host::Translation::kEnglish);
    EXPECT_FALSE(Parse({})->language) << "the stored or the system's language, unless asked";
}

TEST(OptionsTest, TheWebGameItsBundleAndPort) {
    auto options = Parse({"--web", "--port", "8124", "--web-bundle", "/b"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->web);
    EXPECT_FALSE(options->platformServer);
    EXPECT_EQ(options->webBundle, "/b");
    EXPECT_EQ(options->port, 8124);
    EXPECT_FALSE(Parse({})->web);
}

TEST(OptionsTest, RefusesBadValues) {
    // Some of these fail by their value, such as 65536, one past the highest port, 65535. Others
    // fail by their company: --port 80 with no server to use it, --web without the bundle and port
    // it is given above, or a bundle without --web.
    const std::vector<std::vector<std::string>> refused = {
        {"--explore", "many"},
        {"--explore", "-3"},
        {"--seed", "x"},
        {"--frames", "1.5"},
        {"--explore"},
        {"--fly"},
        {"--platform-server", "--port", "65536"},
        {"--platform-server", "--port", "http"},
        {"--port", "80"},
        {"--window", "844"},
        {"--window", "844x0"},
        {"--window", "wide"},
        {"--window", "844x390x3"},
        {"--language", "fr"},
        {"--language", "es_MX"},
        {"--language"},
        {"--web"},
        {"--web-bundle", "/b", "--port", "80"},
    };
    ::testing::internal::CaptureStderr();
    for (const auto& args : refused) EXPECT_FALSE(Parse(args)) << args.front();
    // Looks through the output of the whole loop, so it proves that the usage was printed at least
    // once, not for each refusal.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("usage: orrin"), std::string::npos);
}

}  // namespace
