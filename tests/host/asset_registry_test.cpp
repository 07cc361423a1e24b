/*
 * Checks how the registry turns a folder of JSON files into enabled assets, finds them again,
 * refuses unusable ones and unloads them. A test typically writes files through the fixture, loads
 * the folder, then compares the found assets, the logged errors or the recorded events with exact
 * expected values. Two small asset types append to one shared event list when they are enabled,
 * disabled or destroyed, which lets a test assert order across assets. That list outlives a single
 * test, so the fixture empties it before it registers the types a load needs.
 */
#include "host/asset_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/ref.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// A fixture's registry is destroyed after its test's last check and still appends its disable and
// destroy entries here.
std::vector<std::string> events;

// Records its lifecycle in `events`.
template <class Derived>
struct Tracked : host::DataAssetFields<Derived> {
    // Detail runs at the moment of enabling, so the event shows whether the asset's references
    // were bound by then.
    void OnEnable() override { events.push_back("enable " + this->name() + Detail()); }
    void OnDisable() override { events.push_back("disable " + this->name()); }
    // name() still works here because the base that holds it is destroyed only after this body has
    // run.
    ~Tracked() override { events.push_back("destroy " + this->name()); }
    virtual std::string Detail() { return ""; }
};

struct Channel : Tracked<Channel> {
    std::string note;
    template <class V>
    void Fields(V& v) {
        v("note", note);
    }
};

struct Quest : Tracked<Quest> {
    std::string questName;
    host::Ref<Channel> channel;
    std::vector<host::Ref<Channel>> channels;
    host::Ref<Quest> next;
    template <class V>
    void Fields(V& v) {
        v("questName", questName);
        v("channel", channel);
        v("channels", channels);
        v("next", next);
    }
    // Gives " -> Alpha" for a quest whose channel is bound to Alpha and nothing for an unbound
    // one, so enabling too early would show as a missing suffix.
    std::string Detail() override { return channel ? " -> " + channel->name() : ""; }
};

// Splices the arguments into JSON text without escaping, and `fields` must itself be a JSON
// object. AssetFile("Channel", "Beta", 31) gives {"type": "Channel", "name": "Beta", "instanceID":
// 31, "fields": {}}.
std::string AssetFile(const std::string& type, const std::string& name, int id,
                      const std::string& fields = "{}") {
    return R"({"type": ")" + type + R"(", "name": ")" + name + R"(", "instanceID": )" + std::to_string(id) +
           R"(, "fields": )" + fields + "}";
}

class AssetRegistryTest : public testing::Test {
  protected:
    AssetRegistryTest() {
        events.clear();
        registry.RegisterType<Channel>("Channel");
        registry.RegisterType<Quest>("Quest");
    }

    // Writes `text` to assets/`relative` and gives the file's path.
    std::string Write(const std::string& relative, const std::string& text) {
        std::filesystem::path path = Folder() + "/" + relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test loads the folder.
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Folder() const { return dir.path() + "/assets"; }

    std::vector<std::string> Names(const std::vector<host::DataAsset*>& assets) {
        std::vector<std::string> names;
        for (auto* asset : assets) names.push_back(asset->name());
        return names;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    // Declared last and so destroyed first, while the log capture and the temporary folder still
    // exist.
    host::AssetRegistry registry;
};

TEST_F(AssetRegistryTest, ReferencesBindWhateverTheFileOrder) {
    // Intro sorts first yet points at assets from later files, both by instanceID and by asset
    // name, so references can only be bound once all files are read.
    Write("a_intro.json", AssetFile("Quest", "Intro", 10,
                                    R"({"questName": "intro", "channel": {"instanceID": 30},
                        "channels": [{"asset": "Beta"}, {"instanceID": 30}], "next": {"asset": "Outro"}})"));
    // An instanceID of 0 means "no asset": it leaves the reference empty and logs no error.
    Write("b_outro.json", AssetFile("Quest", "Outro", 11, R"({"next": {"instanceID": 0}})"));
    Write("z/alpha.json", AssetFile("Channel", "Alpha", 30, R"({"note": "a"})"));
    Write("z/beta.json", AssetFile("Channel", "Beta", 31));

    EXPECT_EQ(registry.LoadFolder(Folder()), 4);
    EXPECT_TRUE(log.Texts(host::LogLevel::Error).empty());

    auto* intro = registry.Find<Quest>("Intro");
    auto* alpha = registry.Find<Channel>("Alpha");
    auto* beta = registry.Find<Channel>("Beta");
    ASSERT_TRUE(intro && alpha && beta);
    EXPECT_EQ(intro->questName, "intro");
    EXPECT_EQ(intro->channel.get(), alpha);
    ASSERT_EQ(intro->channels.size(), 2u);
    EXPECT_EQ(intro->channels[0].get(), beta);
    EXPECT_EQ(intro->channels[1].get(), alpha);
    EXPECT_EQ(intro->next.get(), registry.Find<Quest>("Outro"));
    EXPECT_EQ(alpha->note, "a");
    EXPECT_EQ(alpha->instanceID(), 30);
    // OnEnable comes after every asset of the load has read its fields.
    EXPECT_EQ(events, (std::vector<std::string>{"enable Intro -> Alpha", "enable Outro", "enable Alpha",
                                                "enable Beta"}));
}

TEST_F(AssetRegistryTest, LoadsEveryJsonBelowTheFolderInSortedPathOrder) {
    Write("m.json", AssetFile("Channel", "M", 4));
    // Paths are ordered folder by folder, not as plain text. The component "b" is a prefix of
    // "b.json", so b/x.json comes first, although '.' sorts before '/' in a string comparison.
    Write("b.json", AssetFile("Quest", "B", 3));
    Write("b/x.json", AssetFile("Channel", "BX", 2));
    Write("a/c/deep.json", AssetFile("Channel", "Deep", 1));
    // A file without the .json extension is neither counted nor logged.
    Write("notes.txt", "not an asset");

    EXPECT_EQ(registry.LoadFolder(Folder()), 4);
    // Asking for the base type matches assets of both types, in load order.
    EXPECT_EQ(Names(registry.FindAll<host::DataAsset>()), (std::vector<std::string>{"Deep", "BX", "B", "M"}));
    std::vector<std::string> channels;
    for (auto* channel : registry.FindAll<Channel>()) channels.push_back(channel->name());
    EXPECT_EQ(channels, (std::vector<std::string>{"Deep", "BX", "M"}));
    EXPECT_TRUE(log.lines().empty());
}

// A file's content and the end of the error it must cause; the test puts the common start with the
// path in front.
struct BadFile {
    const char* text;
    const char* problem;
};

TEST_F(AssetRegistryTest, AFileThatCannotBeUsedIsSkippedWithOneError) {
    const BadFile cases[] = {
        {"[]", "expected an object"},
        {R"({"name": "X", "instanceID": 5})", R"(no "type")"},
        {R"({"type": "Dragon", "name": "X", "instanceID": 5})", R"(unknown type "Dragon")"},
        {R"({"type": "Channel", "name": "", "instanceID": 5})", R"(no "name")"},
        {R"({"type": "Channel", "name": "X"})", R"(no "instanceID" (a non-zero 32-bit integer))"},
        {R"({"type": "Channel", "name": "X", "instanceID": 0})",
         R"(no "instanceID" (a non-zero 32-bit integer))"},
        {R"({"type": "Channel", "name": "X", "instanceID": "5"})",
         R"(no "instanceID" (a non-zero 32-bit integer))"},
        {R"({"type": "Channel", "name": "X", "instanceID": 5000000000})",
         R"(no "instanceID" (a non-zero 32-bit integer))"},
        {R"({"type": "Channel", "name": "X", "instanceID": 5, "fields": []})",
         R"("fields" is not an object)"},
    };
    for (const BadFile& bad : cases) {
        // A new registry per case keeps Good, with instanceID 1, from clashing with the copy
        // loaded for the case before.
        host::AssetRegistry fresh;
        fresh.RegisterType<Channel>("Channel");
        Write("good.json", AssetFile("Channel", "Good", 1));
        // bad.json sorts before good.json, so finding Good also proves that the load goes on after
        // a skipped file.
        std::string path = Write("bad.json", bad.text);
        log.Clear();

        EXPECT_EQ(fresh.LoadFolder(Folder()), 1) << bad.text;
        // Comparing the whole list fails on a second error as well as on a wrong text. The case
        // with 5000000000 is refused because the number needs more than 32 bits.
        EXPECT_EQ(log.Texts(host::LogLevel::Error),
                  std::vector<std::string>{"Skipped asset file " + path + ": " + bad.problem});
        EXPECT_EQ(fresh.Find("X"), nullptr);
        EXPECT_NE(fresh.Find("Good"), nullptr);
    }
}

TEST_F(AssetRegistryTest, AFileThatIsNotJsonIsSkippedWithOneError) {
    std::string path = Write("broken.json", R"({"type": "Channel", "name": )");
    Write("good.json", AssetFile("Channel", "Good", 1));

    EXPECT_EQ(registry.LoadFolder(Folder()), 1);
    auto errors = log.Texts(host::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests for a prefix only, which leaves the parser's own wording after
    // "not JSON: " open.
    EXPECT_EQ(errors[0].rfind("Skipped asset file " + path + ": not JSON: ", 0), 0u) << errors[0];
}

TEST_F(AssetRegistryTest, ARepeatedInstanceIdIsRefusedNamingTheFileAndTheId) {
    std::string first = Write("a.json", AssetFile("Channel", "Alpha", 30));
    // a.json is read first and keeps the id; the later file loses.
    std::string second = Write("b.json", AssetFile("Channel", "Beta", 30));

    EXPECT_EQ(registry.LoadFolder(Folder()), 1);
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"Skipped asset file " + second +
                                       ": instanceID 30 is already used by asset file " + first});
    EXPECT_EQ(registry.FindById(30), registry.Find("Alpha"));
    EXPECT_EQ(registry.Find("Beta"), nullptr);

    log.Clear();
    auto made = std::make_unique<Channel>();
    made->SetName("Made");
    made->SetInstanceID(30);
    // A refused asset gives null, and the clash names the file that already holds the id even
    // though this asset came from code.
    EXPECT_EQ(registry.Add(std::move(made)), nullptr);
    EXPECT_EQ(
        log.Texts(host::LogLevel::Error),
        std::vector<std::string>{
            "Skipped asset \"Made\" made in code: instanceID 30 is already used by asset file " + first});
    EXPECT_EQ(registry.size(), 1u);
}

TEST_F(AssetRegistryTest, FieldProblemsKeepTheAssetAndAreLoggedOnce) {
    // A field of the wrong type is reported but costs only that field: the asset still counts
    // towards the 2 loaded.
    std::string channel = Write("a.json", AssetFile("Channel", "Alpha", 30, R"({"note": 5})"));
    std::string quest = Write(
        "b.json", AssetFile("Quest", "Intro", 10, R"({"questName": "q", "channel": {"instanceID": 999}})"));

    EXPECT_EQ(registry.LoadFolder(Folder()), 2);
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              (std::vector<std::string>{
                  "Read asset file " + channel + " with problems: note: expected a string",
                  "Read asset file " + quest + " with problems: channel: no data asset has instanceID 999"}));
    EXPECT_EQ(registry.Find<Quest>("Intro")->questName, "q");
}

TEST_F(AssetRegistryTest, FindsByNameTypeAndId) {
    Write("a.json", AssetFile("Channel", "Alpha", 30));
    // Two assets may share a name as long as their ids differ. The untyped Find then gives the one
    // loaded first, while the typed form picks by type.
    Write("b.json", AssetFile("Quest", "Alpha", 31));
    registry.LoadFolder(Folder());

    EXPECT_EQ(registry.Find("Alpha"), registry.FindById(30));
    EXPECT_EQ(registry.Find<Quest>("Alpha"), registry.FindById(31));
    EXPECT_EQ(registry.Find<Channel>("Alpha"), registry.FindById(30));
    EXPECT_EQ(registry.Find("Nobody"), nullptr);
    EXPECT_EQ(registry.FindById(32), nullptr);
    EXPECT_EQ(registry.FindById(0), nullptr);
}

TEST_F(AssetRegistryTest, UnloadDisablesEveryAssetInLoadOrderThenDestroysThem) {
    Write("a.json", AssetFile("Channel", "Alpha", 30));
    Write("b.json", AssetFile("Quest", "Beta", 31));
    registry.LoadFolder(Folder());
    host::Ref<Channel> alpha = registry.Find<Channel>("Alpha");
    // Drops the enable entries of the load so that only the unload is compared.
    events.clear();

    registry.UnloadAll();
    // Both assets are disabled before either is destroyed, so OnDisable can still reach other
    // assets.
    EXPECT_EQ(events,
              (std::vector<std::string>{"disable Alpha", "disable Beta", "destroy Alpha", "destroy Beta"}));
    // The Ref held outside the registry turns empty when its asset is destroyed, instead of
    // keeping it alive.
    EXPECT_FALSE(alpha);
    EXPECT_EQ(registry.size(), 0u);
    EXPECT_EQ(registry.FindById(30), nullptr);
}

TEST_F(AssetRegistryTest, AnAssetMadeInCodeIsEnabledAndUnloadedWithTheRegistry) {
    {
        // This registry has no registered types: an asset made in code does not need one. The
        // inner scope ends its life, which must disable and destroy the asset just as UnloadAll
        // does.
        host::AssetRegistry local;
        auto made = std::make_unique<Channel>();
        made->SetName("Made");
        made->SetInstanceID(7);
        // Ownership moves into the registry; the returned pointer is only for access and ends with
        // it.
        Channel* added = local.Add(std::move(made));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(local.FindById(7), added);
        EXPECT_EQ(events, std::vector<std::string>{"enable Made"});
    }
    EXPECT_EQ(events, (std::vector<std::string>{"enable Made", "disable Made", "destroy Made"}));

    auto none = std::make_unique<Channel>();
    // The name is never set either, which is why the error shows empty quotes.
    none->SetInstanceID(0);
    EXPECT_EQ(registry.Add(std::move(none)), nullptr);
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"Skipped asset \"\" made in code: instanceID 0 stands for no asset"});
}

TEST_F(AssetRegistryTest, AMissingFolderIsOneError) {
    // Nothing has been written, so the folder does not exist; the load gives 0 and logs instead of
    // throwing.
    EXPECT_EQ(registry.LoadFolder(Folder() + "/nowhere"), 0);
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"No asset folder at " + Folder() + "/nowhere"});
}

}  // namespace
