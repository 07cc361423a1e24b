#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/json_fields.h"
#include "host/ref.h"
#include "story/quest.h"

// How the quest manager holds each quest. QuestManager exposes it as QuestManager::QuestContainer.
// There is one per quest, shared by the list of all quests and the list of started ones.
struct QuestContainer {
    host::Ref<Quest> quest;
    bool completed = false;
    bool discovered = false;
    bool active = false;

    template <class V>
    void Fields(V& v) {
        v("quest", quest);
        v("completed", completed);
        v("discovered", discovered);
        v("active", active);
    }

    // The quest's items, then this container's flags.
    void Reset();
};

// A shared container is written and read as the container itself; a read makes a new one.
inline void WriteJson(host::JsonWriter& out, std::shared_ptr<QuestContainer>& container) {
    if (container) {
        host::WriteJson(out, *container);
    } else {
        out.Null();
    }
}
template <host::JsonReaderType R>
bool ReadJson(R& reader, const host::Json& node, std::shared_ptr<QuestContainer>& container) {
    auto read = std::make_shared<QuestContainer>();
    if (!host::ReadJson(reader, node, *read)) return false;
    container = std::move(read);
    return true;
}

// The quest manager's progress as the save file holds it.
struct QuestManagerData {
    std::vector<std::shared_ptr<QuestContainer>> discoveredQuests;
    std::vector<std::string> questFlags;
    bool newQuestInfoAvailable = false;
    std::string currentQuestObjective;
    std::string currentObjectiveDetails;
    int minigamesCompleted_Bedroom = 0;
    int minigamesCompleted_Kitchen = 0;
    int minigamesCompleted_LivingRoom = 0;

    template <class V>
    void Fields(V& v) {
        v("discoveredQuests", discoveredQuests);
        v("questFlags", questFlags);
        v("newQuestInfoAvailable", newQuestInfoAvailable);
        v("currentQuestObjective", currentQuestObjective);
        v("currentObjectiveDetails", currentObjectiveDetails);
        v("minigamesCompleted_Bedroom", minigamesCompleted_Bedroom);
        v("minigamesCompleted_Kitchen", minigamesCompleted_Kitchen);
        v("minigamesCompleted_LivingRoom", minigamesCompleted_LivingRoom);
    }
};
