#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/callbacks.h"
#include "host/engine.h"
#include "host/json.h"
#include "host/log.h"
#include "host/math.h"
#include "host/registry.h"
#include "host/resources.h"
#include "host/scene_loader.h"

namespace {

namespace fs = std::filesystem;

class Label : public host::Component {
  public:
    std::string text;
    host::Color tint;
    int size = 0;
    host::Ref<host::SceneObject> target;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("tint", tint);
        v("size", size);
        v("target", target);
    }
    void SetText(const std::string& value) { text = value; }
};

class Spinner : public host::Component {
  public:
    float speed = 0;
    host::Vector3 axis;
    host::Callbacks<> onDone;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("axis", axis);
        v("onDone", onDone);
    }
};

class Mover : public host::Component {
  public:
    host::Ref<Label> label;
    host::Vector3 offset;

    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("offset", offset);
    }
};

void RegisterBenchTypes() {
    host::Registry& registry = host::Registry::Instance();
    registry.Component<Label>("Label").Op("SetText", &Label::SetText);
    registry.Component<Spinner>("Spinner");
    registry.Component<Mover>("Mover");
}

// "Item3"; built by appending, which keeps g++ 12's -Wrestrict quiet in release builds.
std::string Numbered(std::string_view prefix, int n) {
    std::string name(prefix);
    return name.append(std::to_string(n));
}

// An object node with a label, a spinner and a mover that refer to `other`.
std::string Node(const std::string& name, const std::string& other, const std::string& children,
                 bool spinner) {
    std::string node = R"({"name": ")" + name + R"(", "position": [1, 2, 3], "components": [)";
    node += R"({"type": "Label", "fields": {"text": "Hello there", "tint": [1, 0.5, 0.25], "size": 14,
              "target": {"object": ")" +
            other + R"("}}},)";
    if (spinner)
        node += R"({"type": "Spinner", "fields": {"speed": 2.5, "axis": [0, 1, 0],
                  "onDone": [{"object": ")" +
                other + R"(", "component": "Label", "call": "SetText", "arg": "done"}]}},)";
    node += R"({"type": "Mover", "fields": {"label": {"object": ")" + other + R"("}, "offset": [0, 0, 1]}}])";
    if (!children.empty()) node += R"(, "children": [)" + children + "]";
    return node + "}";
}

// 50 groups of ten objects, three components each; every object refers to the next group.
std::string BigScene() {
    std::string roots;
    for (int g = 0; g < 50; ++g) {
        const std::string next = Numbered("Group", (g + 1) % 50);
        std::string items;
        for (int i = 0; i < 9; ++i)
            items.append(i ? "," : "").append(Node(Numbered("Item", i), next, "", true));
        roots.append(g ? "," : "").append(Node(Numbered("Group", g), next, items, true));
    }
    return R"({"objects": [)" + roots + "]}";
}

// One root, seven panels of six items: 50 objects, two components each, refs inside the copy.
std::string Widget() {
    std::string panels;
    for (int p = 0; p < 7; ++p) {
        const std::string panel = Numbered("Panel", p);
        std::string items;
        for (int i = 0; i < 6; ++i)
            items.append(i ? "," : "")
                .append(Node(Numbered("Item", i), std::string("Widget/").append(panel), "", false));
        panels.append(p ? "," : "").append(Node(panel, "Widget", items, false));
    }
    return Node("Widget", "Widget/Panel0", panels, false);
}

class SceneContent {
  public:
    SceneContent() {
        std::string pattern = (fs::temp_directory_path() / "orrin-bench-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data()) ? pattern : "";
        fs::create_directories(fs::path(root_) / "scenes");
        fs::create_directories(fs::path(root_) / "Prefabs");
        std::ofstream(fs::path(root_) / "scenes" / "Big.json") << BigScene();
        std::ofstream(fs::path(root_) / "Prefabs" / "Widget.json") << Widget();
        previousRoot_ = host::Resources::Root();
        host::Resources::SetRoot(root_);
        RegisterBenchTypes();
    }
    ~SceneContent() {
        host::Resources::SetRoot(previousRoot_);
        host::SceneLoader::ClearTemplateCache();
        fs::remove_all(root_);
    }

  private:
    std::string root_;
    std::string previousRoot_;
};

// Reading, parsing and building the 500-object scene from its file, then bringing it in (Awake and
// OnEnable). Unloading it again is not timed.
void BM_LoadSceneFromFile(benchmark::State& state) {
    SceneContent content;
    host::Engine engine;
    for (auto _ : state) {
        auto roots = host::SceneLoader::ReadScene("Big");
        if (!roots || roots->size() != 50) {
            state.SkipWithError("the scene did not load");
            break;
        }
        host::Scene& scene = engine.CreateScene("Big");
        engine.AddRoots(scene, std::move(*roots));
        state.PauseTiming();
        engine.UnloadScene(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneFromFile)->Unit(benchmark::kMillisecond);

// Of the above, what reading and parsing the file takes (and freeing the document).
void BM_ParseSceneFile(benchmark::State& state) {
    SceneContent content;
    for (auto _ : state) {
        auto text = host::Resources::LoadText("scenes/Big");
        auto document = text ? host::ParseJson(*text) : std::nullopt;
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ParseSceneFile)->Unit(benchmark::kMillisecond);

// One copy of the 50-object template, its document already parsed.
void BM_InstantiateTemplate(benchmark::State& state) {
    SceneContent content;
    host::Engine engine;
    host::Scene* scene = &engine.CreateScene("Copies");
    engine.SetActiveScene(*scene);
    int copies = 0;
    for (auto _ : state) {
        if (!host::Instantiate("Prefabs/Widget")) {
            state.SkipWithError("the template did not load");
            break;
        }
        // Clear the copies now and then, untimed, so the scene stays small.
        if (++copies % 64 == 0) {
            state.PauseTiming();
            engine.UnloadScene(*scene);
            scene = &engine.CreateScene("Copies");
            engine.SetActiveScene(*scene);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
