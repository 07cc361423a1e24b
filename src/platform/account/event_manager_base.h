#pragma once

#include <string>
#include <vector>

#include "platform/account/event_var.h"
#include "platform/account/pair.h"

namespace Corvane::Quorbit {

// The game's badge flags and its events to the platform: marks badges earned, writes the events
// fragments the API client posts, reads the badge answer into the badge queue, and keeps the
// flags that tell the overlay when to look for badges.
class EventManagerBase {
  public:
    EventManagerBase() = delete;

    inline static std::vector<EventVar> eventVars;
    inline static bool UIManagerShouldShowBadges = false;
    inline static bool waitingForBadgeData = true;
    inline static bool beenInitilized = false;

    static void Init();
    static void GiveBronzeBadge();
    static void GiveSilverBadge();
    static void GiveGoldBadge();
    static void SendBadgeEvent();
    static void SendDataEvent(const std::string& eventName,
                              const std::vector<Pair<std::string, std::string>>& data);
    static void ParseEventReturnData(const std::string& jsonData);
    static void BadgeEventFailed() { waitingForBadgeData = false; }
    static void ReadyToShowBadges() { UIManagerShouldShowBadges = true; }
    // One-shot: true once per run of ReadyToShowBadges calls.
    static bool GetShouldShowBadges();
    static bool WaitForBadgeData() { return waitingForBadgeData; }

    // The fragments, as SendBadgeEvent and SendDataEvent post them.
    static std::string BadgeEventData();
    static std::string DataEventData(const std::string& eventName,
                                     const std::vector<Pair<std::string, std::string>>& data);
};

}  // namespace Corvane::Quorbit
