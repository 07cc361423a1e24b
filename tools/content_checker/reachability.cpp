/*
 * Works out which triggers, flags, quests, items and dialogues the content can bring about, then
 * reports what is waited for and never comes. An Explorer fills a Reach from the components and
 * fixed calls, starts quests, and runs items pass after pass; the actions of each item that runs
 * feed the same sets, which can make further items ready. CheckReachability explores twice, once
 * with every item run and once from the opening quest alone. A thing absent from the first has no
 * source at all; a thing present only in the first has a source that play does not get to.
 */
#include "content_checker/reachability.h"

#include <vector>

#include "content_checker/data_formats.h"
#include "content_checker/vocabulary.h"
#include "minigames/minigame_data.h"
#include "minigames/quiz_minigame.h"
#include "presentation/epilogue_script.h"
#include "presentation/image_display_panel.h"
#include "presentation/quest_panel.h"
#include "presentation/quest_started_popup.h"
#include "presentation/text_display_panel.h"
#include "rooms/cat.h"
#include "rooms/environment_fader.h"
#include "rooms/interactable_object.h"
#include "rooms/room_controller.h"
#include "story/quest_trigger_sender.h"

namespace checker {

namespace v = vocabulary;

namespace {

using ActionType = QuestItem::QuestItemAction::QuestItemActionType;

// Good for one Run, which moves the result out. The sets only ever grow and Ready never turns
// false again once true, so the order in which quests and items are visited does not change the
// final result.
class Explorer {
  public:
    Explorer(const Content& content, bool everything) : content_(content), everything_(everything) {}

    Reach Run() {
        SendFromScenes();
        if (everything_) {
            for (const Quest* quest : content_.quests) Start(quest);
        } else if (content_.questManager && !content_.questManager->quests.empty() &&
                   content_.questManager->quests.front()) {
            // The entry is checked for null above, but its quest may still be null; Start ignores
            // that, and the walk then holds only what the scenes send.
            Start(content_.questManager->quests.front()->quest.get());
        }
        // One pass is not enough: if item A waits for a flag set by item B further on, pass one
        // runs B, pass two runs A, and pass three finds nothing and ends the loop. It must end,
        // since a pass that returns true has added at least one item to a finite set.
        while (RunReadyItems()) {
        }
        // A returned member is not moved implicitly, so without the move all five sets would be
        // copied. Their quest and item pointers still point into the content, which must outlive
        // the result.
        return std::move(reach_);
    }

  private:
    void Send(std::string trigger) { reach_.triggers.insert(std::move(trigger)); }
    // Setting a flag is also a trigger: "quizPassed" sends "flagReceived_quizPassed", so an item
    // can wait for the flag either as its start trigger or among its required flags.
    void Set(const std::string& flag) {
        reach_.flags.insert(flag);
        Send(std::string(v::kFlagReceived) + flag);
    }
    // The insert fails for a quest already started, so two quests that start each other do not
    // loop. The trigger carries no quest name: once one quest has started, "onReceive" counts as
    // sent for the items of all.
    void Start(const Quest* quest) {
        if (!quest || !reach_.started.insert(quest).second) return;
        order_.push_back(quest);
        Send(std::string(v::kOnReceive));
    }

    // Whatever a component sends by itself, through the trigger channel it is given.
    void SendFromScenes() {
        content_.ForEach<InteractableObject>([&](const ObjectFile&, const InteractableObject& object) {
            Send(kInteractWithPrefix + object.objectID);
        });
        content_.ForEach<Cat>([&](const ObjectFile&, const Cat& cat) {
            // A component whose event channel is unset has nowhere to send, so it adds no trigger;
            // the other checks on event fields here and in SendFromPanels follow the same rule.
            if (cat.interactEvent) Send(kInteractWithPrefix + std::string(v::kCatID));
        });
        content_.ForEach<RoomController>([&](const ObjectFile&, const RoomController& room) {
            if (room.questTriggerEvent && room.roomData)
                Send(std::string(v::kEnter) + room.roomData->roomName);
        });
        content_.ForEach<EnvironmentFader>([&](const ObjectFile&, const EnvironmentFader& fader) {
            if (fader.fadeCompletedTriggerEvent) Send(std::string(v::kFadeCompleted));
        });
        SendFromPanels();
        // An empty trigger is left out because CanSend already takes an empty start trigger as
        // met.
        content_.ForEach<QuestTriggerSender>([&](const ObjectFile&, const QuestTriggerSender& sender) {
            if (sender.questTriggerEvent && !sender.trigger.empty()) Send(sender.trigger);
        });
        content_.ForEach<EpilogueScript>([&](const ObjectFile&, const EpilogueScript&) {
            reach_.dialogues.insert(DialogueKey(v::kEpilogueQuest, v::kEpilogueId));
        });
        // Fixed calls count as made, whatever would set them off, in both explorations.
        for (const FixedTextCall& call : content_.calls.fixed) Hand(call.use, call.text);
        // The room counts the minigames bound to it; three in each room set the flag.
        if (content_.calls.operations.contains("MinigameCompleted")) Set(std::string(v::kEnoughMinigames));
    }

    void SendFromPanels() {
        content_.ForEach<TextDisplayPanel>([&](const ObjectFile&, const TextDisplayPanel& panel) {
            // Returns from the lambda only, so the remaining panels are still visited.
            if (!panel.questTriggerEvent) return;
            Send(std::string(v::kDialogClick));
            Send(std::string(v::kDialogueCompleted));
        });
        content_.ForEach<ImageDisplayPanel>([&](const ObjectFile&, const ImageDisplayPanel& panel) {
            if (panel.advanceQuestEvent) Send(std::string(v::kImageClick));
        });
        content_.ForEach<QuestPanel>([&](const ObjectFile&, const QuestPanel& panel) {
            if (!panel.questTriggerEvent) return;
            Send(std::string(v::kOpenedQuestPanel));
            Send(std::string(v::kClosedQuestPanel));
        });
        content_.ForEach<QuestStartedPopup>([&](const ObjectFile&, const QuestStartedPopup& popup) {
            if (popup.questTriggerEvent) Send(std::string(v::kQuestPopupDismissed));
        });
    }

    // A minigame sends its completion triggers when the loader removes it; the story quiz reports
    // its result to the room.
    void Launch(const std::string& name) {
        // The name is a path below the prefab folder: "Knife" is looked up as "Prefabs/Knife". A
        // name without a template launches nothing here; References::CheckMinigame reports it. The
        // insert lets each template count once however many actions launch it.
        const ObjectFile* minigame = content_.FindTemplate(std::string(v::kPrefabFolder) + name);
        if (!minigame || !launched_.insert(minigame).second) return;
        const host::SceneObject& root = *minigame->roots.front();
        // A minigame with the id "Knife" sends "KnifeCompleted". The first root is read without a
        // check, so a template must have at least one.
        Send(MinigameData::IdOf(root) + std::string(v::kCompleted));
        Send(std::string(v::kAnyMinigameCompleted));
        // Both outcomes are set, though one play gives one of them, because the walk asks what can
        // happen, and items may wait for either.
        if (const QuizMinigame* quiz = root.GetComponent<QuizMinigame>(); quiz && quiz->achievementEarning) {
            Set(std::string(v::kQuizPassed));
            Set(std::string(v::kQuizFailed));
        }
    }

    // Images, markup and character states fall through all three tests, as showing them sends and
    // opens nothing. A dialogue text is split and joined again so that its key has the form
    // CheckDialogueUse looks up.
    void Hand(TextUse use, const std::string& text) {
        if (use == TextUse::Trigger) Send(text);
        if (use == TextUse::Minigame) Launch(text);
        if (use == TextUse::Dialogue) {
            auto [quest, id] = DialogueOf(text);
            reach_.dialogues.insert(DialogueKey(quest, id));
        }
    }

    // Only the start conditions count. An item's requiredFlagsToEnd does not hold back its actions
    // in this walk; ReportMissing looks at those flags separately.
    bool Ready(const QuestItem& item) const {
        if (everything_) return true;
        if (!reach_.CanSend(item.startTrigger)) return false;
        for (const std::string& flag : item.requiredFlagsToStart)
            if (!reach_.flags.contains(flag)) return false;
        return true;
    }

    // Whether any item ran that had not before. Quests started meanwhile are walked in the same
    // pass, by index.
    bool RunReadyItems() {
        bool ran = false;
        // RunItem can reach Start, which appends to order_ and may reallocate it; iterators would
        // then dangle, while an index stays good. The inner loop is unaffected, since it walks the
        // quest's own items.
        for (size_t q = 0; q < order_.size(); ++q)
            for (const QuestItem& item : order_[q]->questItems) {
                // Items are told apart by address, so even a repeatable item runs once; running it
                // again would add nothing to the sets.
                if (reach_.ran.contains(&item) || !Ready(item)) continue;
                reach_.ran.insert(&item);
                RunItem(*order_[q], item);
                ran = true;
            }
        return ran;
    }

    void RunItem(const Quest& quest, const QuestItem& item) {
        // An item with the id "findKey" sets the flag "findKeyCompleted" and so also sends
        // "flagReceived_findKeyCompleted". A repeatable item gives neither, so nothing can wait
        // for its completion this way.
        if (!item.repeatable) Set(item.id + std::string(v::kCompleted));
        for (const QuestItem::QuestItemAction& action : item.actions) {
            const std::string& data = action.data;
            switch (action.action) {
                case ActionType::showDialogue:
                    // The dialogue is taken from the running quest, whereas Hand reads the quest
                    // out of the text itself.
                    reach_.dialogues.insert(DialogueKey(quest.questName, data));
                    break;
                case ActionType::sendTrigger:
                    Send(data);
                    break;
                case ActionType::setFlag:
                    Set(data);
                    break;
                case ActionType::launchMinigame:
                    Launch(data);
                    break;
                case ActionType::startNewQuest:
                    // Start accepts null, so a lookup that finds no quest starts nothing.
                    Start(content_.QuestNamed(data));
                    break;
                case ActionType::sendEvent:
                    SendEvent(data);
                    break;
                default:
                    break;  // shows, announces or stores without sending anything
            }
        }
    }

    // The payload reaches whatever the channel's listeners hand it to.
    void SendEvent(const std::string& data) {
        // One event can be forwarded to several uses, for example as a trigger and as a minigame
        // name, and the payload is handed to each. Without a payload there is nothing to hand on.
        auto [channel, payload] = FirstTwoParts(data);
        if (payload.empty()) return;
        for (TextUse use : content_.calls.ForwardedBy(channel)) Hand(use, payload);
    }

    const Content& content_;
    const bool everything_;
    Reach reach_;
    // Holds the same quests as reach_.started, in starting order. New ones go to the end, where
    // the running pass still gets to them; the set sorts by pointer and could place one behind the
    // current position.
    std::vector<const Quest*> order_;
    std::set<const ObjectFile*> launched_;
};

}  // namespace

// Matching is letter for letter except for "interactWith_*", which is met by any interaction sent.
// An empty trigger waits for nothing and so is always met.
bool Reach::CanSend(std::string_view trigger) const {
    if (trigger.empty() || triggers.contains(trigger)) return true;
    if (trigger != v::kInteractWithAny) return false;
    // The catch-all follows any tap that nothing else answered.
    for (const std::string& sent : triggers)
        if (IsInteraction(sent)) return true;
    return false;
}

Reach Explore(const Content& content, bool everything) { return Explorer(content, everything).Run(); }

namespace {

// What an item waits for that nothing in the content sends or sets; whether there was any.
bool ReportMissing(const Reach& all, const QuestItem& item, const std::string& file,
                   const std::string& context, Problems& problems) {
    // Does not stop at the first gap: the trigger and each absent flag get a line of their own.
    // The result lets the caller leave out its more general message for the same item.
    bool missing = false;
    if (!all.CanSend(item.startTrigger)) {
        problems.Add(file, context + ": start trigger " + Quoted(item.startTrigger) + " is sent by nothing");
        missing = true;
    }
    // Flags needed to end an item are reported too, although Ready never asks for them.
    for (const auto* flags : {&item.requiredFlagsToStart, &item.requiredFlagsToEnd})
        for (const std::string& flag : *flags)
            if (!all.flags.contains(flag)) {
                problems.Add(file, context + ": required flag " + Quoted(flag) + " is set by nothing");
                missing = true;
            }
    return missing;
}

void CheckQuestReach(const Content& content, const Reach& all, const Reach& play, Problems& problems) {
    for (const Quest* quest : content.quests) {
        const std::string file = content.FileOf(*quest);
        const std::string context = "quest " + Quoted(quest->questName);
        // An unstarted quest is reported only if its name leads back to it, the same lookup by
        // which startNewQuest finds quests.
        const bool started = play.started.contains(quest);
        // One outside the quest manager's list is reported as such.
        if (!started && content.QuestNamed(quest->questName) == quest)
            problems.Add(file, context +
                                   ": never started: it is not the opening quest, and no item that can run "
                                   "starts it");
        for (const QuestItem& item : quest->questItems) {
            const std::string itemContext = context + ", item " + Quoted(item.id);
            // One cause gives one line: an item with a missing source is already reported, and
            // items of an unstarted quest are covered by the quest's line. What remains is, say,
            // an item waiting for a flag that only an unstarted quest sets: the flag is in all,
            // but the item is not in play.ran.
            if (!ReportMissing(all, item, file, itemContext, problems) && started &&
                !play.ran.contains(&item))
                problems.Add(file,
                             itemContext +
                                 ": can never become ready: what it waits for comes only from items that "
                                 "never run");
        }
    }
}

// Uses the full exploration, so a dialogue opened only by an item that never runs is not reported
// here; the item or its quest is.
void CheckDialogueUse(const Content& content, const Reach& all, Problems& problems) {
    for (const DialogueEntry& entry : content.dialogues) {
        const std::string key = DialogueKey(entry.dialogue->questName, entry.dialogue->id);
        if (!all.dialogues.contains(key))
            problems.Add(entry.file,
                         "dialogue " + Quoted(key) + " is never shown: no quest action or scene opens it");
    }
}

}  // namespace

void CheckReachability(const Content& content, Problems& problems) {
    const Reach all = Explore(content, true);
    const Reach play = Explore(content, false);
    CheckQuestReach(content, all, play, problems);
    CheckDialogueUse(content, all, problems);
}

}  // namespace checker
