#include <cstdio>
#include <cstring>
#include <string>

#include "host/engine.h"
#include "host/log.h"

namespace {

constexpr const char* kUsage =
    "usage: orrin [options]\n"
    "  --content DIR    the content folder\n"
    "  --frames N       frames to run headless (default 60)\n"
    "  --help           this text\n";

}  // namespace

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::stoi(argv[++i]);
        } else if (arg == "--content" && i + 1 < argc) {
            ++i;
        } else {
            std::fprintf(stderr, "orrin: unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    host::Engine engine;
    engine.ActiveScene();
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
    host::Log::Info("orrin: ran " + std::to_string(frames) + " frames headless");
    return 0;
}
