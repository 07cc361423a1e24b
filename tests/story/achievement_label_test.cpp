/*
 * Checks the achievement rows and the progress bar of a menu against the static AchievementManager
 * and the stored settings. Rows and bars are wired by hand, or built from JSON in the last test,
 * and do their first work in the next Step. After that they differ: the bar follows the manager on
 * each frame, while a row changes its icon only when UpdateState is called. Manager state outlives
 * a test, so the fixture empties it first.
 */
#include "story/achievement_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_types.h"
#include "host/registry.h"
#include "host/scene_builder.h"
#include "host/settings.h"
#include "host/ui/rect_transform.h"
#include "story/achievement_manager.h"
#include "story/achievements_bar.h"
#include "story/register_story.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using host::LogLevel;
using host::SceneObject;

// The table itself is pinned by the registry's own tests.
const auto& kIds = AchievementManager::availableAchievements;

// A menu's achievement rows and bar over a fresh stored-settings file, with the registry emptied.
class AchievementMenuTest : public testsupport::EngineTest {
  protected:
    // Both lists are static and would otherwise carry earned ids and records over from the
    // previous test.
    AchievementMenuTest() {
        AchievementManager::earnedAchievements.clear();
        AchievementManager::achievements.clear();
    }

    // The fields are filled after AddComponent but before any Step, which is early enough because
    // the row reads them on its first frame. A caller must therefore finish its own changes before
    // stepping.
    AchievementLabel* MakeRow(const std::string& id) {
        SceneObject* row = SceneObject::Create("Row_" + id);
        auto* label = row->AddComponent<AchievementLabel>();
        label->id = id;
        label->nameLabel = SceneObject::Create("Name", row)->AddComponent<host::Text>();
        label->descLabel = SceneObject::Create("Desc", row)->AddComponent<host::Text>();
        label->earnedIcon = SceneObject::Create("Icon", row);
        return label;
    }

    // The background is 280 wide, so one of seven achievements is worth exactly 40. The fill
    // starts at width 0 and gets its width from the bar.
    AchievementsBar* MakeBar() {
        SceneObject* object = SceneObject::Create("Bar");
        auto* bar = object->AddComponent<AchievementsBar>();
        bar->bgBar = AddImage(object, "Background", {280, 20});
        bar->fillBar = AddImage(object, "Fill", {0, 20});
        bar->percentLabel = SceneObject::Create("Percent", object)->AddComponent<host::Text>();
        return bar;
    }

    // The RectTransform holds the size. It is added along with the image because the bar works on
    // widths and FillWidth reads the result from there.
    static host::Image* AddImage(SceneObject* parent, const std::string& name, host::Vector2 size) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<host::RectTransform>()->sizeDelta = size;
        return object->AddComponent<host::Image>();
    }

    static float FillWidth(const AchievementsBar& bar) {
        return bar.fillBar->GetComponent<host::RectTransform>()->rect().width;
    }

    testsupport::ScopedDataFolder data;
};

TEST_F(AchievementMenuTest, ARowShowsItsRecordOnItsFirstFrameAndItsIconOnceEarned) {
    AchievementManager::Init();
    AchievementLabel* row = MakeRow("accessResource");
    Step();

    EXPECT_EQ(row->nameLabel->text, "Curious Cat");
    EXPECT_EQ(row->descLabel->text, "Learn more about manufacturing.\nPress 'CAREERS'");
    EXPECT_FALSE(row->earnedIcon->activeSelf());

    AchievementManager::AddEarnedAchievement("accessResource");
    EXPECT_FALSE(row->earnedIcon->activeSelf());  // until the menu refreshes the rows
    // Earning tells the row nothing; this call is what makes it look the id up again.
    row->UpdateState();
    EXPECT_TRUE(row->earnedIcon->activeSelf());
}

// Earning writes the setting as well as the list. Clearing the list leaves the setting as the only
// trace, and Init has to bring the id back from there before the row's first frame.
TEST_F(AchievementMenuTest, EarnedElsewhereShowsAsEarnedWhenTheMenuStarts) {
    AchievementManager::AddEarnedAchievement("completeForm");  // the epilogue's survey button
    AchievementManager::earnedAchievements.clear();            // a later run knows only the settings

    AchievementManager::Init();
    AchievementLabel* row = MakeRow("completeForm");
    Step();

    EXPECT_EQ(row->nameLabel->text, "Manufacturing Enthusiast");
    EXPECT_TRUE(row->earnedIcon->activeSelf());
}

TEST_F(AchievementMenuTest, ARowWithoutARecordKeepsItsTextsAndIsLogged) {
    // Init is not called in this test: the lookup made by the row fills the table itself, finds no
    // such id and logs the one warning expected below.
    AchievementLabel* row = MakeRow("madeUp");
    row->nameLabel->text = "authored";
    Step();

    EXPECT_EQ(row->nameLabel->text, "authored");
    EXPECT_FALSE(row->earnedIcon->activeSelf());
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"No Achivement found for: madeUp"});
}

TEST_F(AchievementMenuTest, TheBarShowsTheFlooredPercentAndSizesTheFillAgainstTheBackground) {
    AchievementsBar* bar = MakeBar();
    // The percent is cut, not rounded: 6 / 7 is 85.7 and shows as 85%. The fill keeps the full
    // fraction, 240 of 280 for the same step.
    const std::vector<std::string> expected = {"0%", "14%", "28%", "42%", "57%", "71%", "85%", "100%"};
    for (size_t k = 0; k <= kIds.size(); ++k) {
        // Nothing is earned on the first pass, so the empty bar is checked too; pass k has k ids
        // earned.
        if (k > 0) AchievementManager::AddEarnedAchievement(kIds[k - 1]);
        Step();
        EXPECT_EQ(bar->percentLabel->text, expected[k]) << k;
        EXPECT_FLOAT_EQ(FillWidth(*bar), 280.0f * static_cast<float>(k) / 7.0f) << k;
    }
}

TEST_F(AchievementMenuTest, ADisabledBarKeepsItsOwnFill) {
    AchievementsBar* bar = MakeBar();
    // A disabled bar stops taking its fill from the manager but still draws it. The earned
    // achievement would give 14%; the bar keeps 0.505, shown as 50% and a width of 141.4.
    bar->disable = true;
    bar->fillAmount = 0.505f;
    AchievementManager::AddEarnedAchievement("aceFullQuiz");
    Step();

    EXPECT_EQ(bar->fillAmount, 0.505f);
    EXPECT_EQ(bar->percentLabel->text, "50%");
    EXPECT_FLOAT_EQ(FillWidth(*bar), 280.0f * 0.505f);
}

TEST_F(AchievementMenuTest, ClearingTurnsEveryIconOffAndTheBarToZero) {
    for (const std::string& id : kIds) AchievementManager::AddEarnedAchievement(id);
    AchievementManager::Init();
    std::vector<AchievementLabel*> rows;
    for (const std::string& id : kIds) rows.push_back(MakeRow(id));
    AchievementsBar* bar = MakeBar();
    Step();
    // Full state is asserted first, since the checks after clearing would prove little if the
    // icons had never been on.
    for (AchievementLabel* row : rows) ASSERT_TRUE(row->earnedIcon->activeSelf()) << row->id;
    ASSERT_EQ(bar->percentLabel->text, "100%");

    AchievementManager::ClearAchievements();
    // Rows need the explicit refresh after clearing, while the bar needs only the following Step.
    for (AchievementLabel* row : rows) row->UpdateState();
    Step();

    for (AchievementLabel* row : rows) EXPECT_FALSE(row->earnedIcon->activeSelf()) << row->id;
    EXPECT_EQ(bar->percentLabel->text, "0%");
    EXPECT_EQ(FillWidth(*bar), 0.0f);
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(host::Settings::GetInt("CanSeeCheevos", -1), 0);
}

// Authored as the menu scene does it, refreshed by name as the menu refreshes its rows.
TEST_F(AchievementMenuTest, AnAuthoredRowAndBarFollowTheAchievements) {
    // Registration comes before the build, because the JSON names components and their fields as
    // text.
    RegisterHostTypes(host::Registry::Instance());
    RegisterStoryTypes(host::Registry::Instance());
    auto node = host::ParseJson(R"({"name": "Menu", "children": [
        {"name": "Row", "components": [{"type": "AchievementLabel", "fields": {"id": "aceFullQuiz",
            "nameLabel": {"object": "Menu/Row/Name", "component": "Text"},
            "descLabel": {"object": "Menu/Row/Desc", "component": "Text"},
            "earnedIcon": {"object": "Menu/Row/Icon"}}}],
         "children": [{"name": "Name", "components": [{"type": "Text"}]},
                      {"name": "Desc", "components": [{"type": "Text"}]}, {"name": "Icon"}]},
        {"name": "Bar", "components": [{"type": "AchievementsBar", "fields": {
            "fillBar": {"object": "Menu/Bar/Fill", "component": "Image"},
            "bgBar": {"object": "Menu/Bar/Back", "component": "Image"},
            "percentLabel": {"object": "Menu/Bar/Percent", "component": "Text"}, "disable": false}}],
         "children": [{"name": "Back", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [70, 5]}},
                                                      {"type": "Image"}]},
                      {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                      {"name": "Percent", "components": [{"type": "Text"}]}]}]})");
    ASSERT_TRUE(node);
    host::SceneBuilder builder;
    ASSERT_TRUE(builder.Build(std::span<const host::Json>(&*node, 1))) << builder.error();
    // The root moves into the active scene, which owns it from here on; menu is a plain pointer to
    // it.
    SceneObject* menu = engine.ActiveScene().Add(std::move(builder.TakeRoots().front()));
    AchievementManager::Init();
    Step();
    auto* row = menu->Find("Row")->GetComponent<AchievementLabel>();
    auto* bar = menu->Find("Bar")->GetComponent<AchievementsBar>();
    EXPECT_EQ(row->nameLabel->text, "Quizmaster");
    EXPECT_FALSE(row->earnedIcon->activeSelf());

    AchievementManager::AddEarnedAchievement("aceFullQuiz");
    // Reaches UpdateState by name, without the row's type.
    host::SendMessage(*menu->Find("Row"), "UpdateState");
    Step();

    EXPECT_TRUE(row->earnedIcon->activeSelf());
    EXPECT_EQ(bar->percentLabel->text, "14%");
    // The fill has no authored size, so its width comes from the background's 70: one of seven is
    // 10.
    EXPECT_FLOAT_EQ(FillWidth(*bar), 10.0f);
}

}  // namespace
