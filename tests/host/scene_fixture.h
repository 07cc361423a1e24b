/*
 * Provides components that record what happens to them, one that holds authored fields of many
 * kinds, and a fixture that loads them from files in a temporary folder. Each type lists its
 * authored fields in a Fields template, which hands name and member to whatever visitor is passed
 * in. RegisterTestTypes makes the types and their operations known by name, and SceneFileTest
 * calls it before each test. Registry, asset registry, template cache, resource root and journal
 * are shared by the process, so the fixture clears or restores what a test may leave in them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/asset_registry.h"
#include "host/callbacks.h"
#include "host/data_asset.h"
#include "host/engine.h"
#include "host/math.h"
#include "host/registry.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

// Small component types for scene, template and registry tests, and a fixture with a content
// folder of its own.
namespace scenetest {

// Kept outside the components, so entries survive the objects that wrote them and OnDestroy can
// still be checked. Being a static in an inline function, it is one list for all sources that
// include this header.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records its lifecycle with what its fields held at the time.
class Probe : public host::Component {
  public:
    std::string tag;
    host::Ref<host::SceneObject> target;
    std::string lookup;  // an object Awake looks for in the loaded scenes

    template <class V>
    void Fields(V& v) {
        v("tag", tag);
        v("target", target);
        v("lookup", lookup);
    }

    void Awake() override {
        // Shows whether references are already linked and other objects can be found when Awake
        // runs. With tag "a", a target named Lamp and lookup "Hall", the entry is "a.Awake
        // target=Lamp found Hall"; without target and lookup it is just "a.Awake".
        std::string seen = target ? " target=" + target->name() : "";
        if (!lookup.empty())
            seen += (host::Engine::Current().FindObject(lookup) ? " found " : " missing ") + lookup;
        Note("Awake" + seen);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const std::string& what) { Journal().push_back(tag + "." + what); }
};

// The target of bound operations.
class Counter : public host::Component {
  public:
    int total = 0;
    std::string text;
    bool flag = false;
    float ratio = 0;

    // Only total is an authored field. The text, flag and ratio below it in the class change
    // through operations alone.
    template <class V>
    void Fields(V& v) {
        v("total", total);
    }

    // Apart from Bump and Add, which share total, each operation writes a field of its own, so a
    // test can see which one was called and with what.
    void Bump() { ++total; }
    void Add(int amount) { total += amount; }
    void SetText(const std::string& value) { text = value; }
    void SetFlag(bool value) { flag = value; }
    void SetRatio(float value) { ratio = value; }
};

// A type without authored fields.
class Plain : public host::Component {};

class Note : public host::DataAssetFields<Note> {
  public:
    std::string text;
    template <class V>
    void Fields(V& v) {
        v("text", text);
    }
    void SetText(const std::string& value) { text = value; }
};

// The gap is deliberate in effect: Busy is 2 but second in the list, so taking a value for a
// position would give a wrong result.
enum class Mood { Calm = 0, Busy = 2 };

// A plain struct and not a component, but visited through Fields in the same way, both as a single
// member and inside a list.
struct Step {
    std::string label;
    int count = 0;
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("count", count);
    }
};

// One field of every kind a scene file can author.
class Prop : public host::Component {
  public:
    bool flag = false;
    int count = 0;
    float ratio = 0;
    double exact = 0;
    std::string label;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    Step step;
    std::vector<Step> steps;
    host::Vector2 size;
    host::Vector3 offset;
    host::Color tint;
    host::Color shade;
    host::Quaternion turn;
    host::Quaternion spin;
    host::Ref<host::SceneObject> target;
    std::vector<host::Ref<host::SceneObject>> targets;
    host::Ref<Counter> counter;
    host::Ref<Counter> namedCounter;
    host::Ref<Note> note;
    host::Ref<Note> noteById;
    // The argument lists fit operations of Counter: none for Bump, an int for Add, a string for
    // SetText.
    host::Callbacks<> onTap;
    host::Callbacks<int> onCount;
    host::Callbacks<std::string> onText;

    // The strings are the names a visitor sees, so renaming a member without its string leaves
    // authored files valid, while changing the string does not.
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("ratio", ratio);
        v("exact", exact);
        v("label", label);
        v("mood", mood);
        v("numbers", numbers);
        v("step", step);
        v("steps", steps);
        v("size", size);
        v("offset", offset);
        v("tint", tint);
        v("shade", shade);
        v("turn", turn);
        v("spin", spin);
        v("target", target);
        v("targets", targets);
        v("counter", counter);
        v("namedCounter", namedCounter);
        v("note", note);
        v("noteById", noteById);
        v("onTap", onTap);
        v("onCount", onCount);
        v("onText", onText);
    }
};

// Runs again for each test on the same registry, so it depends on repeated registration keeping
// existing entries. The operation names given here are the ones SendMessage looks for.
inline void RegisterTestTypes(host::Registry& registry) {
    registry.Component<Probe>("Probe");
    registry.Component<Prop>("Prop");
    registry.Component<Plain>("Plain");
    registry.Component<Counter>("Counter")
        .Op("Bump", &Counter::Bump)
        .Op("Add", &Counter::Add)
        .Op("SetText", &Counter::SetText)
        .Op("SetFlag", &Counter::SetFlag)
        .Op("SetRatio", &Counter::SetRatio);
    registry.Asset<Note>("Note").Op("SetText", &Note::SetText);
}

class SceneFileTest : public testsupport::EngineTest {
  protected:
    // The old root is saved before the new one is set. The template cache is emptied because an
    // earlier test may have used the same resource path for another file.
    SceneFileTest() : previousRoot_(host::Resources::Root()) {
        host::Resources::SetRoot(content_.path());
        RegisterTestTypes(host::Registry::Instance());
        host::SceneLoader::ClearTemplateCache();
        Journal().clear();
    }
    // The root is restored before content_ is destroyed. Assets added or loaded by the test are
    // dropped here, so pointers to them must not be kept beyond it.
    ~SceneFileTest() override {
        host::Resources::SetRoot(previousRoot_);
        host::SceneLoader::ClearTemplateCache();
        host::AssetRegistry::Instance().UnloadAll();
    }

    // Writes content/<resourcePath>.json.
    void Write(std::string_view resourcePath, std::string_view text) {
        std::filesystem::path file = File(resourcePath);
        // Creates the folders in between, so a path such as "assets/Hello" works without
        // preparation.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::string File(std::string_view resourcePath) const {
        return content_.path() + "/" + std::string(resourcePath) + ".json";
    }

    // Name and id are set before the note is handed over, so the registry receives it complete.
    // The registry owns it from then on; the returned pointer must not be deleted.
    Note* AddNote(const std::string& name, int id) {
        auto note = std::make_unique<Note>();
        note->SetName(name);
        note->SetInstanceID(id);
        return host::AssetRegistry::Instance().Add(std::move(note));
    }

    std::vector<std::string> Errors() const { return log.Texts(host::LogLevel::Error); }

  private:
    testsupport::TempDir content_;
    std::string previousRoot_;
};

}  // namespace scenetest
