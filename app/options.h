#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform_start.h"

// What the command line asked for.
struct Options {
    std::string contentDir = "content";
    std::string dataDir;  // empty: the default data folder
    // Frames of the plain headless loop (it ends sooner when the game asks to quit); given, also the
    // frames the window shows before it closes.
    static constexpr int kHeadlessFrames = 60;
    std::optional<int> frames;
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    // The autoplay signs in through the form before its first step.
    bool signInFirst = false;
    // Where a watched autoplay writes a screenshot of each step; empty: none.
    std::string shotsDir;
    // Random taps to make, when exploring.
    std::optional<int> explore;
    unsigned seed = 1;
    // The content folder to check; empty: the --content one.
    std::optional<std::string> checkContent;
    // Run the reference platform server alone, on this port (0: a free one).
    bool platformServer = false;
    int port = 0;
    // --window WxH: the window's size in points, as a phone's page (844x390) or a desktop's.
    std::optional<std::pair<int, int>> windowSize;
    // --language es|en: the game's language from this start on, whatever was stored.
    std::optional<int> language;
    // Serve the web bundle in this folder with the platform server, on the same port.
    bool web = false;
    std::string webBundle;
    // --offline and --location LAT,LON.
    PlatformOptions platform;
};

// The options, or nothing after printing why the command line was refused.
std::optional<Options> ParseOptions(int argc, char** argv);
extern const char* const kUsage;
