/*
 * Raises the stored trigger, or one passed in, on its channel if set.
 */
#include "story/quest_trigger_sender.h"

void QuestTriggerSender::Trigger() { TriggerWithNewTrigger(trigger); }

void QuestTriggerSender::TriggerWithNewTrigger(const std::string& newTrigger) {
    if (questTriggerEvent) questTriggerEvent->Raise(newTrigger);
}
