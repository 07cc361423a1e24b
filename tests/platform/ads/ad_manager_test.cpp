/*
 * Checks how the ad manager gets ad records and hands them to the views in the scene. SearchForAds
 * finds the views, UpdateAdData asks the embedded server for the ids it has no record of, and the
 * answers end as text and pictures in the views with the same id. Some tests skip the server and
 * pass a record straight to ProcessReturnData. Records are kept by id and applied again later,
 * until a sign-out drops them. The sign-in state and the hashes of requests in flight are statics
 * of WebComms, shared by manager and tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/time.h"
#include "platform/ads/ads_fixture.h"

using Corvane::Net::WebComms;

namespace {

// What the server answers: ad 1 for a guest, ad 1 for the signed-in player's region, and ad 2.
constexpr const char* kVeltrane = "Veltrane Prep: hands-on courses in manufacturing.";
constexpr const char* kVeltraneWest = "Veltrane Prep West: try a welding class for free.";
constexpr const char* kToolbox = "The Toolbox Library: borrow the tool, fix the thing.";

class AdManagerTest : public adstest::AdsTest {
  protected:
    // The manager's first frame, then a search of the scene and a request for every new id.
    void SearchAndUpdate() {
        // The order matters: a view is known only after the search, and only known views have
        // their ids asked for. A failing ASSERT in here leaves just this helper, not the test that
        // called it.
        Step();
        manager->SearchForAds();
        manager->UpdateAdData(false);
        ASSERT_TRUE(Settle());
    }
};

TEST_F(AdManagerTest, TwoViewsOfOneIdShareOneRequestAndBothShowTheAnswer) {
    auto* first = View<adstest::GantrixDynamicAd>("First", "1");
    auto* second = View<adstest::GantrixDynamicAd>("Second", "1");
    SearchAndUpdate();
    EXPECT_EQ(AdRequestsSent(), 1);
    for (auto* view : {first, second}) {
        EXPECT_EQ(view->loadedText, kVeltrane);
        EXPECT_EQ(view->loadedSponsorURL, root + "/sponsor/veltrane");
        EXPECT_EQ(view->loadedMainImage.path(), StaticAddress("ad-veltrane-tile.svg"));
        EXPECT_EQ(view->loadedSecondaryImage.path(), StaticAddress("ad-veltrane-zoom.svg"));
    }
    EXPECT_TRUE(LogHas("processing: 1"));
}

TEST_F(AdManagerTest, TheFirstFrameAsksForTheTilesUnlessASignInIsUnderWay) {
    // The signed-out pass comes first and rebuilds the manager for the second; the pass with the
    // sign-in under way ends the loop.
    for (bool loggingIn : {false, true}) {
        SCOPED_TRACE(loggingIn);
        auto* tile = View<adstest::QuorbitLayerAd>("Tile", "2");
        // Made while the fixture's manager exists, so this one has to remove itself or its object.
        auto* other = host::SceneObject::Create("Other")->AddComponent<adstest::DynamicAdManager>();
        EXPECT_TRUE(other->IsMarkedForDestroy() || other->gameObject()->IsMarkedForDestroy())
            << "a second manager goes";
        // Set before the step, because the manager's first frame is what asks for these tiles.
        manager->mainMenuAds = {tile};
        WebComms::loggingIn = loggingIn;
        Step();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(tile->loadedText, loggingIn ? "Tile default text" : kToolbox);
        if (loggingIn) break;
        // The old manager must be gone, and a step run, before a new one is added, or the new one
        // would be the second and remove itself.
        host::Destroy(managerObject);
        Step();
        managerObject = host::SceneObject::Create("AdManager");
        manager = managerObject->AddComponent<adstest::DynamicAdManager>();
    }
}

TEST_F(AdManagerTest, ANumericAdIdReachesTheViewsOfItsText) {
    auto* view = View<adstest::GantrixDynamicAd>("Seven", "7");
    SearchAndUpdate();  // "7" is unknown to the server: its answer changes nothing
    EXPECT_EQ(view->loadedText, "Seven default text");
    // The id comes as a JSON number while the view holds the text "7"; the two must still match.
    manager->ProcessReturnData(host::Json{{"adid", 7}, {"Text", "Lucky seven"}});
    EXPECT_EQ(view->loadedText, "Lucky seven");
    // Emptied so that the text can only come back from the stored record.
    view->loadedText.clear();
    manager->UpdateFromSavedData();
    EXPECT_EQ(view->loadedText, "Lucky seven") << "stored under \"7\"";
}

TEST_F(AdManagerTest, AnUpdateWithEveryRecordKnownSendsNothingAndAppliesThemAgain) {
    auto* view = View<adstest::GantrixDynamicAd>("View", "2");
    SearchAndUpdate();
    ASSERT_EQ(AdRequestsSent(), 1);
    // Spoiled on purpose: with no new request sent, only applying the stored record again can
    // restore it.
    view->loadedText = "scribbled over";
    manager->UpdateAdData(false);
    Step();
    EXPECT_EQ(AdRequestsSent(), 1);
    EXPECT_EQ(view->loadedText, kToolbox);

    manager->UpdateAdData(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(AdRequestsSent(), 2) << "a hard refresh asks again";
}

TEST_F(AdManagerTest, ASignInDuringASearchWaitsForItThenAsksForTheSignedInRegion) {
    auto* view = View<adstest::GantrixDynamicAd>("View", "1");
    Step();
    manager->SearchForAds();
    // No UpdateAdData call follows: the sign-in itself leads to the request. It waits for the
    // running search, so a single request goes out, already for the player's region.
    WebComms::BasicLogin(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(Await([] { return !WebComms::loggingIn && WebComms::LoggedIn(); }));
    EXPECT_TRUE(LogHas("User Logged In"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(AdRequestsSent(), 1);
    EXPECT_EQ(view->loadedText, kVeltraneWest) << "the player's postal code is in the west";
    EXPECT_EQ(view->loadedMainImage.path(), StaticAddress("ad-veltrane-west-tile.svg"));

    WebComms::BasicLogout();
    EXPECT_TRUE(LogHas("User Logged Out"));
    // Checked without a step in between, so signing out puts the defaults back at once.
    EXPECT_EQ(view->loadedText, "View default text");
    EXPECT_EQ(view->loadedMainImage.name(), "View-main");
    Step(5);
    EXPECT_EQ(AdRequestsSent(), 1) << "signing out asks for nothing";
    // Not a hard refresh, so a request goes out only because the record for ad 1 is no longer
    // there.
    manager->UpdateAdData(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(AdRequestsSent(), 2) << "the records went with the player";
}

TEST_F(AdManagerTest, TheUpdateWaitsForTheSearchBeforeAsking) {
    View<adstest::GantrixDynamicAd>("View", "1");
    Step();
    manager->SearchForAds();
    // LogIn starts an update by itself, but the request may not leave before the search has ended.
    manager->LogIn();
    Step(40, 0.01f);  // 0.4 s of the search's half second
    EXPECT_EQ(AdRequestsSent(), 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(AdRequestsSent(), 1);
}

TEST_F(AdManagerTest, EachAnswerInFlightIsMatchedByItsOwnHashAndAFailureChangesNothing) {
    auto* one = View<adstest::GantrixDynamicAd>("One", "1");
    auto* two = View<adstest::GantrixDynamicAd>("Two", "2");
    auto* three = View<adstest::GantrixDynamicAd>("Three", "9");
    platform_server::Fault fault;
    fault.status = 500;
    // The fault is spent on the first request, the one for ad 1; the other two reach the server
    // normally.
    fault.times = 1;
    faults().Set("/ludors/getad", fault);
    Step();
    manager->SearchForAds();
    manager->UpdateAdData(false);
    // Waits until three requests are in flight together, one hash each, so that a mixed-up answer
    // would show in the wrong view.
    ASSERT_TRUE(Await([] { return WebComms::adHashStringMap.size() == 3; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(one->loadedText, "One default text") << "its answer was a 500";
    EXPECT_EQ(two->loadedText, kToolbox);
    EXPECT_EQ(three->loadedText, "Three default text") << "the platform has no ad 9";
    // Entries are taken out for failed and unknown ads too, not just for good answers.
    EXPECT_TRUE(WebComms::adHashStringMap.empty());
}

TEST_F(AdManagerTest, AViewFoundAfterItsRecordGetsItAtTheNextUpdate) {
    Step();
    manager->ProcessReturnData(host::Json{{"adid", "1"}, {"Text", "Early"}});
    auto* late = View<adstest::GantrixDynamicAd>("Late", "1");
    Step();
    // A step alone doesn't bring the record to a new view; it takes a search to find the view and
    // an update to apply it.
    EXPECT_EQ(late->loadedText, "Late default text");
    manager->SearchForAds();
    manager->UpdateAdData(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(late->loadedText, "Early");
    // The record for "1" was already there, so the update had nothing to ask for.
    EXPECT_EQ(AdRequestsSent(), 0);
}

TEST_F(AdManagerTest, PicturesFollowTheirAddresses) {
    struct Case {
        std::string url;
        std::string shows;  // the picture's path afterwards; "" for none
    };
    const Case cases[] = {
        {"", "Popup-main"},                                                            // the default
        {" ", "Popup-main"},                                                           // the default
        {"ad-toolbox-tile.svg", "current"},                                            // no "http": ignored
        {StaticAddress("ad-toolbox-tile.svg"), StaticAddress("ad-toolbox-tile.svg")},  // served
        {StaticAddress("no-such-picture.svg"), ""},                                    // fails: cleared
    };
    auto* popup = View<adstest::DynamicPopupAd>("Popup", "5");
    SearchAndUpdate();  // the platform has no ad 5
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Put back for each case, so that an ignored address can be told from one that falls back
        // to the default.
        popup->SetMainTexture(adstest::Picture("current"));
        manager->ProcessReturnData(host::Json{{"adid", "5"}, {"URL", c.url}});
        // The result isn't checked here because the next line compares the path and reports both
        // values on a failure.
        StepUntil([&] { return popup->loadedMainImage.path() == c.shows; }, 500);
        EXPECT_EQ(popup->loadedMainImage.path(), c.shows);
        EXPECT_EQ(popup->image->texture, popup->loadedMainImage);
        // The failing address is the last case, so its log line can't be mistaken for another's.
        EXPECT_EQ(LogHas("Problem downloading image: "), c.shows.empty());
    }
}

TEST_F(AdManagerTest, APictureArrivingAfterItsViewWentGoesOnlyToTheViewsStillThere) {
    auto* gone = View<adstest::GantrixDynamicAd>("Gone", "1");
    auto* kept = View<adstest::GantrixDynamicAd>("Kept", "1");
    SearchAndUpdate();
    manager->ProcessReturnData(host::Json{{"adid", "1"}, {"URL", StaticAddress("ad-toolbox-tile.svg")}});
    // Destroyed after the picture was asked for, so the download finishes with one of its two
    // views gone.
    host::Destroy(gone->gameObject());
    ASSERT_TRUE(
        StepUntil([&] { return kept->loadedMainImage.path() == StaticAddress("ad-toolbox-tile.svg"); }));
    manager->UpdateFromSavedData();
    Step();
    // The second record had no text and replaced the first whole, so the view falls back to its
    // default instead of keeping the server's earlier text.
    EXPECT_EQ(kept->loadedText, "Kept default text");
}

// A picture asked for while signed in that arrives after the sign-out belongs to the player's
// region: the view keeps its defaults.
TEST_F(AdManagerTest, APictureAskedForBeforeASignOutIsDropped) {
    auto* tile = View<adstest::GantrixDynamicAd>("Tile", "1");
    SearchAndUpdate();
    // The delay has to be set before the record is processed, so that the picture is still on its
    // way when LogOut runs.
    Delay("/static/ad-toolbox-tile.svg", 200);
    manager->ProcessReturnData(host::Json{{"adid", "1"}, {"URL", StaticAddress("ad-toolbox-tile.svg")}});
    manager->LogOut();
    ASSERT_TRUE(StepUntil([&] { return LogHas("Dropped a picture asked for before the last sign-in"); }));
    Step(5);
    EXPECT_EQ(tile->loadedMainImage, tile->defaultMainImage);
    EXPECT_EQ(tile->loadedText, tile->defaultText);
    EXPECT_EQ(tile->PicturesPending(), 0) << "a full-screen ad would wait for it";
}

TEST_F(AdManagerTest, TheMainMenuTilesOpenAfterRealSecondsEvenWhilePaused) {
    auto* tile = View<adstest::QuorbitLayerAd>("Tile", "2");
    manager->mainMenuAds = {tile};
    Step();
    // With game time stopped, only real seconds can open the tiles. The panel is still in after 19
    // steps and out after 21, on either side of the two seconds asked for.
    host::Time::SetTimeScale(0);
    manager->ShowMainMenuAds(2);
    Step(19);
    EXPECT_FALSE(tile->GetComponent<adstest::UI::SimplePanel>()->showing);
    Step(2);
    EXPECT_TRUE(tile->GetComponent<adstest::UI::SimplePanel>()->showing);
    // The time scale is global, so it is set back to normal before going on.
    host::Time::SetTimeScale(1);
    manager->HideMainMenuAds();
    EXPECT_FALSE(tile->gameObject()->activeSelf());
}

TEST_F(AdManagerTest, AFullScreenAdShowsOverTheDarkOnlyWhenItIsAPopup) {
    auto* popup = View<adstest::DynamicPopupAd>("Popup", "1");
    // Made before PopupTwo on purpose: both have id 2, the first view found decides, and this one
    // isn't a popup.
    View<adstest::GantrixDynamicAd>("Plain", "2");
    View<adstest::DynamicPopupAd>("PopupTwo", "2");
    manager->fullscreenWindows = {popup};
    SearchAndUpdate();

    manager->ShowFullScreenAd("1");
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(manager->FullScreenAdIsActive());
    EXPECT_TRUE(Dark());
    manager->CloseFullscreenAds();
    EXPECT_FALSE(manager->FullScreenAdIsActive());
    EXPECT_FALSE(Dark());

    manager->ShowFullScreenAd("2");
    EXPECT_FALSE(Dark()) << "the first view of ad 2 is no popup";
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "Not a full-screen ad: 2"));

    manager->ShowFullScreenAd("9");
    EXPECT_FALSE(Dark());
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "No full-screen ad found for: 9"));
}

}  // namespace
