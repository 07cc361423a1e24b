/*
 * Tells the host's registry which story types exist as assets and components, and which of their
 * methods can be called by name. RegisterStoryTypes runs one helper per area, and the helpers
 * chain the operations onto what each registration returns. The names are strings of their own, so
 * renaming a class or method in C++ does not change what is registered.
 */
#include "story/register_story.h"

#include "host/registry.h"
#include "story/achievement_label.h"
#include "story/achievements_bar.h"
#include "story/dialogue_data.h"
#include "story/game_data.h"
#include "story/game_event_listener.h"
#include "story/game_event_raiser.h"
#include "story/game_events.h"
#include "story/game_saver.h"
#include "story/object_state_changer.h"
#include "story/quest.h"
#include "story/quest_event_manager.h"
#include "story/quest_manager.h"
#include "story/quest_trigger_sender.h"
#include "story/scriptable_dictionary.h"

namespace {

// Every kind offers DebugMessage to the scenes.
template <class Kind>
host::OperationTable& Channel(host::Registry& r, std::string name) {
    // The table goes back to the caller, which chains the Raise of its own kind after this shared
    // operation.
    return r.Asset<Kind>(std::move(name)).Op("DebugMessage", &GameEvent::DebugMessage);
}

void RegisterChannels(host::Registry& r) {
    // EventData has no fields, so its raise needs no argument.
    Channel<BasicGameEvent>(r, "BasicGameEvent").Op("Raise", &BasicGameEvent::Raise);
    Channel<StringGameEvent>(r, "StringGameEvent").Op("Raise", &StringGameEvent::Raise);
    Channel<IntGameEvent>(r, "IntGameEvent").Op("Raise", &IntGameEvent::Raise);
    Channel<FloatGameEvent>(r, "FloatGameEvent").Op("Raise", &FloatGameEvent::Raise);
    Channel<FloatArrayGameEvent>(r, "FloatArrayGameEvent").Op("Raise", &FloatArrayGameEvent::Raise);
    Channel<IntArrayGameEvent>(r, "IntArrayGameEvent").Op("Raise", &IntArrayGameEvent::Raise);
    Channel<SceneObjectGameEvent>(r, "SceneObjectGameEvent").Op("Raise", &SceneObjectGameEvent::Raise);
    Channel<DataGameEvent>(r, "DataGameEvent")
        .Op("Raise", host::Operation{0, [](host::Object& target, const host::OpValue&) {
                                         // Raise takes an EventData here, so the operation is
                                         // built by hand: it ignores the incoming value and passes
                                         // an empty EventData. The target arrives as a plain
                                         // host::Object, and one of another kind is left alone.
                                         if (auto* channel = dynamic_cast<DataGameEvent*>(&target))
                                             channel->Raise(EventData{});
                                     }});

    // One operation per name: scenes can bind the payload-less form.
    r.Component<GameEventListener>("GameEventListener")
        .Op("OnEventRaised", static_cast<void (GameEventListener::*)()>(&GameEventListener::OnEventRaised));
    r.Component<GameEventRaiser>("GameEventRaiser").Op("RaiseEvent", &GameEventRaiser::RaiseEvent);
    r.Component<MultipleEventRaiser>("MultipleEventRaiser")
        .Op("RaiseEvents", &MultipleEventRaiser::RaiseEvents);
    // No operation is chained here, so this line gives scenes nothing to bind.
    r.Component<GameEventSender>("GameEventSender");
}

// QuestItem is a plain class without a host base, so it gets no entry of its own.
void RegisterQuestModel(host::Registry& r) { r.Asset<Quest>("Quest"); }

void RegisterObjectStates(host::Registry& r) {
    r.Asset<GameData>("GameData");
    r.Asset<ScriptableDictionary>("ScriptableDictionary");
    r.Component<ObjectStateChanger>("ObjectStateChanger").Op("UpdateState", &ObjectStateChanger::UpdateState);
    // SetState is added for characters only; ObjectStateChanger above gets just UpdateState.
    r.Component<CharacterStateChanger>("CharacterStateChanger")
        .Op("UpdateState", &CharacterStateChanger::UpdateState)
        .Op("SetState", &CharacterStateChanger::SetState);
}

void RegisterDialogues(host::Registry& r) { r.Asset<DialogueData>("DialogueData"); }

void RegisterAchievements(host::Registry& r) {
    r.Component<AchievementLabel>("AchievementLabel").Op("UpdateState", &AchievementLabel::UpdateState);
    r.Component<AchievementsBar>("AchievementsBar");
}

void RegisterQuestManager(host::Registry& r) {
    // The manager itself gets no operations. Scenes bind those of the components below, of which
    // QuestTriggerSender only raises a channel and does not call the manager.
    r.Asset<QuestManager>("QuestManager");
    r.Component<QuestEventManager>("QuestEventManager")
        .Op("RunQuestTrigger", &QuestEventManager::RunQuestTrigger)
        .Op("RestartAllQuests", &QuestEventManager::RestartAllQuests);
    // Trigger sends the text stored in the component, while TriggerWithNewTrigger needs the text
    // as an argument.
    r.Component<QuestTriggerSender>("QuestTriggerSender")
        .Op("Trigger", &QuestTriggerSender::Trigger)
        .Op("TriggerWithNewTrigger", &QuestTriggerSender::TriggerWithNewTrigger);
}

// Saving and loading are called by the door and the main menu, not bound in scenes.
void RegisterSaves(host::Registry& r) { r.Component<GameSaver>("GameSaver"); }

}  // namespace

void RegisterStoryTypes(host::Registry& registry) {
    // Nothing here finds types by itself, so a new story type needs a line in one of these
    // helpers.
    RegisterChannels(registry);
    RegisterQuestModel(registry);
    RegisterObjectStates(registry);
    RegisterDialogues(registry);
    RegisterAchievements(registry);
    RegisterQuestManager(registry);
    RegisterSaves(registry);
}
