/*
 * Applies triggers, flags and resets to a quest's items, walking them from last to first. Flags
 * settle which items are ready, and a trigger then selects among those.
 */
#include "story/quest.h"

#include "host/log.h"

namespace {

const char* const kReset = "Reset :";

}  // namespace

std::vector<QuestItem*> Quest::ProcessTrigger(const std::string& trigger) {
    std::vector<QuestItem*> selected;
    for (size_t i = questItems.size(); i-- > 0;) {
        QuestItem& item = questItems[i];
        // Completed or unready items are never asked about the trigger. The stored pointers hold
        // only until questItems is resized or replaced.
        if (!item.completed && item.readyToStart && item.ProcessTrigger(trigger)) selected.push_back(&item);
    }
    return selected;
}

void Quest::ProcessFlags(const std::vector<std::string>& flags) { ProcessFlags(QuestItem::Among(flags)); }

void Quest::ProcessFlags(const QuestItem::HasFlag& hasFlag) {
    for (size_t i = questItems.size(); i-- > 0;) questItems[i].ProcessFlags(hasFlag);
}

void Quest::Discover(const std::vector<std::string>& flags) { ProcessFlags(flags); }

std::vector<QuestItem>& Quest::GetQuestItems() { return questItems; }

void Quest::Reset() {
    host::Log::Info(kReset + questName);
    for (size_t i = questItems.size(); i-- > 0;) {
        questItems[i].Reset();
        // Set after the item's own reset, so the quest's current name is what remains.
        questItems[i].questName = questName;
    }
}
