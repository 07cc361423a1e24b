/*
 * Clears the progress flags even when no quest is linked.
 */
#include "story/quest_container.h"

void QuestContainer::Reset() {
    if (quest) quest->Reset();
    completed = false;
    discovered = false;
    active = false;
}
