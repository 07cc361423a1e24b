#include "options.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

const char* const kUsage =
    "usage: orrin [options]\n"
    "  --content DIR    the content folder (default: content)\n"
    "  --data-dir DIR   the persistent data folder (default: $XDG_DATA_HOME/orrin)\n"
    "  --frames N       frames to run headless (default: 60)\n"
    "  --help           this text\n";

namespace {

bool ParseCount(const char* text, int& out) {
    std::string_view view(text);
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), out);
    return error == std::errc{} && end == view.data() + view.size() && out >= 0;
}

std::optional<Options> Refuse(const char* why, const char* what) {
    std::fprintf(stderr, "orrin: %s %s\n%s", why, what, kUsage);
    return std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--content" && hasValue) {
            options.contentDir = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            if (!ParseCount(argv[++i], options.frames)) return Refuse("not a frame count:", argv[i]);
        } else {
            return Refuse("unknown option or missing value:", argv[i]);
        }
    }
    return options;
}
