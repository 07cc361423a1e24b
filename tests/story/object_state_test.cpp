/*
 * Checks how object states are stored and shown. GameData keeps the states by object id in a
 * ScriptableDictionary, and the changers ask the loaded GameData for their state, then enable
 * objects or pick a picture. Storing a state changes nothing on screen until UpdateState runs,
 * whether called directly, through an event channel or in the changer's first frame. The assets
 * live in the shared AssetRegistry, so the fixture empties it before and after a test. The last
 * tests cover the dictionary's JSON form.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/asset_registry.h"
#include "host/engine.h"
#include "host/json.h"
#include "host/registry.h"
#include "host/render/picture.h"
#include "host/render/renderer.h"
#include "host/resources.h"
#include "host/scene_builder.h"
#include "host/serializer.h"
#include "story/game_data.h"
#include "story/game_event_listener.h"
#include "story/game_events.h"
#include "story/object_state_changer.h"
#include "story/quest_manager.h"
#include "story/register_story.h"
#include "story/scriptable_dictionary.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using host::AssetRegistry;
using host::LogLevel;
using host::SceneObject;
using testsupport::EngineTest;

namespace {

// The registry takes ownership, so the returned pointer must not be used after UnloadAll. Name and
// id are set first, so the asset is complete when it is added.
template <class T>
T* AddAsset(const std::string& name, int id) {
    auto asset = std::make_unique<T>();
    asset->SetName(name);
    asset->SetInstanceID(id);
    return AssetRegistry::Instance().Add(std::move(asset));
}

// The game data with its object-state dictionary, loaded in the run's registry.
class ObjectStateTest : public EngineTest {
  protected:
    ObjectStateTest() {
        // GameData::Instance() gives the first one loaded, so a GameData left over in the registry
        // would be found in place of this fixture's.
        AssetRegistry::Instance().UnloadAll();
        states = AddAsset<ScriptableDictionary>("ObjectStates", 501);
        data = AddAsset<GameData>("GameData", 502);
        data->objectStateDict = states;
    }
    // Leaves the shared registry empty for whatever test runs next in the same process.
    ~ObjectStateTest() override { AssetRegistry::Instance().UnloadAll(); }

    ScriptableDictionary* states = nullptr;
    GameData* data = nullptr;
};

TEST_F(ObjectStateTest, AnUnsetObjectIsInTheDefaultStateAndTheLaterStateWins) {
    EXPECT_EQ(data->GetObjectState("lamp"), "default");

    data->UpdateObjectState("lamp", "on");
    data->UpdateObjectState("door", "open");
    // A second update overwrites the value but keeps lamp's place, so the pairs are lamp, door and
    // not door, lamp.
    data->UpdateObjectState("lamp", "off");

    EXPECT_EQ(data->GetObjectState("lamp"), "off");
    EXPECT_EQ(states->Dictionary().pairs(),
              (std::vector<ScriptableDictionary::LocalDictionary::Pair>{{"lamp", "off"}, {"door", "open"}}));
}

TEST_F(ObjectStateTest, InstanceIsTheFirstLoadedGameDataAndIsLookedUpAgainOnceUnloaded) {
    EXPECT_EQ(GameData::Instance(), data);
    // A second GameData does not take over while the first is loaded.
    AddAsset<GameData>("Other", 503);
    EXPECT_EQ(GameData::Instance(), data);

    // The instance may not be remembered across this call: first there is none, then the newly
    // added one is found. The fixture's own pointers are stale from here on.
    AssetRegistry::Instance().UnloadAll();
    EXPECT_EQ(GameData::Instance(), nullptr);
    GameData* fresh = AddAsset<GameData>("Fresh", 504);
    EXPECT_EQ(GameData::Instance(), fresh);
}

TEST_F(ObjectStateTest, ANewGameForgetsTheStoryButKeepsTheRoom) {
    testsupport::TempDir content;
    const std::string previousRoot = host::Resources::Root();
    host::Resources::SetRoot(content.path());
    std::filesystem::create_directories(content.File("Json"));
    // Added while the Json folder is still empty, so loading the asset finds no dialogue. The file
    // is written afterwards, and only a new read can bring "wake" in.
    auto* dialogues = AddAsset<DialogueData>("DialogueData", 505);
    std::ofstream(content.File("Json/intro.json"))
        << R"({"quest": "Intro", "objects": [{"id": "wake", "lines": ["Up!"]}]})";

    auto* manager = AddAsset<QuestManager>("QuestManager", 506);
    manager->questFlags = {"wakeCompleted"};
    data->questManager = manager;
    data->dialogueData = dialogues;
    data->currentRoom = "Kitchen";
    data->lastRoomEntered = "Bedroom";
    data->startedFirstGame = true;
    data->UpdateObjectState("lamp", "on");
    // Confirms the starting point; without it the check after the reset could pass on dialogues
    // that were loaded earlier.
    ASSERT_EQ(dialogues->GetDialogue("Intro", "wake"), nullptr);

    data->ResetGame();
    // The files were needed during ResetGame alone. The root is put back before the temporary
    // folder goes out of scope.
    host::Resources::SetRoot(previousRoot);

    EXPECT_NE(dialogues->GetDialogue("Intro", "wake"), nullptr) << "dialogues are read again";
    EXPECT_EQ(data->lastRoomEntered, "");
    EXPECT_FALSE(data->startedFirstGame);
    EXPECT_EQ(data->currentRoom, "Kitchen");
    EXPECT_TRUE(manager->questFlags.empty());
    EXPECT_EQ(states->Dictionary().size(), 0u);
    EXPECT_EQ(data->GetObjectState("lamp"), "default");
}

TEST_F(ObjectStateTest, GameDataWritesItsFieldsInOrderWithAssetReferences) {
    data->currentRoom = "Bedroom";
    // References that were never set are written as instanceID 0, while the dictionary carries
    // 501, the id given in the fixture. Passing false gives the compact form on one line.
    EXPECT_EQ(
        host::DumpJson(data->WriteFields(), false),
        R"({"currentRoom":"Bedroom","lastRoomEntered":"","startedFirstGame":false,)"
        R"("questManager":{"instanceID":0},"dialogueData":{"instanceID":0},"objectStateDict":{"instanceID":501}})");
}

// The state-driven objects of one changer, under a root built inactive so every field is set
// before the changer goes live.
class StateChangerTest : public ObjectStateTest {
  protected:
    ObjectStateChanger* AddChanger(const std::vector<std::string>& entryStates) {
        root = SceneObject::Create("Lamp");
        root->SetActive(false);
        auto* changer = root->AddComponent<ObjectStateChanger>();
        changer->objectID = "lamp";
        for (size_t i = 0; i < entryStates.size(); ++i) {
            // The index makes names unique when two entries share a state: {"default", "on", "on"}
            // gives default0, on1 and on2. The children start active, so hiding them is the
            // changer's work.
            SceneObject* shown = SceneObject::Create(entryStates[i] + std::to_string(i), root);
            changer->states.push_back({entryStates[i], shown});
        }
        // Going live comes last, when the object id and the entries are filled in.
        root->SetActive(true);
        return changer;
    }

    // Reads each child's own active flag, not the parent's, and keeps the order in which the
    // children were made.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& child : root->children())
            if (child->activeSelf()) names.push_back(child->name());
        return names;
    }

    SceneObject* root = nullptr;
};

TEST_F(StateChangerTest, ShowsTheEntriesOfTheStoredStateFromTheFirstFrame) {
    ObjectStateChanger* changer = AddChanger({"default", "on", "on"});
    // Nothing is stored for lamp, so the first frame uses "default" and hides both "on" objects.
    Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"default0"}));

    struct Case {
        std::string state;
        std::vector<std::string> shown;
    };
    // The state "off" has no entry and hides everything, and storing "default" by name then works
    // like having nothing stored.
    const Case cases[] = {{"on", {"on1", "on2"}}, {"off", {}}, {"default", {"default0"}}};
    for (const Case& c : cases) {
        data->UpdateObjectState("lamp", c.state);
        changer->UpdateState();
        EXPECT_EQ(Shown(), c.shown) << c.state;
    }
}

TEST_F(StateChangerTest, WithoutGameDataItWarnsAndLeavesTheObjectsAlone) {
    ObjectStateChanger* changer = AddChanger({"default", "on"});
    // No frame has run yet, so both children are still active. With the GameData gone, UpdateState
    // must leave them so instead of hiding them or falling back to "default".
    AssetRegistry::Instance().UnloadAll();
    changer->UpdateState();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"default0", "on1"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No GameData loaded to read the state of lamp"));
}

// Authored as a scene would be: the update channel's listener calls UpdateState by name.
TEST_F(StateChangerTest, AnAuthoredChangerFollowsTheUpdateChannel) {
    RegisterStoryTypes(host::Registry::Instance());
    // The name is what the listener's "asset" reference in the JSON asks for, so the channel has
    // to be loaded before the scene is built.
    auto* update = AddAsset<BasicGameEvent>("UpdateObjectStates", 507);
    // The listener sits beside the changer and names it by object, component and call. The two
    // entries point at the child objects by path.
    auto node = host::ParseJson(R"({"name": "Lamp", "components": [
        {"type": "ObjectStateChanger", "fields": {"objectID": "lamp", "states": [
            {"state": "default", "enabledObject": {"object": "Lamp/Off"}},
            {"state": "on", "enabledObject": {"object": "Lamp/On"}}]}},
        {"type": "GameEventListener", "fields": {"gameEvent": {"asset": "UpdateObjectStates"},
            "basicResponse": [{"object": "Lamp", "component": "ObjectStateChanger", "call": "UpdateState"}]}}],
        "children": [{"name": "Off"}, {"name": "On"}]})");
    ASSERT_TRUE(node);
    host::SceneBuilder builder;
    ASSERT_TRUE(builder.Build(std::span<const host::Json>(&*node, 1))) << builder.error();
    // root is set to the authored tree, because Shown() reads the children of root.
    root = engine.ActiveScene().Add(std::move(builder.TakeRoots().front()));
    Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Off"}));

    data->UpdateObjectState("lamp", "on");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Off"})) << "nothing follows the dictionary by itself";
    // The raise runs the listener's callback, which calls UpdateState, and the change shows
    // without another Step.
    update->Raise();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"On"}));
}

// A character on two renderers, with its pictures in a content folder of its own.
class CharacterStateTest : public ObjectStateTest {
  protected:
    CharacterStateTest() : previousRoot(host::Resources::Root()) {
        host::Resources::SetRoot(content.path());
        // Pictures cached under the same paths from another root would otherwise be found instead
        // of the files written below.
        host::ClearPictureCache();
        std::filesystem::create_directories(content.File("Images/CharacterStates"));
        for (const char* name : {"neutral", "happy", "sad"})
            std::ofstream(content.File("Images/CharacterStates/") + name + ".svg")
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
    }
    ~CharacterStateTest() override {
        // Drops the pictures of this folder before the old root returns, so later tests do not get
        // them under an equal path.
        host::ClearPictureCache();
        host::Resources::SetRoot(previousRoot);
    }

    // The second renderer is always created but is assigned to ren2 on request. Without it, a test
    // can check that the changer left that renderer untouched.
    CharacterStateChanger* AddCharacter(bool withSecondRenderer) {
        SceneObject* player = SceneObject::Create("Player");
        player->SetActive(false);
        body = player->AddComponent<host::MeshRenderer>();
        shadow = player->AddComponent<host::MeshRenderer>();
        auto* changer = player->AddComponent<CharacterStateChanger>();
        changer->objectID = "player";
        changer->defaultSpriteName = "neutral";
        changer->ren = body;
        if (withSecondRenderer) changer->ren2 = shadow;
        player->SetActive(true);
        return changer;
    }

    // The picture's path tells the result, relative to the resource root and without the
    // extension; a renderer with no texture reads "nothing".
    static std::string Shows(const host::Renderer* renderer) {
        return renderer->material.mainTexture ? renderer->material.mainTexture.path() : "nothing";
    }

    testsupport::TempDir content;
    std::string previousRoot;
    host::Renderer* body = nullptr;
    host::Renderer* shadow = nullptr;
};

TEST_F(CharacterStateTest, ShowsTheStateAsAPictureOnEachRendererItHas) {
    struct Case {
        std::string name;
        bool withSecondRenderer;
        std::function<void(CharacterStateChanger&, GameData&)> act;
        std::string body;
        std::string shadow;
    };
    // The default state has no picture named after it: it is shown as defaultSpriteName, here
    // neutral, whether nothing is stored or "default" is set by hand. The row with one renderer
    // expects its shadow to stay bare.
    const Case cases[] = {
        {"nothing stored", true, [](CharacterStateChanger& c, GameData&) { c.UpdateState(); },
         "Images/CharacterStates/neutral", "Images/CharacterStates/neutral"},
        {"stored state", true,
         [](CharacterStateChanger& c, GameData& d) {
             d.UpdateObjectState("player", "sad");
             c.UpdateState();
         },
         "Images/CharacterStates/sad", "Images/CharacterStates/sad"},
        {"set directly", true, [](CharacterStateChanger& c, GameData&) { c.SetState("happy"); },
         "Images/CharacterStates/happy", "Images/CharacterStates/happy"},
        {"set to default", true, [](CharacterStateChanger& c, GameData&) { c.SetState("default"); },
         "Images/CharacterStates/neutral", "Images/CharacterStates/neutral"},
        {"one renderer", false, [](CharacterStateChanger& c, GameData&) { c.SetState("happy"); },
         "Images/CharacterStates/happy", "nothing"},
    };
    for (const Case& c : cases) {
        // Without this the "sad" stored by the second row would still be in the dictionary for the
        // rows after it.
        states->Dictionary().Clear();
        CharacterStateChanger* changer = AddCharacter(c.withSecondRenderer);
        c.act(*changer, *data);
        // Checked before a Step, so the pictures come from the row's own action and not from the
        // changer's first frame.
        EXPECT_EQ(Shows(body), c.body) << c.name;
        EXPECT_EQ(Shows(shadow), c.shadow) << c.name;
        host::Destroy(changer->gameObject());
        Step();
    }
}

TEST_F(CharacterStateTest, SetStateLogsAndStoresNothing) {
    CharacterStateChanger* changer = AddCharacter(true);
    changer->SetState("happy");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setting state: happy"));
    EXPECT_EQ(data->GetObjectState("player"), "default");
    // SetState left the dictionary alone, so the first frame reads "default" again and replaces
    // happy with neutral.
    Step();
    EXPECT_EQ(Shows(body), "Images/CharacterStates/neutral") << "its first frame shows the stored state";
}

TEST(ScriptableDictionaryTest, SavesAsTwoParallelArraysInTheOrderOfAdding) {
    ScriptableDictionary dict;
    EXPECT_EQ(host::DumpJson(dict.WriteFields(), false), R"({"_dict":{"_keys":[],"_values":[]}})");

    dict.Dictionary().Set("lamp", "on");
    dict.Dictionary().Set("bed", "made");
    // Overwrites the value at index 0, so keys and values stay aligned and lamp still comes before
    // bed.
    dict.Dictionary().Set("lamp", "off");
    EXPECT_EQ(host::DumpJson(dict.WriteFields(), false),
              R"({"_dict":{"_keys":["lamp","bed"],"_values":["off","made"]}})");
}

TEST(ScriptableDictionaryTest, ReadingReplacesThePairsOnlyWhenBothArraysArePresent) {
    using Pairs = std::vector<ScriptableDictionary::LocalDictionary::Pair>;
    struct Case {
        std::string name;
        std::string json;
        Pairs pairs;
    };
    // A key without a value gets an empty string, and a repeated key keeps its first place with
    // its last value: a, b, a with 1, 2, 3 gives a=3, b=2. Two empty arrays do replace the
    // content, while a missing array or a missing _dict leaves the old pair and still counts as
    // success.
    const Case cases[] = {
        {"both arrays",
         R"({"_dict": {"_keys": ["a", "b"], "_values": ["1", "2"]}})",
         {{"a", "1"}, {"b", "2"}}},
        {"values shorter",
         R"({"_dict": {"_keys": ["a", "b", "c"], "_values": ["1", "2"]}})",
         {{"a", "1"}, {"b", "2"}, {"c", ""}}},
        {"repeated key",
         R"({"_dict": {"_keys": ["a", "b", "a"], "_values": ["1", "2", "3"]}})",
         {{"a", "3"}, {"b", "2"}}},
        {"empty arrays", R"({"_dict": {"_keys": [], "_values": []}})", {}},
        {"keys missing", R"({"_dict": {"_values": ["1"]}})", {{"old", "x"}}},
        {"no _dict", R"({})", {{"old", "x"}}},
    };
    for (const Case& c : cases) {
        ScriptableDictionary dict;
        // This pair tells replacing from keeping: it is gone after a full read and remains when
        // the read is skipped.
        dict.Dictionary().Set("old", "x");
        std::string error;
        EXPECT_TRUE(host::FromJsonOverwrite(c.json, dict, &error)) << c.name << ": " << error;
        EXPECT_EQ(dict.Dictionary().pairs(), c.pairs) << c.name;
    }
}

TEST(ScriptableDictionaryTest, AMistypedArrayIsRefusedAndKeepsThePairs) {
    ScriptableDictionary dict;
    dict.Dictionary().Set("old", "x");
    std::string error;
    // The number in _values is refused although _keys is well formed, and nothing is taken over in
    // part: "a" is not added and the old pair remains.
    EXPECT_FALSE(host::FromJsonOverwrite(R"({"_dict": {"_keys": ["a"], "_values": [1]}})", dict, &error));
    EXPECT_EQ(error, "_dict._values[0]: expected a string");
    EXPECT_EQ(dict.Dictionary().size(), 1u);
}

}  // namespace
