#pragma once

#include <optional>
#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"
#include "runtime/ui_tweener.h"
#include "story/game_events.h"
#include "story/quest_manager.h"

// The panel the player opens to read the current quest objective and the details of its step. Its
// notification mark lights up when either changes and goes out when the panel is opened. It keeps
// no open flag: the UI alternates Show and Hide.
class QuestPanel : public host::Component {
  public:
    host::Ref<QuestManager> questManager;
    host::Ref<UITweener> tween;
    host::Ref<host::SceneObject> notificationIcon;
    host::Ref<host::SceneObject> tutorialTextObject;
    host::Ref<host::Text> questObjectiveLabel;
    host::Ref<host::Text> objectiveDetailsLabel;
    // The room's fixes toward the charger hunt, filled in as the panel opens; empty elsewhere.
    host::Ref<host::Text> progressLabel;
    // Carries "openedQuestPanel" and "closedQuestPanel".
    host::Ref<StringGameEvent> questTriggerEvent;
    host::Ref<BasicGameEvent> preventInteractionEvent;
    host::Ref<BasicGameEvent> allowInteractionEvent;

    // What the setters were last given in this scene; none differs from every text.
    std::optional<std::string> lastObjective;
    std::optional<std::string> lastDetails;

    template <class V>
    void Fields(V& v) {
        v("questManager", questManager);
        v("tween", tween);
        v("notificationIcon", notificationIcon);
        v("tutorialTextObject", tutorialTextObject);
        v("questObjectiveLabel", questObjectiveLabel);
        v("objectiveDetailsLabel", objectiveDetailsLabel);
        v("progressLabel", progressLabel);
        v("questTriggerEvent", questTriggerEvent);
        v("preventInteractionEvent", preventInteractionEvent);
        v("allowInteractionEvent", allowInteractionEvent);
    }

    // The labels and the mark come from the quest manager, which keeps them across scenes.
    void Start() override;

    void Show();
    void Hide();
    void SetQuestObjective(const std::string& objective);
    void SetObjectiveDetails(const std::string& details);
    void EnableTutorialText();

  private:
    void ShowProgress();
    void SetLine(std::optional<std::string>& last, const host::Ref<host::Text>& label,
                 const std::string& text);
};
