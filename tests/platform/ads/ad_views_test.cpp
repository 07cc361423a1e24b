/*
 * Places single ad views in a scene, feeds them records, pictures or server answers through the ad
 * manager, and checks what they show, when their panels open and where a tap leads. The fixture
 * makes the views; tiles and popups that the manager must drive are put into its lists by hand
 * before a frame runs. For a popup or poster that needs server content the order is search, data
 * update, settle, then the check.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/input/input.h"
#include "host/transform.h"
#include "platform/ads/ads_fixture.h"
#include "platform/ui/vask_ad_popup.h"
#include "platform/ui/vask_badge_popup.h"

namespace {

using adstest::DynamicPopupAd;
using adstest::QuorbitLayerAd;
using adstest::UI::SimplePanel;

class AdViewsTest : public adstest::AdsTest {
  protected:
    // The view must sit on an object with a SimplePanel; the fixture's View adds one for popup ads
    // and tiles but not for posters.
    bool Showing(const host::Component* view) { return view->GetComponent<SimplePanel>()->showing; }
    // The first frame lets new views start before the search looks for them. The 60 steps of 0.01
    // s make 0.6 s, which outlasts the search's half second.
    void Register() {
        Step();
        manager->SearchForAds();
        Step(60, 0.01f);
    }
};

TEST_F(AdViewsTest, ARecordsBlankTextAndLinkKeepTheDefaults) {
    struct Case {
        host::Json text;
        std::string shows;
    };
    // An empty text and a single space both count as blank, but two spaces are a real text and are
    // shown as they are.
    const Case cases[] = {
        {" ", "View default text"},
        {"", "View default text"},
        {nullptr, "View default text"},
        {"  ", "  "},
        {"Fix it yourself.", "Fix it yourself."},
    };
    auto* view = View<adstest::GantrixDynamicAd>("View", "4");
    Register();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.dump());
        host::Json record{{"adid", "4"}, {"SponsorURL", " "}};
        // A null case leaves the field out altogether, so it tests a record without "Text" and not
        // one holding a null.
        if (!c.text.is_null()) record["Text"] = c.text;
        manager->ProcessReturnData(record);
        EXPECT_EQ(view->loadedText, c.shows);
        EXPECT_EQ(view->loadedSponsorURL, "https://sponsor.example/View");
    }
}

TEST_F(AdViewsTest, ATileWithoutAPictureStaysShutAndATrayArrowFollowsTheTile) {
    // With false the view gets neither default picture, which is what makes this tile go on its
    // first frame.
    auto* bare = View<QuorbitLayerAd>("Bare", "3", false);
    auto* tile = View<QuorbitLayerAd>("Tile", "3");
    auto* arrow = host::SceneObject::Create("Arrow", tile->gameObject())->AddComponent<host::Image>();
    tile->arrowImage = arrow;
    manager->mainMenuAds = {bare, tile};
    Step();
    EXPECT_FALSE(bare->gameObject()->activeSelf()) << "no default picture: the tile goes on its first frame";
    // A tap on the tray button must not bring a tile without a picture back, neither its object
    // nor its panel.
    bare->TrayButton_OnTap();
    EXPECT_FALSE(bare->gameObject()->activeSelf());
    EXPECT_FALSE(Showing(bare));

    tile->TrayButton_OnTap();
    EXPECT_TRUE(Showing(tile));
    EXPECT_EQ(arrow->transform().localScale.x, 1);
    tile->TrayButton_OnTap();
    EXPECT_FALSE(Showing(tile));
    EXPECT_EQ(arrow->transform().localScale.x, -1) << "mirrored while closed";
    // The tile is shut here with its arrow at x = -1, so opening it directly, and not through the
    // tray button, must turn the arrow back to 1 as well.
    tile->OpenAd();
    EXPECT_EQ(arrow->transform().localScale.x, 1);
    EXPECT_EQ(arrow->transform().localScale.y, 1);

    // The object is still inactive from the first frame, so OpenAd has to activate it as well as
    // show the panel.
    bare->SetMainTexture(adstest::Picture("arrived"));
    bare->OpenAd();
    EXPECT_TRUE(bare->gameObject()->activeSelf()) << "a main picture came: it may open";
    EXPECT_TRUE(Showing(bare));
    EXPECT_EQ(bare->image->texture.name(), "arrived");
}

TEST_F(AdViewsTest, ATilesTapOpensTheSponsorInTheBrowser) {
    auto* tile = View<QuorbitLayerAd>("Tile", "1");
    manager->mainMenuAds = {tile};
    Step();
    ASSERT_TRUE(Settle());
    // There is no last page until a web view has been made, and that counts as zero loads.
    auto loadsInTheViewer = [&] { return pages.last() ? pages.last()->loads.size() : 0u; };
    const size_t loadsBefore = loadsInTheViewer();
    tile->OnTap();
    ASSERT_EQ(browser.opened().size(), 1u);
    EXPECT_EQ(browser.opened().back(), root + "/sponsor/veltrane");
    EXPECT_EQ(loadsInTheViewer(), loadsBefore) << "not in the in-app viewer";
}

TEST_F(AdViewsTest, APopupAdsVisitOpensTheSponsorInTheWebView) {
    auto* popup = View<DynamicPopupAd>("Popup", "2");
    popup->openUrl = popup->gameObject()->AddComponent<Corvane::Quorbit::OpenURL>();
    manager->fullscreenWindows = {popup};
    Register();
    // Asks for the popup's record once the search has registered it; Settle then waits for the
    // answer and for the picture named in it.
    manager->UpdateAdData(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(popup->image->texture.path(), StaticAddress("ad-toolbox-tile.svg"));
    popup->Visit_OnClick();
    ASSERT_NE(pages.last(), nullptr);
    EXPECT_EQ(pages.last()->loads.back(), root + "/sponsor/toolbox");
    // The page title is the ad's text from the server and not the popup's default text.
    EXPECT_EQ(popup->openUrl->pageTitle, "The Toolbox Library: borrow the tool, fix the thing.");
}

TEST_F(AdViewsTest, ClosingAFullScreenAdUnderTheBadgePopupLeavesTheOverlayDark) {
    auto* popup = View<DynamicPopupAd>("Popup", "1");
    popup->windowCloser = host::SceneObject::Create("Closer", popup->gameObject());
    manager->fullscreenWindows = {popup};
    Register();
    EXPECT_FALSE(popup->windowCloser->activeSelf());

    manager->ShowFullScreenAd("1");
    Step();
    EXPECT_FALSE(popup->windowCloser->activeSelf());
    ui->badgePopup->GetComponent<SimplePanel>()->Show();
    // The closer is looked at after a frame has run, since the popup has to notice that another
    // panel now covers it.
    Step();
    EXPECT_TRUE(popup->windowCloser->activeSelf()) << "the badge popup covers the ad";

    manager->CloseFullscreenAds();
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(popup->windowCloser->activeSelf());
    EXPECT_TRUE(Dark()) << "the badge popup keeps the dark";

    // The counterpart: with no badge popup showing, the same show and close does clear the dark,
    // and without a frame in between.
    ui->badgePopup->GetComponent<SimplePanel>()->Hide();
    manager->ShowFullScreenAd("1");
    manager->CloseFullscreenAds();
    EXPECT_FALSE(Dark());
}

TEST_F(AdViewsTest, APosterTapOpensTheZoomWindowWithItsSecondaryPicture) {
    auto* poster = View<adstest::ExampleOfRendererBasedAd>("Poster", "1");
    Register();
    // A poster has no image component; its picture is the main texture of its renderer's material.
    auto* surface = poster->GetComponent<host::MeshRenderer>();
    EXPECT_EQ(surface->material.mainTexture.name(), "Poster-main");
    manager->UpdateAdData(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(surface->material.mainTexture.path(), StaticAddress("ad-veltrane-tile.svg"));

    poster->OnTapRelease();
    EXPECT_TRUE(LogHas("CLick"));
    Corvane::Quorbit::VaskAdPopup& zoom = *ui->dynamicAdPopup;
    EXPECT_TRUE(zoom.popupPanel->showing);
    // The same record feeds both pictures: the tile picture stays on the poster while the zoom
    // picture goes to the window.
    EXPECT_EQ(zoom.zoomImage->texture.path(), StaticAddress("ad-veltrane-zoom.svg"));
    EXPECT_EQ(zoom.descLabel->text, "Veltrane Prep: hands-on courses in manufacturing.");
    EXPECT_EQ(zoom.openURL->URL, root + "/sponsor/veltrane");
    EXPECT_TRUE(Dark());

    Corvane::Net::WebComms::BasicLogout();
    EXPECT_EQ(surface->material.mainTexture.name(), "Poster-main") << "defaults again at sign-out";
}

}  // namespace
