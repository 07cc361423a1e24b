/*
 * Stores badge flags in the settings, writes them as JSON event fragments and turns the platform's
 * answer into queued badges. The Give methods only set a flag; SendBadgeEvent reads the flags when
 * it builds its text and hands that to WebComms. ParseEventReturnData ends the wait that
 * SendBadgeEvent began and passes each badge to BadgeController.
 */
#include "platform/account/event_manager_base.h"

#include "host/ascii_text.h"
#include "host/json.h"
#include "host/log.h"
#include "host/settings.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/game_identifiers.h"
#include "platform/account/web_comms.h"

namespace Corvane::Quorbit {

namespace {

// The key is the player's luid followed by the tag, which keeps players on one device apart. The
// reader in Init must build the same key.
void GiveBadge(const std::string& tag) { host::Settings::SetInt(CurrentLudor::luid + tag, 1); }

}  // namespace

void EventManagerBase::Init() {
    // The lambda keeps a copy of the pointer, which stays valid because the tags are static
    // members.
    for (const std::string* tag :
         {&GameIdentifiers::bronzeBadgeCompletedTag, &GameIdentifiers::silverBadgeCompletedTag,
          &GameIdentifiers::goldBadgeCompletedTag}) {
        // The flag of whoever is signed in when the event is sent.
        eventVars.emplace_back(*tag + "Change", *tag + "Completed", [tag] {
            return host::Settings::GetInt(CurrentLudor::luid + *tag, 0) == 1 ? "true" : "false";
        });
    }
    waitingForBadgeData = true;
    beenInitilized = true;
}

void EventManagerBase::GiveBronzeBadge() { GiveBadge(GameIdentifiers::bronzeBadgeCompletedTag); }
void EventManagerBase::GiveSilverBadge() { GiveBadge(GameIdentifiers::silverBadgeCompletedTag); }
void EventManagerBase::GiveGoldBadge() { GiveBadge(GameIdentifiers::goldBadgeCompletedTag); }

// With the bronze flag set, the first entry reads {"event":"bronzeBadgeChange","data":
// {"bronzeBadgeCompleted":true}}. The value goes in unquoted, so getFunction has to return
// finished JSON.
std::string EventManagerBase::BadgeEventData() {
    if (!beenInitilized) Init();
    std::string text = "\"events\":[";
    for (size_t i = 0; i < eventVars.size(); ++i) {
        const EventVar& var = eventVars[i];
        text += "{\"event\":\"" + var.jsonTitle() + "\",\"data\": {\"" + var.jsonProp() +
                "\":" + var.getFunction() + "}}";
        if (i + 1 < eventVars.size()) text += ",";
    }
    return text + "]";
}

void EventManagerBase::SendBadgeEvent() {
    std::string eventData = BadgeEventData();
    // Raised before the call, so that an answer or failure handled during it is not overwritten.
    waitingForBadgeData = true;
    Net::WebComms::SendBadgeEvent(eventData);
}

std::string EventManagerBase::DataEventData(const std::string& eventName,
                                            const std::vector<Pair<std::string, std::string>>& data) {
    if (!beenInitilized) Init();
    std::string text = "\"events\":[{ \"event\": \"" + eventName + "\", \"data\" : {";
    for (size_t i = 0; i < data.size(); ++i) {
        // Values are written without quotes and in lower case, so "True" becomes the JSON literal
        // true and "12" stays a number.
        text += "\"" + data[i].One + "\": " + host::AsciiLower(data[i].Two);
        if (i + 1 < data.size()) text += ",";
    }
    return text + "}}]";
}

void EventManagerBase::SendDataEvent(const std::string& eventName,
                                     const std::vector<Pair<std::string, std::string>>& data) {
    Net::WebComms::SendGameData(DataEventData(eventName, data));
}

void EventManagerBase::ParseEventReturnData(const std::string& jsonData) {
    host::Log::Info("Badge Data:" + jsonData);
    // Cleared before any parsing, so an empty or unreadable answer also ends the wait.
    waitingForBadgeData = false;
    if (jsonData.empty()) return;
    std::optional<host::Json> node = host::ParseJson(jsonData);
    if (!node) return;
    const host::Json& data = host::Member(*node, "data");
    if (!data.is_array() && !data.is_object()) return;
    for (const host::Json& entry : data) {
        const host::Json& badge = host::Member(entry, "badge");
        auto text = [&](std::string_view name) { return host::ValueAsText(host::Member(badge, name)); };
        BadgeController::AddNewBadge(text("title"), text("description"), text("title_sp"),
                                     text("description_sp"), text("image"));
    }
}

// Reading clears the flag, so several ReadyToShowBadges calls before one read give a single true.
bool EventManagerBase::GetShouldShowBadges() {
    bool should = UIManagerShouldShowBadges;
    UIManagerShouldShowBadges = false;
    return should;
}

}  // namespace Corvane::Quorbit
