#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One step of a quest: it waits for a trigger and for flags, then runs its actions.
class QuestItem {
  public:
    // Whether a flag has been set; lets a caller that indexes its flags skip the list walk.
    using HasFlag = std::function<bool(const std::string&)>;
    // Looks the flag up in the list, which must outlive the lookup.
    static HasFlag Among(const std::vector<std::string>& flags);

    struct QuestItemAction {
        // Stored as its integer; a value outside the table does nothing when run.
        enum class QuestItemActionType : int32_t {
            showDialogue = 0,
            showImage = 1,
            sendTrigger = 2,
            setFlag = 3,
            launchMinigame = 4,
            sendEvent = 5,
            showQuestCompletion = 6,
            endQuest = 7,
            startNewQuest = 8,
            setObjectState = 9,
            addPlayerPrefKey = 10,
            earnAchievement = 11,
        };

        QuestItemActionType action = QuestItemActionType::showDialogue;
        std::string data;

        template <class V>
        void Fields(V& v) {
            v("action", action);
            v("data", data);
        }
    };

    std::string questName;
    std::string id;
    bool readyToStart = false;
    bool readyToEnd = false;
    bool completed = false;
    bool started = false;
    bool repeatable = false;
    std::vector<QuestItemAction> actions;
    std::string objective;
    std::string startTrigger;
    std::vector<std::string> requiredFlagsToStart;
    std::vector<std::string> requiredFlagsToEnd;

    template <class V>
    void Fields(V& v) {
        v("questName", questName);
        v("id", id);
        v("readyToStart", readyToStart);
        v("readyToEnd", readyToEnd);
        v("completed", completed);
        v("started", started);
        v("repeatable", repeatable);
        v("actions", actions);
        v("objective", objective);
        v("startTrigger", startTrigger);
        v("requiredFlagsToStart", requiredFlagsToStart);
        v("requiredFlagsToEnd", requiredFlagsToEnd);
    }

    // True when the item has no start trigger or exactly this one.
    bool ProcessTrigger(const std::string& trigger) const;
    // Readiness against the flags set so far; all end flags present also completes the item.
    void ProcessFlags(const std::vector<std::string>& flags);
    void ProcessFlags(const HasFlag& hasFlag);
    bool IsCompleted() const;
    // A repeatable item never completes.
    void SetCompleted();
    void Reset();
};
