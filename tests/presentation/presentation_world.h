#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/asset_registry.h"
#include "host/device/browser.h"
#include "host/engine.h"
#include "host/host_types.h"
#include "host/input/input.h"
#include "host/registry.h"
#include "host/render/picture.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "host/scene_manager.h"
#include "host/ui/canvas_group.h"
#include "presentation/register_presentation.h"
#include "rooms/register_rooms.h"
#include "runtime/register_runtime.h"
#include "story/achievement_manager.h"
#include "story/dialogue_data.h"
#include "story/register_story.h"
#include "support/asset_file.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace presentationtest {

using Strings = std::vector<std::string>;

// Journals what the channel it listens to carries, as "tag payload" or just "tag".
class ChannelLog : public host::Component {
  public:
    static inline Strings* journal = nullptr;
    std::string tag;

    template <class V>
    void Fields(V& v) {
        v("tag", tag);
    }

    void Heard(const std::string& payload) {
        if (journal) journal->push_back(tag + " " + payload);
    }
    void Raised() {
        if (journal) journal->push_back(tag);
    }
};

// One authored call, as a callback list entry.
inline std::string Call(std::string_view object, std::string_view component, std::string_view op,
                        std::string_view arg = "") {
    std::string call = R"({"object": ")" + std::string(object) + R"(", "component": ")" +
                       std::string(component) + R"(", "call": ")" + std::string(op) + "\"";
    if (!arg.empty()) call += R"(, "arg": )" + std::string(arg);
    return call + "}";
}

// A root object whose listener runs `calls` (a JSON list) as the channel's `response`.
inline std::string Listener(std::string_view channel, std::string_view response, std::string_view calls) {
    return R"({"name": "Listens)" + std::string(channel) + R"(", "components": [
        {"type": "GameEventListener", "fields": {"gameEvent": {"asset": ")" +
           std::string(channel) + R"("}, ")" + std::string(response) + R"(": )" + std::string(calls) + "}}]}";
}

// A root object that journals every raise of the channel under `tag`. Put these last in a scene:
// the latest listener hears a raise first, so the journal shows a raise before what it causes.
inline std::string Heard(std::string_view channel, std::string_view tag) {
    const std::string name = "Heard" + std::string(channel);
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "ChannelLog", "fields": {"tag": ")" +
           std::string(tag) + R"("}},
        {"type": "GameEventListener", "fields": {"gameEvent": {"asset": ")" +
           std::string(channel) + R"("},
            "basicResponse": [)" +
           Call(name, "ChannelLog", "Raised") + R"(],
            "stringResponse": [)" +
           Call(name, "ChannelLog", "Heard") + "]}}]}";
}

// The journals of the panels' outgoing channels, as "trigger dialogClick", "prevent", "allow" and
// "closed".
inline std::string PanelJournals() {
    return Heard("QuestTrigger", "trigger") + ",\n" + Heard("PreventInteraction", "prevent") + ",\n" +
           Heard("AllowInteraction", "allow") + ",\n" + Heard("TextBoxClosed", "closed");
}

inline std::string UiManager(std::string_view delay) {
    return R"({"name": "UIManager", "components": [
        {"type": "UIManager", "fields": {"uiInteractionDelay": )" +
           std::string(delay) + "}}]}";
}

// The player character, whose look the markup changes.
inline std::string Player(std::string_view extraComponents = "") {
    return R"({"name": "Player", "components": [
        {"type": "MeshRenderer"},
        {"type": "CharacterStateChanger", "fields": {"objectID": "player", "ren": {"object": "Player"},
            "defaultSpriteName": "orrin"}})" +
           std::string(extraComponents) + "]}";
}

// A canvas with the text box along the bottom and the image window above it. Tapping the object
// "UI/TextPanel" taps the box; "UI/ImagePanel/Window" taps the picture.
inline std::string PanelUi() {
    return R"({"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "TextPanel", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, -250], "sizeDelta": [1000, 150]}},
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
        {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [)" +
           Call("UI/TextPanel", "TextDisplayPanel", "OnTap", "false") + R"(]}},
        {"type": "TextDisplayPanel", "fields": {
            "imageDisplayPanel": {"object": "UI/ImagePanel", "component": "ImageDisplayPanel"},
            "showTween": {"object": "UI/TextPanel", "component": "TweenAlpha"},
            "label": {"object": "UI/TextPanel/Label", "component": "Text"},
            "dialogueData": {"asset": "DialogueData"},
            "questTriggerEvent": {"asset": "QuestTrigger"},
            "preventInteractionEvent": {"asset": "PreventInteraction"},
            "allowInteractionEvent": {"asset": "AllowInteraction"},
            "textBoxClosedEvent": {"asset": "TextBoxClosed"},
            "moreTextIcon": {"object": "UI/TextPanel/MoreTextIcon"},
            "dialogueCompleteIcon": {"object": "UI/TextPanel/DialogueCompleteIcon"},
            "tapToContinueLabel": {"object": "UI/TextPanel/TapToContinue"}}}],
     "children": [
        {"name": "Label", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
        {"name": "MoreTextIcon", "active": false},
        {"name": "DialogueCompleteIcon", "active": false},
        {"name": "TapToContinue", "active": false}]},
    {"name": "ImagePanel", "components": [
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
        {"type": "ImageDisplayPanel", "fields": {
            "showTween": {"object": "UI/ImagePanel", "component": "TweenAlpha"},
            "image": {"object": "UI/ImagePanel/Window", "component": "Image"},
            "imageWindow": {"object": "UI/ImagePanel/Window", "component": "RectTransform"},
            "screenPositions": [{"object": "UI/ImagePanel/Left", "component": "RectTransform"},
                                {"object": "UI/ImagePanel/Center", "component": "RectTransform"},
                                {"object": "UI/ImagePanel/Right", "component": "RectTransform"}],
            "advanceQuestEvent": {"asset": "QuestTrigger"},
            "preventInteractionEvent": {"asset": "PreventInteraction"},
            "allowInteractionEvent": {"asset": "AllowInteraction"}}}],
     "children": [
        {"name": "Left", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-400, 100]}}]},
        {"name": "Center", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 100]}}]},
        {"name": "Right", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [400, 100]}}]},
        {"name": "Window", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [0, 100], "sizeDelta": [300, 300]}},
            {"type": "Image"},
            {"type": "Button", "fields": {"onClick": [)" +
           Call("UI/ImagePanel", "ImageDisplayPanel", "OnTap") + R"(]}}]}]}]})";
}

// The quest manager's dialogue and image channels and the room's text channel, wired to the panels
// as the rooms wire them.
inline std::string PanelListeners() {
    return Listener("ShowDialogue", "stringResponse",
                    "[" + Call("UI/TextPanel", "TextDisplayPanel", "StartDialogue") + "]") +
           ",\n" +
           Listener("ShowText", "stringResponse",
                    "[" + Call("UI/TextPanel", "TextDisplayPanel", "ShowText") + "]") +
           ",\n" +
           Listener("ShowImage", "stringResponse",
                    "[" + Call("UI/ImagePanel", "ImageDisplayPanel", "ShowImage") + "]");
}

// The quest event manager, and the quest trigger channel's listener that feeds it the triggers.
inline std::string QuestEvents() {
    return R"({"name": "QuestEvents", "components": [{"type": "QuestEventManager", "fields": {
        "gameData": {"asset": "GameData"}, "questManager": {"asset": "QuestManager"}}}]},
        )" +
           Listener("QuestTrigger", "stringResponse",
                    "[" + Call("QuestEvents", "QuestEventManager", "RunQuestTrigger") + "]");
}

// A fresh engine with a content folder of its own: the tests write the dialogue files, pictures,
// data assets and scenes there, and load them the way the game does.
class PresentationWorld : public testsupport::EngineTest {
  protected:
    static constexpr float kFrame = 0.05f;

    PresentationWorld() : previousRoot_(host::Resources::Root()) {
        host::Resources::SetRoot(content_.path());
        host::AssetRegistry::Instance().UnloadAll();
        host::SceneLoader::ClearTemplateCache();
        host::ClearPictureCache();
        host::Registry& registry = host::Registry::Instance();
        host::RegisterHostTypes(registry);
        RegisterRuntimeTypes(registry);
        RegisterStoryTypes(registry);
        RegisterRoomTypes(registry);
        RegisterPresentationTypes(registry);
        registry.Component<ChannelLog>("ChannelLog")
            .Op("Heard", &ChannelLog::Heard)
            .Op("Raised", &ChannelLog::Raised);
        ChannelLog::journal = &journal;
        host::Input::Install(engine);
        browser = &host::Browser::UseRecording();
        AchievementManager::LoadAchievements();
        WriteBasicAssets();
    }
    ~PresentationWorld() override {
        ChannelLog::journal = nullptr;
        host::AssetRegistry::Instance().UnloadAll();
        host::SceneLoader::ClearTemplateCache();
        host::ClearPictureCache();
        host::Resources::SetRoot(previousRoot_);
    }

    // content/<relativePath>, folders made as needed.
    void WriteFile(std::string_view relativePath, std::string_view text) {
        const std::filesystem::path file = content_.path() + "/" + std::string(relativePath);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A picture the engine can read the size of.
    void WritePicture(std::string_view resourcePath) {
        WriteFile(std::string(resourcePath) + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
    }
    void WriteAsset(std::string_view type, std::string_view name, int id, std::string_view fields = "{}") {
        WriteFile("assets/" + std::string(name) + ".json", testsupport::AssetFile(type, name, id, fields));
    }
    // The quest manager asset of a test, with the game data that points at it.
    void WriteQuestManager(std::string_view fields) {
        WriteAsset("QuestManager", "QuestManager", 33, fields);
        WriteGameData(R"("questManager": {"asset": "QuestManager"}, )");
    }
    // One dialogue file; `objects` is the JSON list of {"id", "lines"}.
    void WriteDialogues(std::string_view file, std::string_view quest, std::string_view objects) {
        WriteFile("Json/" + std::string(file) + ".json",
                  R"({"quest": ")" + std::string(quest) + R"(", "objects": )" + std::string(objects) + "}");
    }

    // Loads the data assets (the dialogue files with them), then the scene made of `objects` as
    // the next scene of the build, and runs its first frame. Loading a scene of that name again
    // reads the dialogue files again and starts the scene afresh; `objects` is then not read.
    void LoadScene(std::string_view name, std::string_view objects) {
        if (added_.contains(std::string(name))) {
            host::AssetRegistry::Instance().Find<DialogueData>("DialogueData")->LoadData();
        } else {
            AddScene(name, objects);
        }
        LoadAssets();
        host::SceneManager::LoadScene(name);
        Step(1, kFrame);
        ASSERT_EQ(host::SceneManager::GetActiveScene().name(), name) << Errors();
    }
    // A scene file, listed in the build in the order added.
    void AddScene(std::string_view name, std::string_view objects) {
        WriteFile("scenes/" + std::string(name) + ".json", R"({"objects": [)" + std::string(objects) + "]}");
        added_.insert(std::string(name));
        if (!build_.empty()) build_ += ", ";
        build_ += "\"" + std::string(name) + "\"";
        WriteFile("build.json", R"({"scenes": [)" + build_ + "]}");
    }
    void LoadAssets() {
        if (!assetsLoaded_) host::AssetRegistry::Instance().LoadFolder(content_.path() + "/assets");
        assetsLoaded_ = true;
    }

    // A tap on the named object, delivered in the next frame.
    void Tap(std::string_view object) {
        ASSERT_TRUE(host::Input::TapObject(object)) << object;
        Step(1, kFrame);
    }
    // Long enough for every tween and interaction pause of these scenes to end.
    void Settle() { Step(20, kFrame); }
    // Taps, then lets it all settle.
    void TapAndSettle(std::string_view object) {
        Tap(object);
        Settle();
    }

    host::SceneObject* Find(std::string_view path) const { return engine.FindObject(path); }
    // Whether the object is shown, for objects that may be inactive (FindObject sees active ones).
    bool Visible(std::string_view parent, std::string_view child) const {
        host::SceneObject* holder = Find(parent);
        host::SceneObject* object = holder ? holder->Find(child) : nullptr;
        return object && object->activeInHierarchy();
    }
    template <class T>
    T* Get(std::string_view path) const {
        host::SceneObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    float Alpha(std::string_view path) const {
        auto* group = Get<host::CanvasGroup>(path);
        return group ? group->alpha : -1;
    }

    std::string Errors() const {
        std::string all;
        for (const std::string& line : log.Texts(host::LogLevel::Error)) all += line + "\n";
        return all;
    }
    // The journal from now on.
    Strings TakeJournal() {
        Strings taken = journal;
        journal.clear();
        return taken;
    }

    testsupport::ScopedDataFolder dataFolder;
    host::RecordingBrowser* browser = nullptr;

  private:
    void WriteGameData(std::string_view moreFields) {
        WriteAsset(
            "GameData", "GameData", 32,
            "{" + std::string(moreFields) +
                R"("dialogueData": {"asset": "DialogueData"}, "objectStateDict": {"asset": "ObjectStates"}})");
    }
    void WriteBasicAssets() {
        WriteAsset("StringGameEvent", "QuestTrigger", 21);
        WriteAsset("StringGameEvent", "ShowDialogue", 22);
        WriteAsset("StringGameEvent", "ShowText", 23);
        WriteAsset("StringGameEvent", "ShowImage", 24);
        WriteAsset("BasicGameEvent", "PreventInteraction", 25);
        WriteAsset("BasicGameEvent", "AllowInteraction", 26);
        WriteAsset("BasicGameEvent", "TextBoxClosed", 27);
        WriteAsset("DialogueData", "DialogueData", 30);
        WriteAsset("ScriptableDictionary", "ObjectStates", 31);
        WriteGameData("");
        WritePicture("Images/CharacterStates/orrin");
    }

    testsupport::TempDir content_;
    std::string previousRoot_;
    std::string build_;
    std::set<std::string> added_;
    bool assetsLoaded_ = false;
};

}  // namespace presentationtest
