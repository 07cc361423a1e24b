/*
 * Loads an ad corner from a prefab file, with its references written as object paths, and checks
 * that the manager, tile and popup work together as they do when wired in code. The fixture's own
 * manager is removed first so that the authored one becomes the instance. The test then follows
 * the tile from hidden to shown, and the popup from search to zoom window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ads/ads_fixture.h"
#include "support/temp_dir.h"

namespace {

// A corner of a menu as a scene file writes it: the manager with its tile and its popup.
constexpr const char* kCorner = R"({"name": "AdCorner", "components": [
    {"type": "DynamicAdManager", "fields": {
        "mainMenuAds": [{"object": "AdCorner/Tile", "component": "QuorbitLayerAd"}],
        "fullscreenWindows": [{"object": "AdCorner/Popup", "component": "DynamicPopupAd"}]}}],
  "children": [
    {"name": "Tile", "components": [{"type": "SimplePanel"}, {"type": "RawImage"},
        {"type": "QuorbitLayerAd", "fields": {"AdID": "2", "defaultText": "Borrow a tool",
            "defaultSponsorURL": "https://sponsor.example/tools",
            "image": {"object": "AdCorner/Tile", "component": "RawImage"}}}]},
    {"name": "Popup", "components": [{"type": "SimplePanel"}, {"type": "RawImage"},
        {"type": "DynamicPopupAd", "fields": {"AdID": "1", "defaultText": "Learn a trade",
            "image": {"object": "AdCorner/Popup", "component": "RawImage"},
            "windowCloser": {"object": "AdCorner/Popup/Closer"}}}],
     "children": [{"name": "Closer"}]}
]})";

class AuthoredAdsTest : public adstest::AdsTest {
  protected:
    // The base has already built the overlay from the shipped content, so the root can now move to
    // the temporary folder. The step lets the removal of the fixture's manager finish before
    // another one is instantiated.
    AuthoredAdsTest() {
        host::Destroy(managerObject);
        Step();
        host::Resources::SetRoot(content.path());
        std::filesystem::create_directories(content.File("Prefabs"));
        std::ofstream(content.File("Prefabs/AdCorner.json")) << kCorner;
    }
    // Destroyed before the base's destructor runs, which then puts the earlier content root back.
    testsupport::TempDir content;
};

TEST_F(AuthoredAdsTest, AnAuthoredCornerAsksForItsTileAndShowsItsPopup) {
    host::SceneObject* corner = host::Instantiate("Prefabs/AdCorner");
    ASSERT_NE(corner, nullptr) << AllLog();
    auto* authored = adstest::DynamicAdManager::instance.get();
    ASSERT_NE(authored, nullptr);
    ASSERT_EQ(authored->mainMenuAds.size(), 1u);
    auto* tile = authored->mainMenuAds.front().get();
    ASSERT_NE(tile, nullptr);
    auto* popup = corner->Find("Popup")->GetComponent<adstest::DynamicPopupAd>();

    Step();
    EXPECT_FALSE(tile->gameObject()->activeSelf()) << "no default picture";
    EXPECT_FALSE(popup->windowCloser->activeSelf());
    // No search is called up to here: a tile listed in mainMenuAds gets its record and picture
    // without one.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(tile->loadedText, "The Toolbox Library: borrow the tool, fix the thing.");
    EXPECT_EQ(tile->image->texture.path(), StaticAddress("ad-toolbox-tile.svg"));
    // The tile went inactive on its first frame for want of a picture; now that it has one,
    // showing the menu's ads activates it again.
    authored->ShowMainMenuAds(0);
    Step();
    EXPECT_TRUE(tile->gameObject()->activeSelf()) << "its picture came from the platform";

    // The popup gets its record by the longer way: a search, then a data update, then the wait for
    // the answer.
    authored->SearchForAds();
    authored->UpdateAdData(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(popup->loadedText, "Veltrane Prep: hands-on courses in manufacturing.");
    authored->ShowFullScreenAd("1");
    EXPECT_TRUE(authored->FullScreenAdIsActive());

    // The scene file gives its manager no adWindow, so the tap has to find the overlay's popup and
    // fill it with this ad's text.
    popup->OnInteract();
    EXPECT_TRUE(ui->dynamicAdPopup->popupPanel->showing) << "the overlay's zoom window stands in";
    EXPECT_EQ(ui->dynamicAdPopup->descLabel->text, popup->loadedText);
}

}  // namespace
