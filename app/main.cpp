#include <cstdio>
#include <string>

#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/resources.h"
#include "host/settings.h"
#include "options.h"

namespace {

// The services every front end needs before the first frame.
void StartServices(const Options& options) {
    if (!options.dataDir.empty()) host::Files::SetDataFolder(options.dataDir);
    host::Log::SetFile(host::Files::DataPath("orrin.log"));
    host::Settings::OpenInDataFolder();
    host::Resources::SetRoot(options.contentDir);
}

}  // namespace

int main(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    StartServices(*options);
    host::Engine engine;
    engine.ActiveScene();
    for (int i = 0; i < options->frames; ++i) engine.Frame(1.0f / 60.0f);
    host::Log::Info("orrin: ran " + std::to_string(options->frames) + " frames headless");
    host::Settings::Close();
    return 0;
}
