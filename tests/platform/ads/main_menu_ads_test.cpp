/*
 * Opens a menu from a prefab and checks that its ad corner runs by itself: the tiles ask the
 * server, show its answers or their own defaults, and slide out. The fixture writes the prefab and
 * its pictures to a temporary folder and removes the manager it inherits, since the menu brings
 * its own. Most of the work then happens in OpenMenu, which waits until the requests are done.
 * Later tests change the postal code or the language, or queue a full-screen ad, and watch what
 * the menu does next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/device/application.h"
#include "host/translation.h"
#include "platform/ads/ads_fixture.h"
#include "platform/ads/main_menu_ads.h"
#include "platform/net/get_zip_code.h"
#include "support/temp_dir.h"

namespace {

// A menu's ad corner as a scene file writes it: the manager, the piece that starts it when the
// menu opens, and two tiles with pictures of their own for when no answer comes.
constexpr const char* kMenu = R"({"name": "Menu", "components": [
    {"type": "DynamicAdManager", "fields": {"mainMenuAds": [
        {"object": "Menu/Tools", "component": "QuorbitLayerAd"},
        {"object": "Menu/Trade", "component": "QuorbitLayerAd"}]}},
    {"type": "MainMenuAds", "fields": {"manager": {"object": "Menu", "component": "DynamicAdManager"},
        "delay": 0.5}}],
  "children": [
    {"name": "Tools", "components": [{"type": "SimplePanel"}, {"type": "RawImage"},
        {"type": "QuorbitLayerAd", "fields": {"AdID": "2", "defaultText": "Borrow a tool",
            "defaultMainImage": "Images/tools",
            "image": {"object": "Menu/Tools", "component": "RawImage"}}}]},
    {"name": "Trade", "components": [{"type": "SimplePanel"}, {"type": "RawImage"},
        {"type": "QuorbitLayerAd", "fields": {"AdID": "1", "defaultText": "Learn a trade",
            "defaultMainImage": "Images/trade",
            "image": {"object": "Menu/Trade", "component": "RawImage"}}}]}
]})";

// Both tiles get this same picture, so the tests tell them apart by path.
constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

class MainMenuAdsTest : public adstest::AdsTest {
  protected:
    MainMenuAdsTest() {
        // The inherited manager has to go, and a step has to pass, before the menu opens: a
        // manager removes itself when another is there already.
        host::Destroy(managerObject);
        Step();
        // Paths such as "Prefabs/Menu" and "Images/tools" are looked up under this root, and they
        // are given without the file's extension.
        host::Resources::SetRoot(content.path());
        std::filesystem::create_directories(content.File("Prefabs"));
        std::filesystem::create_directories(content.File("Images"));
        std::ofstream(content.File("Prefabs/Menu.json")) << kMenu;
        for (const char* name : {"Images/tools.svg", "Images/trade.svg"})
            std::ofstream(content.File(name)) << kPicture;
    }

    // The menu opened and left until its ad requests are answered or have failed.
    void OpenMenu() {
        menu = host::Instantiate("Prefabs/Menu");
        ASSERT_NE(menu, nullptr) << AllLog();
        ASSERT_TRUE(Settle());
    }
    // Use this only after the menu is open and with a name from the prefab; what Find returns is
    // not checked.
    adstest::QuorbitLayerAd* Tile(const std::string& name) const {
        return menu->Find(name)->GetComponent<adstest::QuorbitLayerAd>();
    }
    bool Out(const std::string& name) const {
        return menu->Find(name)->GetComponent<adstest::UI::SimplePanel>()->showing;
    }

    // Constructed before the constructor's body runs, which needs the folder to write into.
    testsupport::TempDir content;
    host::SceneObject* menu = nullptr;
};

TEST_F(MainMenuAdsTest, OpeningTheMenuAsksTheServerAndTheTilesShowItsPictures) {
    OpenMenu();
    // One request for each tile's id, "2" and "1".
    EXPECT_EQ(AdRequestsSent(), 2);
    EXPECT_EQ(Tile("Tools")->image->texture.path(), StaticAddress("ad-toolbox-tile.svg"));
    EXPECT_EQ(Tile("Trade")->image->texture.path(), StaticAddress("ad-veltrane-tile.svg"));
    EXPECT_TRUE(Out("Tools"));
    EXPECT_TRUE(Out("Trade"));
}

TEST_F(MainMenuAdsTest, WithNoAnswerTheTilesKeepTheMenusOwnPicturesAndStillComeOut) {
    // Set before the menu opens, so that its first requests already go unanswered.
    Drop("/ludors/getad");
    OpenMenu();
    EXPECT_EQ(Tile("Tools")->loadedText, "Borrow a tool");
    // The path is the one in the prefab, where a served picture would show a server address.
    EXPECT_EQ(Tile("Tools")->image->texture.path(), "Images/tools");
    EXPECT_EQ(Tile("Trade")->image->texture.path(), "Images/trade");
    EXPECT_TRUE(Out("Tools"));
    EXPECT_TRUE(Out("Trade"));
}

TEST_F(MainMenuAdsTest, AGuestsAdsAreAskedAgainOnceTheDevicesPostalCodeIsKnown) {
    // In the scene before the menu opens, with no postal code yet, so the first answers are those
    // for no known place.
    auto* lookup = host::SceneObject::Create("Location")->AddComponent<Corvane::Net::GetZipCode>();
    OpenMenu();
    ASSERT_EQ(AdRequestsSent(), 2);
    EXPECT_EQ(Tile("Trade")->loadedText, "Veltrane Prep: hands-on courses in manufacturing.");
    lookup->zipCodeFromLocationServices = "10001";  // as the geocoder's answer sets it
    ASSERT_TRUE(Settle());
    // The two tiles are asked for once more: two requests at opening and two for the new place.
    EXPECT_EQ(AdRequestsSent(), 4);
    EXPECT_EQ(Tile("Trade")->loadedText, "Veltrane Prep East: open workshop days every Saturday.");
    EXPECT_EQ(Tile("Trade")->image->texture.path(), StaticAddress("ad-veltrane-east-tile.svg"));
    // Steps on with the postal code unchanged, to show that a known place isn't asked for again
    // and again.
    Step(10);
    EXPECT_EQ(AdRequestsSent(), 4) << "asked once for the new place";
}

TEST_F(MainMenuAdsTest, TheAdsAreAskedAgainInTheLanguageThePlayerChose) {
    OpenMenu();
    ASSERT_EQ(AdRequestsSent(), 2);
    host::Translation::SetLanguage(host::Translation::kSpanish);
    ASSERT_TRUE(Settle());
    // The language is global, so it goes back to English before the checks. No step runs after
    // that, so the count stays at 4 and the tile still holds the Spanish text.
    host::Translation::SetLanguage(host::Translation::kEnglish);
    EXPECT_EQ(AdRequestsSent(), 4);
    EXPECT_EQ(Tile("Trade")->loadedText, "Veltrane Prep: cursos prácticos de fabricación.");
}

// Only the manager's search finds a full-screen ad, so one asked for before it must wait for it.
TEST_F(MainMenuAdsTest, AFullScreenAdQueuedAsTheMenuOpensIsShownOnceTheSearchFoundIt) {
    // OpenMenu isn't used here: it would wait until the search is over, and the ad must be queued
    // before that.
    menu = host::Instantiate("Prefabs/Menu");
    ASSERT_NE(menu, nullptr) << AllLog();
    host::SceneObject* fair = host::SceneObject::Create("Fair", menu);
    fair->AddComponent<adstest::UI::SimplePanel>();
    auto* popup = fair->AddComponent<adstest::DynamicPopupAd>();
    // No tile has this id, so the popup depends on the search alone. It is set up before the first
    // step, in time to be found.
    popup->AdID = "3";
    popup->image = fair->AddComponent<host::RawImage>();
    auto* menuAds = menu->GetComponent<adstest::MainMenuAds>();
    menuAds->fullScreenAdId = "3";
    menuAds->QueueFullScreenAd();
    ASSERT_TRUE(Await([&] { return popup->IsVisible(); }));
    // Checked at the first moment the popup is visible: its picture must be there by then.
    EXPECT_EQ(popup->image->texture.path(), StaticAddress("ad-makerfair.svg"))
        << "shown whole, not swapped later";
    ASSERT_TRUE(Settle());
    // Had the manager been asked before its search was over, this warning would be in the log.
    EXPECT_FALSE(LogHas("No full-screen ad found for: 3"));
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(Dark());
    EXPECT_EQ(popup->loadedText, "Maker Fair: build, fix and try things this weekend.");

    // With the search done, a second request has nothing to wait for and needs only one step.
    popup->HideAd();
    menuAds->QueueFullScreenAd();
    Step();
    EXPECT_TRUE(popup->IsVisible()) << "after the search, at once";
}

TEST_F(MainMenuAdsTest, AMenuWithoutAManagerSaysSoAndAsksForNothing) {
    host::SceneObject::Create("Bare")->AddComponent<adstest::MainMenuAds>();
    // Steps through 0.6 s. The fixture's manager was destroyed in the constructor and no menu is
    // opened, so there is none to find.
    Step(60, 0.01f);
    EXPECT_TRUE(LogHas("MainMenuAds: no ad manager in the scene"));
    EXPECT_EQ(AdRequestsSent(), 0);
}

}  // namespace
