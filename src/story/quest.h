#pragma once

#include <string>
#include <vector>

#include "host/data_asset.h"
#include "story/quest_item.h"

// A quest of the story: its items in authoring order. Mutated at run time and saved.
class Quest : public host::DataAssetFields<Quest> {
  public:
    std::vector<QuestItem> questItems;
    std::string questName;
    std::string questObjective;
    bool hideDiscovery = false;

    template <class V>
    void Fields(V& v) {
        v("questItems", questItems);
        v("questName", questName);
        v("questObjective", questObjective);
        v("hideDiscovery", hideDiscovery);
    }

    // The ready, uncompleted items this trigger selects, later-authored first. The pointers are
    // into questItems; selecting changes nothing.
    std::vector<QuestItem*> ProcessTrigger(const std::string& trigger);
    // Every item's readiness, last item first.
    void ProcessFlags(const std::vector<std::string>& flags);
    void ProcessFlags(const QuestItem::HasFlag& hasFlag);
    void Discover(const std::vector<std::string>& flags);
    std::vector<QuestItem>& GetQuestItems();
    // Forgets every item's progress and gives each the quest's name.
    void Reset();
};
