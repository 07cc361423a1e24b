/*
 * Feeds JSON scene files to the loader and checks the objects, references, callbacks, wake order
 * and error texts that result. Except for the first test, which calls ReadScene directly, each
 * test writes a build list and one or more scene files, asks SceneManager for a load and calls
 * Step(), because the request takes effect in the next frame. Results are read back from the
 * engine's lookups, from the Journal that Probe components fill as they wake, and from Errors().
 * Journal and log keep growing during a test, so a test that judges a single load clears them
 * first.
 */
#include "host/scene_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "host/scene_manager.h"
#include "scene_fixture.h"

namespace {

using host::LoadSceneMode;
using host::Quaternion;
using host::SceneManager;
using host::SceneObject;
using host::Vector3;
using scenetest::Counter;
using scenetest::Journal;
using scenetest::Prop;
using Lines = std::vector<std::string>;

// Adds shorthands for the build list and for lookups in the running engine; the engine, the file
// helpers and the log come from the base fixture.
class SceneLoaderTest : public scenetest::SceneFileTest {
  protected:
    // A scene's place in the list is its build index, so WriteBuild({"Menu", "Room"}) writes
    // {"scenes": ["Menu", "Room"]} and makes Room index 1. Names are pasted in without JSON
    // escaping, so they must not hold quotes or backslashes.
    void WriteBuild(const Lines& scenes) {
        std::string list;
        for (const std::string& scene : scenes) list += (list.empty() ? "\"" : ", \"") + scene + "\"";
        Write("build", R"({"scenes": [)" + list + "]}");
    }

    // A path that finds no object gives null instead of a crash, so callers assert on the result
    // before using it.
    template <typename T>
    T* Find(const char* path) {
        SceneObject* object = engine.FindObject(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Keeps the order of LoadedScenes(), which the tests compare as well as the names.
    Lines LoadedSceneNames() const {
        Lines names;
        for (const auto& scene : engine.LoadedScenes()) names.push_back(scene->name());
        return names;
    }
};

// Room's Prop holds one field for each JSON form the reader accepts. Vectors, colours and
// rotations appear both as arrays and as keyed objects.
TEST_F(SceneLoaderTest, ReadsFieldsOfEveryKind) {
    // Both notes must exist before the file is read, or its references would have nothing to bind
    // to. One is looked up by name and the other by id 42, so mixing up the two lookups would
    // show.
    scenetest::Note* greeting = AddNote("Greeting", 41);
    scenetest::Note* other = AddNote("Other", 42);
    Write("scenes/Fields", R"({"objects": [
        {"name": "Room", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2], "static": true,
         "components": [
            {"type": "Prop", "fields": {
                "flag": true, "count": -4, "ratio": 0.25, "exact": 0.125, "label": "lamp", "mood": 2,
                "numbers": [1, 2, 3],
                "step": {"label": "one", "count": 1},
                "steps": [{"label": "a"}, {"label": "b", "count": 2}],
                "size": [3, 4], "offset": {"x": 1, "y": 2, "z": 3},
                "tint": [0.5, 0.25, 0], "shade": {"r": 1, "g": 0, "b": 0, "a": 0.5},
                "turn": [0, 90, 0], "spin": {"x": 0, "y": 1, "z": 0, "w": 0},
                "target": {"object": "Shelf/Book"},
                "targets": [{"object": "Room"}, null, {"object": "Shelf"}],
                "counter": {"object": "Shelf/Book"},
                "namedCounter": {"object": "Shelf/Book", "component": "Counter"},
                "note": {"asset": "Greeting"}, "noteById": {"instanceID": 42}}},
            {"type": "Plain", "enabled": false}],
         "children": [{"name": "Hidden", "active": false}]},
        {"name": "Shelf", "children": [
            {"name": "Book", "components": [{"type": "Probe"}, {"type": "Counter", "fields": {"total": 5}}]}]}
    ]})");

    // ReadScene hands back the root objects without a build list or a frame. The assertion stops
    // the test before the result is dereferenced and prints the logged errors as the reason.
    auto roots = host::SceneLoader::ReadScene("Fields");
    ASSERT_TRUE(roots) << ::testing::PrintToString(Errors());
    ASSERT_EQ(roots->size(), 2u);
    // room, book and prop are borrowed from the tree held by roots, so roots has to stay alive
    // until the last check.
    SceneObject& room = *(*roots)[0];
    SceneObject* book = (*roots)[1]->Find("Book");
    ASSERT_NE(book, nullptr);
    auto* prop = room.GetComponent<Prop>();
    ASSERT_NE(prop, nullptr);

    EXPECT_EQ(room.transform().localPosition, (Vector3{1, 2, 3}));
    // Three numbers are taken as Euler angles, so [0, 90, 0] becomes the quaternion for 90 about
    // y.
    EXPECT_EQ(room.transform().localRotation, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(room.transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_TRUE(room.isStatic);
    // The child is still found by name although it is inactive.
    EXPECT_FALSE(room.Find("Hidden")->activeSelf());
    EXPECT_FALSE(room.GetComponent<scenetest::Plain>()->enabled());

    EXPECT_TRUE(prop->flag);
    EXPECT_EQ(prop->count, -4);
    // 0.25 and 0.125 have exact binary forms, so plain equality works here without a tolerance.
    EXPECT_EQ(prop->ratio, 0.25f);
    EXPECT_EQ(prop->exact, 0.125);
    EXPECT_EQ(prop->label, "lamp");
    // Enums are read by number: 2 in the file is Mood::Busy.
    EXPECT_EQ(prop->mood, scenetest::Mood::Busy);
    EXPECT_EQ(prop->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(prop->step.label, "one");
    EXPECT_EQ(prop->step.count, 1);
    // The size is asserted first because indexing a shorter vector below would be undefined
    // behaviour.
    ASSERT_EQ(prop->steps.size(), 2u);
    EXPECT_EQ(prop->steps[0].label, "a");
    EXPECT_EQ(prop->steps[1].count, 2);
    EXPECT_EQ(prop->size, (host::Vector2{3, 4}));
    EXPECT_EQ(prop->offset, (Vector3{1, 2, 3}));
    // An array of three numbers leaves alpha at 1, while the keyed form of shade sets it to 0.5.
    EXPECT_EQ(prop->tint, (host::Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(prop->shade, (host::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(prop->turn, Quaternion::Euler(0, 90, 0));
    // Keys x, y, z and w are raw quaternion components, not angles, so they arrive unchanged.
    EXPECT_EQ(prop->spin, (Quaternion{0, 1, 0, 0}));

    // References point forward in the file, into the objects just built.
    EXPECT_EQ(prop->target.get(), book);
    // A null entry keeps its slot in the list: index 1 is an empty reference and Shelf stays at
    // index 2 instead of moving up.
    ASSERT_EQ(prop->targets.size(), 3u);
    EXPECT_EQ(prop->targets[0].get(), &room);
    EXPECT_FALSE(prop->targets[1]);
    EXPECT_EQ(prop->targets[2].get(), (*roots)[1].get());
    // With no "component" named, the field's type picks one. Book lists a Probe before its
    // Counter, so simply taking the first component would fail here.
    EXPECT_EQ(prop->counter.get(), book->GetComponent<Counter>());
    EXPECT_EQ(prop->namedCounter.get(), book->GetComponent<Counter>());
    EXPECT_EQ(prop->counter->total, 5);
    EXPECT_EQ(prop->note.get(), greeting);
    EXPECT_EQ(prop->noteById.get(), other);
    EXPECT_TRUE(Errors().empty());
}

// Each callback list is filled from the file and then invoked from code, so the checks cover both
// the binding and the argument passing.
TEST_F(SceneLoaderTest, CallbacksCallTheirBoundOperations) {
    WriteBuild({"Buttons"});
    // An entry with "component" calls an operation of that component; the Panel entry has none and
    // calls SetActive of the object itself.
    Write("scenes/Buttons", R"({"objects": [
        {"name": "Button", "components": [{"type": "Prop", "fields": {
            "onTap": [{"object": "Target", "component": "Counter", "call": "Bump"},
                      {"object": "Target", "component": "Counter", "call": "Add", "arg": 2},
                      {"object": "Target", "component": "Counter", "call": "SetText", "arg": "tapped"},
                      {"object": "Panel", "call": "SetActive", "arg": false}],
            "onCount": [{"object": "Target", "component": "Counter", "call": "Add"},
                        {"object": "Target", "component": "Counter", "call": "Add", "arg": 10},
                        {"object": "Target", "component": "Counter", "call": "Bump"}],
            "onText": [{"object": "Target", "component": "Counter", "call": "SetText"},
                       {"object": "Other", "component": "Counter", "call": "Bump"}]}}]},
        {"name": "Target", "components": [{"type": "Counter"}]},
        {"name": "Other", "components": [{"type": "Counter"}]},
        {"name": "Panel"}
    ]})");
    SceneManager::LoadScene("Buttons");
    Step();
    auto* prop = Find<Prop>("Button");
    auto* target = Find<Counter>("Target");
    auto* other = Find<Counter>("Other");
    SceneObject* panel = engine.FindObject("Panel");
    // All four pointers are used below, so a failed load ends the test here with the logged errors
    // instead of crashing.
    ASSERT_TRUE(prop && target && other && panel) << ::testing::PrintToString(Errors());

    prop->onTap.Invoke();
    // Bump adds 1 and Add adds its fixed 2, so the total goes from 0 to 3.
    EXPECT_EQ(target->total, 3);
    EXPECT_EQ(target->text, "tapped");
    EXPECT_FALSE(panel->activeSelf());

    // Without "arg" the list's argument is passed; with one, it is ignored.
    prop->onCount.Invoke(4);
    // The first 3 is left over from onTap. Add then receives the invoked 4, the next Add uses its
    // own 10 and Bump adds 1, which makes 18.
    EXPECT_EQ(target->total, 3 + 4 + 10 + 1);
    prop->onText.Invoke("hello");
    EXPECT_EQ(target->text, "hello");
    // Bump takes no argument, yet it can sit in a list that passes a string; the string is dropped
    // for that entry.
    EXPECT_EQ(other->total, 1);

    // From here on target must not be used, as its object is gone after the Step. Invoking lists
    // that still name it must do no harm, and the rest of a list must still run: Other's Bump in
    // onText takes its total from 1 to 2.
    host::Destroy(target->gameObject());
    Step();
    prop->onTap.Invoke();
    prop->onText.Invoke("again");
    EXPECT_EQ(other->total, 2);
}

// Covers the order in which components wake, and that fields and references are already set when
// Awake runs.
TEST_F(SceneLoaderTest, ObjectsComeInInHierarchyOrderWithTheirFieldsSet) {
    WriteBuild({"Order"});
    Write("scenes/Order", R"({"objects": [
        {"name": "Parent",
         "components": [{"type": "Probe", "fields": {"tag": "p", "target": {"object": "Later"}, "lookup": "Later"}}],
         "children": [
            {"name": "Child", "components": [{"type": "Probe", "fields": {"tag": "c"}},
                                             {"type": "Probe", "fields": {"tag": "c2"}}]},
            {"name": "Off", "active": false, "components": [{"type": "Probe", "fields": {"tag": "off"}}]}]},
        {"name": "Later", "components": [
            {"type": "Probe", "fields": {"tag": "l", "target": {"object": "Parent/Child"}}},
            {"type": "Probe", "enabled": false, "fields": {"tag": "disabled"}}]}
    ]})");
    SceneManager::LoadScene("Order");
    EXPECT_TRUE(Journal().empty()) << "a load waits for the next frame";
    Step();
    // Each component gets Awake and OnEnable back to back, a parent before its children and the
    // first root before the second; Start follows once all of them have woken. The first entry
    // shows that Later can already be found during p's Awake, so the whole tree exists before
    // anything wakes. "off" leaves no entry because its object is inactive, while "disabled" gets
    // Awake but neither OnEnable nor Start.
    EXPECT_EQ(Journal(), (Lines{"p.Awake target=Later found Later", "p.OnEnable", "c.Awake", "c.OnEnable",
                                "c2.Awake", "c2.OnEnable", "l.Awake target=Child", "l.OnEnable",
                                "disabled.Awake", "p.Start", "c.Start", "c2.Start", "l.Start"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Order");
}

// Walks one engine through a chain of loads, so each block starts from the scenes the block before
// it left behind.
TEST_F(SceneLoaderTest, SingleReplacesTheLoadedScenesAndAdditiveAddsToThem) {
    WriteBuild({"Menu", "Room", "Overlay", "Hud"});
    // Builds the text of a scene with one root whose Probe writes to the Journal under the given
    // tag. Both strings are pasted in unescaped.
    auto probe = [](const char* root, const char* tag) {
        return std::string(R"({"objects": [{"name": ")") + root +
               R"(", "components": [{"type": "Probe", "fields": {"tag": ")" + tag + R"("}}]}]})";
    };
    // Written out by hand because it needs two roots: MenuRoot goes away with its scene, and
    // Keeper is made to outlive it.
    Write("scenes/Menu", R"({"objects": [
        {"name": "MenuRoot", "components": [{"type": "Probe", "fields": {"tag": "menu"}}]},
        {"name": "Keeper", "components": [{"type": "Probe", "fields": {"tag": "keeper"}}]}]})");
    Write("scenes/Room", probe("RoomRoot", "room"));
    Write("scenes/Overlay", probe("OverlayRoot", "overlay"));
    Write("scenes/Hud", probe("HudRoot", "hud"));
    Lines loaded;
    // The listener holds loaded by reference and the event belongs to SceneManager, so the token
    // is kept to remove the listener at the end of the test.
    auto token = SceneManager::sceneLoaded().Add([&](host::Scene& scene) { loaded.push_back(scene.name()); });

    // These lookups need just the build list, so they answer before any load. With four scenes the
    // valid indices are 0 to 3; index 4 gives an empty name and an unknown name gives -1, without
    // an error being needed to tell.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 4);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(1), "Room");
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(4), "");
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Hud"), 3);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Nope"), -1);

    SceneManager::LoadScene(0);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    // Moves Keeper to the engine's persistent scene, which the replacing loads below leave alone.
    engine.FindObject("Keeper")->DontDestroyOnLoad();

    // Drops the entries from Menu's wake-up so that the list checked below holds just the change
    // of scenes.
    Journal().clear();
    SceneManager::LoadScene("Room");
    Step();
    // The persistent scene still holds Keeper at this point but is not among the loaded scenes.
    EXPECT_EQ(LoadedSceneNames(), (Lines{"Room"}));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(engine.FindObject("MenuRoot"), nullptr);
    ASSERT_NE(engine.FindObject("Keeper"), nullptr);
    EXPECT_EQ(engine.FindObject("Keeper")->scene(), &engine.PersistentScene());
    // The old scene is destroyed before the new one wakes. Keeper's probe adds no entry, so it was
    // neither destroyed nor woken a second time.
    EXPECT_EQ(Journal(), (Lines{"menu.OnDestroy", "room.Awake", "room.OnEnable", "room.Start"}));

    // Requests of one frame all apply, in order.
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(LoadedSceneNames(), (Lines{"Room", "Overlay", "Hud"}));
    // An additive load also makes its scene the active one, so after two in one frame the later
    // one wins.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hud");

    // Without a mode the load replaces what is there. Room is itself loaded already, so this also
    // covers reloading a scene.
    SceneManager::LoadScene("Room");
    Step();
    EXPECT_EQ(LoadedSceneNames(), (Lines{"Room"}));
    EXPECT_EQ(engine.FindObject("OverlayRoot"), nullptr);
    EXPECT_NE(engine.FindObject("Keeper"), nullptr);
    // One notification per load, additive ones included, which is why Room appears twice.
    EXPECT_EQ(loaded, (Lines{"Menu", "Room", "Overlay", "Hud", "Room"}));
    SceneManager::sceneLoaded().Remove(token);
}

// A bad name or index is refused at the call itself, so no change is pending even before the next
// frame.
TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedAndChangesNothing) {
    WriteBuild({"Home"});
    Write("scenes/Home", R"({"objects": [{"name": "HomeRoot"}]})");
    SceneManager::LoadScene("Home");
    Step();
    SceneManager::LoadScene("Nowhere");
    // The build list has one scene, so 3 is out of range.
    SceneManager::LoadScene(3);
    EXPECT_FALSE(engine.HasPendingSceneChange());
    Step();
    EXPECT_EQ(Errors(), (Lines{R"(LoadScene: no scene "Nowhere" in the build list)",
                               "LoadScene: no scene at build index 3"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_NE(engine.FindObject("HomeRoot"), nullptr);
}

// A scene whose Room/Door carries `components`; Room's probe shows whether anything of it woke.
std::string Door(const std::string& door) {
    // door is the JSON of one child object, pasted in as it is. Room carries its own Probe and
    // precedes the child, so a scene that came in half built would show up in the Journal as
    // "bad".
    return R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "fields": {"tag": "bad"}}],
                            "children": [)" +
           door + "]}]}";
}
// fields is a whole JSON object with its braces. Door also gets a Counter, so that callbacks aimed
// at Room/Door resolve and each case fails for the reason it is about.
std::string DoorProp(const std::string& fields) {
    return Door(R"({"name": "Door", "components": [{"type": "Prop", "fields": )" + fields +
                R"(}, {"type": "Counter"}]})");
}

// An entry may name a data asset in place of an object. onTap passes nothing, so its entry carries
// the text; onText hands over the string it is invoked with.
TEST_F(SceneLoaderTest, CallbacksCanCallADataAssetsOperations) {
    scenetest::Note* greeting = AddNote("Greeting", 7);
    WriteBuild({"Buttons"});
    Write("scenes/Buttons", R"({"objects": [
        {"name": "Button", "components": [{"type": "Prop", "fields": {
            "onTap": [{"asset": "Greeting", "call": "SetText", "arg": "fixed"}],
            "onText": [{"asset": "Greeting", "call": "SetText"}]}}]}
    ]})");
    SceneManager::LoadScene("Buttons");
    Step();
    auto* prop = Find<Prop>("Button");
    ASSERT_TRUE(prop) << ::testing::PrintToString(Errors());

    prop->onTap.Invoke();
    EXPECT_EQ(greeting->text, "fixed");
    prop->onText.Invoke("passed");
    EXPECT_EQ(greeting->text, "passed");
}

// Every case replaces scenes/Bad, tries to load it over the running Good scene and expects exactly
// one error. A plain load would have thrown Good out, so Good surviving shows that the file is
// checked before anything is unloaded.
TEST_F(SceneLoaderTest, ABadFileIsOneErrorAndTheRunningSceneStays) {
    // Shared by the cases that put a string where an int belongs: a record member and a callback's
    // "arg".
    const std::string intMessage = "expected an integer from -2147483648 to 2147483647";
    struct Case {
        std::string text;  // empty: no file at all
        std::string error;
        // Set where the message ends in the JSON parser's own words, so that just its start is
        // compared.
        bool prefixOnly = false;
    };
    // Errors give the object's path, then the component, then the field. A child without a name is
    // shown by its index, as in Room/#0, and steps[1].count is the count of the second element of
    // steps.
    const Case cases[] = {
        {R"({"objects": [)", "not JSON: ", true},
        {R"({"roots": []})", R"(expected {"objects": [...]})"},
        {"", "no such file"},
        {Door(R"({"name": "Door", "components": [{"type": "Doorr"}]})"),
         "Room/Door, component Doorr: unknown component type"},
        {Door(R"({"name": "Door", "components": [{"type": "Counter", "fields": {"totl": 1}}]})"),
         R"(Room/Door, component Counter, field "totl": unknown field)"},
        {Door(R"({"name": "Door", "components": [{"type": "Plain", "fields": {"x": 1}}]})"),
         R"(Room/Door, component Plain, field "x": unknown field)"},
        {Door(R"({"name": "Door", "position": [1, 2]})"),
         R"(Room/Door, field "position": expected [x, y, z] or {"x": .., "y": .., "z": ..})"},
        {Door(R"({"name": "Door", "colour": 1})"), R"(Room/Door, field "colour": unknown field)"},
        {Door(R"({"components": []})"), R"(Room/#0, field "name": expected a string)"},
        {DoorProp(R"({"label": 3})"), R"(Room/Door, component Prop, field "label": expected a string)"},
        {DoorProp(R"({"steps": [{"label": "a"}, {"count": "two"}]})"),
         R"(Room/Door, component Prop, field "steps[1].count": )" + intMessage},
        {DoorProp(R"({"step": {"lable": "x"}})"),
         R"(Room/Door, component Prop, field "step.lable": unknown field)"},
        {DoorProp(R"({"target": {"object": "Room/Nowhere"}})"),
         R"(Room/Door, component Prop, field "target": no object at "Room/Nowhere")"},
        {DoorProp(R"({"counter": {"object": "Room"}})"),
         R"(Room/Door, component Prop, field "counter": "Room" has no component of the field's type)"},
        {DoorProp(R"({"counter": {"object": "Room", "component": "Probe"}})"),
         R"(Room/Door, component Prop, field "counter": Probe is not of the field's type)"},
        {DoorProp(R"({"note": {"asset": "Nobody"}})"),
         R"(Room/Door, component Prop, field "note": no data asset is named "Nobody")"},
        {DoorProp(R"({"onTap": [{"object": "Room", "component": "Probe", "call": "Bump"}]})"),
         R"(Room/Door, component Prop, field "onTap[0]": Probe has no operation "Bump")"},
        {DoorProp(
             R"({"onTap": [{"object": "Room/Door", "component": "Counter", "call": "Add", "arg": "two"}]})"),
         R"(Room/Door, component Prop, field "onTap[0].arg": )" + intMessage},
        {DoorProp(R"({"onTap": [{"object": "Room/Door", "component": "Counter", "call": "Add"}]})"),
         R"(Room/Door, component Prop, field "onTap[0]": "Add" takes an int; give it an "arg")"},
        {DoorProp(R"({"onText": [{"object": "Room/Door", "component": "Counter", "call": "Add"}]})"),
         R"(Room/Door, component Prop, field "onText[0]": "Add" takes an int but the list passes a string)"},
        {DoorProp(
             R"({"onTap": [{"object": "Room/Door", "component": "Counter", "call": "Bump", "arg": 1}]})"),
         R"(Room/Door, component Prop, field "onTap[0].arg": "Bump" takes no argument)"},
        {DoorProp(R"({"onTap": [{"asset": "Nobody", "call": "SetText", "arg": "x"}]})"),
         R"(Room/Door, component Prop, field "onTap[0]": no data asset is named "Nobody")"},
        {DoorProp(R"({"onTap": [{"asset": "Greeting", "call": "Shout"}]})"),
         R"(Room/Door, component Prop, field "onTap[0]": "Greeting" has no operation "Shout")"},
        {DoorProp(
             R"({"onTap": [{"asset": "Greeting", "object": "Room/Door", "call": "SetText", "arg": "x"}]})"),
         R"(Room/Door, component Prop, field "onTap[0]": a call names an "asset" or an "object", not both)"},
    };
    // Greeting has to exist so that the "Shout" case gets past the asset lookup and fails on the
    // operation instead.
    AddNote("Greeting", 7);
    // Bad is listed although it has no file yet; otherwise the load would be refused at the build
    // list and never get as far as "no such file".
    WriteBuild({"Good", "Bad"});
    Write(
        "scenes/Good",
        R"({"objects": [{"name": "GoodRoot", "components": [{"type": "Probe", "fields": {"tag": "good"}}]}]})");
    SceneManager::LoadScene("Good");
    Step();
    // Every message starts with the scene's name and file, so the table holds just the part that
    // differs.
    const std::string label = R"(Scene "Bad" ()" + File("scenes/Bad") + "): ";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Removing the last case's file makes the case with empty text really run without one. In
        // the first round there is nothing to remove, which std::filesystem::remove reports by
        // returning false rather than throwing.
        std::filesystem::remove(File("scenes/Bad"));
        if (!c.text.empty()) Write("scenes/Bad", c.text);
        // Without this the errors of earlier cases would be counted again, and the Journal would
        // still hold Good's wake-up.
        log.Clear();
        Journal().clear();
        SceneManager::LoadScene("Bad");
        Step();
        const Lines errors = Errors();
        // A failed assertion ends the whole test, not just this case; errors[0] below relies on
        // there being an entry.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        if (c.prefixOnly) {
            EXPECT_THAT(errors[0], ::testing::StartsWith(label + c.error));
        } else {
            EXPECT_EQ(errors[0], label + c.error);
        }
        EXPECT_EQ(LoadedSceneNames(), (Lines{"Good"}));
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Good");
        EXPECT_NE(engine.FindObject("GoodRoot"), nullptr);
        EXPECT_EQ(engine.FindObject("Room"), nullptr);
        EXPECT_TRUE(Journal().empty())
            << "nothing of the bad file woke: " << ::testing::PrintToString(Journal());
    }
}

}  // namespace
