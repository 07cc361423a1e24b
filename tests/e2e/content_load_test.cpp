#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/content_layout.h"
#include "game_setup.h"
#include "host/asset_registry.h"
#include "host/json.h"
#include "host/scene_loader.h"
#include "story/dialogue_data.h"
#include "story/quest_manager.h"
#include "support/log_capture.h"

// The shipped content reads whole with the real loaders: every asset, scene and template, with
// every reference, picture and sound it names, and not one error or warning on the way.
namespace {

using Strings = std::vector<std::string>;

using e2etest::ContentPath;
using e2etest::ReadJson;

// The names (without ".json") of the files directly in content/<folder>, sorted.
Strings ContentFiles(const std::string& folder) {
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath(folder)))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The game as a front end starts it, with its first scene not yet come in: the tests read the
// files themselves.
class ContentLoadTest : public ::testing::Test {
  protected:
    // The error and warning lines logged since the last call.
    Strings TakeProblems() {
        Strings problems = log.Texts(host::LogLevel::Error);
        for (const std::string& warning : log.Texts(host::LogLevel::Warning)) problems.push_back(warning);
        log.Clear();
        return problems;
    }

    // Declared first, so that it hears the game start.
    testsupport::LogCapture log;
    Game game{ORRIN_CONTENT_DIR};
};

TEST_F(ContentLoadTest, AssetsLoadWithTheOpeningQuestFirst) {
    ASSERT_TRUE(game.started());
    EXPECT_EQ(TakeProblems(), Strings{});
    auto* quests = host::AssetRegistry::Instance().Find<QuestManager>("QuestManager");
    ASSERT_NE(quests, nullptr);
    ASSERT_FALSE(quests->quests.empty());
    ASSERT_TRUE(quests->quests[0] && quests->quests[0]->quest);
    EXPECT_EQ(quests->quests[0]->quest->questName, "Intro");
    auto* dialogues = host::AssetRegistry::Instance().Find<DialogueData>("DialogueData");
    ASSERT_NE(dialogues, nullptr);
    EXPECT_NE(dialogues->GetDialogue("None", "epilogue"), nullptr);
}

TEST_F(ContentLoadTest, EverySceneOfTheBuildReads) {
    const host::Json build = ReadJson("build.json");
    ASSERT_TRUE(build.contains("scenes"));
    EXPECT_EQ(build["scenes"], host::Json({"MainMenu", "Bedroom", "Kitchen", "LivingRoom", "Epilogue"}));
    for (const auto& scene : build["scenes"]) {
        SCOPED_TRACE(scene.get<std::string>());
        EXPECT_TRUE(host::SceneLoader::ReadScene(scene.get<std::string>()).has_value());
        EXPECT_EQ(TakeProblems(), Strings{});
    }
}

TEST_F(ContentLoadTest, EveryTemplateReads) {
    const Strings templates = ContentFiles("Prefabs");
    ASSERT_FALSE(templates.empty());
    for (const std::string& name : templates) {
        SCOPED_TRACE(name);
        EXPECT_NE(host::SceneLoader::ReadTemplate("Prefabs/" + name), nullptr);
        EXPECT_EQ(TakeProblems(), Strings{});
    }
}

}  // namespace
