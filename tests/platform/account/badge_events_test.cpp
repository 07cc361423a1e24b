/*
 * Checks the text of the events sent to the platform and the handling of the badge answer that
 * comes back. Outgoing events are built as JSON fragments from stored badge flags or from name and
 * value pairs, and are compared character by character, spacing included. A returned body is
 * parsed into badges that go to the BadgeController's queue, and parsing ends the wait for badge
 * data. Much of the state is static, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "host/settings.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/support/platform_fixture.h"

using Corvane::Quorbit::BadgeController;
using Corvane::Quorbit::CurrentLudor;
using Corvane::Quorbit::EventManagerBase;
using Corvane::Quorbit::Pair;

namespace {

class BadgeEventsTest : public platformtest::PlatformTest {
  protected:
    static std::vector<std::string> QueuedTitles() {
        std::vector<std::string> titles;
        // The controller may not exist until a first badge is added, and that counts as an empty
        // queue.
        if (BadgeController::instance)
            for (const auto& badge : BadgeController::instance->currentBadgesQueue)
                titles.push_back(badge->title);
        return titles;
    }
};

TEST_F(BadgeEventsTest, TheBadgeEventCarriesTheFlagsOfWhoeverIsSignedInWhenItIsSent) {
    EXPECT_EQ(EventManagerBase::BadgeEventData(),
              R"("events":[{"event":"bronzeBadgeChange","data": {"bronzeBadgeCompleted":false}},)"
              R"({"event":"silverBadgeChange","data": {"silverBadgeCompleted":false}},)"
              R"({"event":"goldBadgeChange","data": {"goldBadgeCompleted":false}}])");
    // The signed-in id is the prefix of the settings key, so giving the bronze badge here stores 1
    // under "PbronzeBadge".
    CurrentLudor::luid = "P";
    EventManagerBase::GiveBronzeBadge();
    // A stored 2 still reads as not completed, so the flag is not simply any nonzero value.
    host::Settings::SetInt("PgoldBadge", 2);
    EXPECT_EQ(EventManagerBase::BadgeEventData(),
              R"("events":[{"event":"bronzeBadgeChange","data": {"bronzeBadgeCompleted":true}},)"
              R"({"event":"silverBadgeChange","data": {"silverBadgeCompleted":false}},)"
              R"({"event":"goldBadgeChange","data": {"goldBadgeCompleted":false}}])");
    EXPECT_EQ(EventManagerBase::eventVars.size(), 3u);  // Init ran once
    // The flags are looked up when the event is built: for R, who has none stored, bronze is false
    // again, while P's stored value stays 1.
    CurrentLudor::luid = "R";
    EXPECT_NE(EventManagerBase::BadgeEventData().find(R"({"bronzeBadgeCompleted":false})"),
              std::string::npos);
    EXPECT_EQ(host::Settings::GetInt("PbronzeBadge"), 1);
}

TEST_F(BadgeEventsTest, DataEventsWriteTheirPairsAsLowerCasedBareLiterals) {
    using Pairs = std::vector<Pair<std::string, std::string>>;
    struct Case {
        const char* name;
        Pairs pairs;
        const char* expected;
    };
    // Values are written without quotes after lower-casing, so "True" and "true" give the same
    // text and "FALSE" becomes false. An empty list still yields an empty data object.
    const Case cases[] = {
        {"appOpened",
         {{"opened", "true"}},
         R"("events":[{ "event": "appOpened", "data" : {"opened": true}}])"},
        {"appOpened",
         {{"opened", "True"}},
         R"("events":[{ "event": "appOpened", "data" : {"opened": true}}])"},
        {"empty", {}, R"("events":[{ "event": "empty", "data" : {}}])"},
        {"two",
         {{"a", "1"}, {"b", "FALSE"}},
         R"("events":[{ "event": "two", "data" : {"a": 1,"b": false}}])"},
    };
    for (const Case& c : cases) EXPECT_EQ(EventManagerBase::DataEventData(c.name, c.pairs), c.expected);
}

TEST_F(BadgeEventsTest, TheFirstDataEventRunsInitWhichWaitsForBadgeData) {
    // Cleared first, so that finding it true after the send shows that Init raised it.
    EventManagerBase::waitingForBadgeData = false;
    EventManagerBase::SendDataEvent("appOpened", {{"opened", "true"}});
    EXPECT_TRUE(EventManagerBase::WaitForBadgeData());
    EXPECT_TRUE(EventManagerBase::beenInitilized);
}

TEST_F(BadgeEventsTest, ShowingBadgesIsAOneShotSignal) {
    EXPECT_FALSE(EventManagerBase::GetShouldShowBadges());
    EventManagerBase::ReadyToShowBadges();
    // A second call before anyone asks is not counted: the first read takes the signal and the
    // next one already finds it gone.
    EventManagerBase::ReadyToShowBadges();
    EXPECT_TRUE(EventManagerBase::GetShouldShowBadges());
    EXPECT_FALSE(EventManagerBase::GetShouldShowBadges());
}

TEST_F(BadgeEventsTest, TheBadgeAnswerQueuesEachEntryOfItsData) {
    struct Case {
        const char* body;
        std::vector<std::string> titles;
    };
    // None of these bodies holds a badge: an empty text, an empty array or object, no data at all,
    // and text that is not JSON.
    const Case cases[] = {
        {"", {}},
        {R"({"code": 10800, "data": []})", {}},
        {R"({"code": 10800, "data": {}})", {}},
        {R"({"code": 10800})", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) {
        // Raised again for each body, so its fall shows that this very answer ended the wait, even
        // one that could not be parsed.
        EventManagerBase::waitingForBadgeData = true;
        EventManagerBase::ParseEventReturnData(c.body);
        EXPECT_FALSE(EventManagerBase::WaitForBadgeData());
        EXPECT_EQ(QueuedTitles(), c.titles) << c.body;
    }
    EXPECT_TRUE(LogHas("Badge Data:{\"code\": 10800, \"data\": []}"));
    EventManagerBase::ParseEventReturnData(
        R"({"data": [{"badge": {"title": "T0", "description": "D", "title_sp": "S", "image": "Images/none"}},)"
        R"({"badge": {"title": "T1"}}]})");
    // The data may also be an object, whose entries are read like those of an array; the key
    // "first" plays no part in the result.
    EventManagerBase::ParseEventReturnData(R"({"data": {"first": {"badge": {"title": "T0"}}}})");
    // Two badges come from the array and one from the object, in order of arrival. The repeated
    // title T0 is kept, and T1 is queued although it has nothing but a title.
    EXPECT_EQ(QueuedTitles(), (std::vector<std::string>{"T0", "T1", "T0"}));
    const auto& badge = *BadgeController::instance->currentBadgesQueue.front();
    EXPECT_EQ(badge.desc, "D");
    EXPECT_EQ(badge.title_sp, "S");
    // A field left out of the answer becomes an empty text.
    EXPECT_EQ(badge.desc_sp, "");
}

}  // namespace
