#pragma once

#include <memory>

#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"
#include "presentation/player_line.h"
#include "story/dialogue.h"
#include "story/dialogue_data.h"

// The closing scene: the dialogue "epilogue" of quest "None", read one tap at a time in its own
// text box, typed out and read aloud as the story's lines are. Its "showButton|survey" and
// "showButton|menu" lines reveal the survey and main-menu buttons instead of being shown. Sends no
// quest triggers.
class EpilogueScript : public host::Component {
  public:
    host::Ref<host::Text> textBoxLabel;
    host::Ref<DialogueData> dialogueData;
    host::Ref<host::SceneObject> moreTextIcon;
    host::Ref<host::SceneObject> dialogueCompleteIcon;
    host::Ref<host::SceneObject> tapToContinueLabel;
    host::Ref<host::SceneObject> surveryButton;
    host::Ref<host::SceneObject> menuButton;

    // None once it has finished.
    std::shared_ptr<Dialogue> currentDialogue;

    template <class V>
    void Fields(V& v) {
        v("textBoxLabel", textBoxLabel);
        v("dialogueData", dialogueData);
        v("moreTextIcon", moreTextIcon);
        v("dialogueCompleteIcon", dialogueCompleteIcon);
        v("tapToContinueLabel", tapToContinueLabel);
        v("surveryButton", surveryButton);
        v("menuButton", menuButton);
    }

    void Start() override;
    void Update() override { line_.Update(); }
    void OnDestroy() override { line_.Close(); }
    bool Typing() const { return line_.Typing(); }

    // The player's tap on the text box.
    void AdvanceDialogue();
    void LaunchSurvery();
    void ReturnToMenu();

  private:
    // Without its dialogue the scene would hold the player forever: the way back is shown at once.
    void ShowWayOut();
    void RevealButton(const std::string& which);

    PlayerLine line_;
};
