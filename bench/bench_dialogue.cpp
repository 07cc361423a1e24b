/*
 * Times how long DialogueData takes to read a folder of JSON files. DialogueContent writes the
 * folder and points host::Resources at it, so it has to live as long as the timed loop. Its
 * destructor puts the earlier root back and deletes the folder.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/log.h"
#include "host/resources.h"
#include "story/dialogue_data.h"

namespace {

namespace fs = std::filesystem;

// A content folder of `files` dialogue files, `dialogues` each, of five ordinary lines.
class DialogueContent {
  public:
    DialogueContent(int files, int dialogues) {
        std::string pattern = (fs::temp_directory_path() / "orrin-bench-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data()) ? pattern : "";
        fs::create_directories(fs::path(root_) / "Json");
        for (int f = 0; f < files; ++f) {
            std::ofstream file(fs::path(root_) / "Json" / ("quest" + std::to_string(f) + ".json"));
            file << R"({"quest": "Quest )" << f << R"(", "objects": [)";
            for (int d = 0; d < dialogues; ++d) {
                // A comma before each entry but the first keeps the JSON valid. The ids start
                // again at dialogue0 in each file.
                file << (d ? "," : "") << R"({"id": "dialogue)" << d << R"(", "lines": [)";
                for (int l = 0; l < 5; ++l)
                    file << (l ? "," : "") << R"("[Orrin] This is line )" << l
                         << R"( of a dialogue, about as long as most are.")";
                file << "]}";
            }
            file << "]}";
        }
        previousRoot_ = host::Resources::Root();
        host::Resources::SetRoot(root_);
    }
    ~DialogueContent() {
        host::Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
    }

  private:
    std::string root_;
    std::string previousRoot_;
};

// A whole reload, as the new-game reset does it: 50 files of 20 dialogues.
void BM_DialogueLoadData(benchmark::State& state) {
    DialogueContent content(50, 20);
    // Off during the loop, so that writing the log to stderr is not timed.
    host::Log::SetStderr(false);
    DialogueData data;
    for (auto _ : state) {
        data.LoadData();
        benchmark::DoNotOptimize(data.dialogues.data());
    }
    host::Log::SetStderr(true);
    // 50 * 20 = 1000 however many iterations ran: each reload must replace what the one before it
    // read, not add to it.
    if (data.dialogues.size() != 1000) state.SkipWithError("expected 1000 dialogues");
}
BENCHMARK(BM_DialogueLoadData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
