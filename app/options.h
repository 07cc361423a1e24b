#pragma once

#include <optional>
#include <string>

// What the command line asked for.
struct Options {
    std::string contentDir = "content";
    std::string dataDir;  // empty: the default data folder
    int frames = 60;
    bool help = false;
};

// The options, or nothing after printing why the command line was refused.
std::optional<Options> ParseOptions(int argc, char** argv);
extern const char* const kUsage;
