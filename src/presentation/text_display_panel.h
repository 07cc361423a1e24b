#pragma once

#include <memory>
#include <string>

#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"
#include "presentation/display_panel.h"
#include "presentation/image_display_panel.h"
#include "presentation/player_line.h"
#include "presentation/ui_manager.h"
#include "story/dialogue.h"
#include "story/dialogue_data.h"
#include "story/game_events.h"

// The story's tap-to-advance text box. It shows one text, or walks a dialogue line by line and
// runs the markup commands in its lines:
//
//     showImage|[positionLeft|/positionRight|]name   the picture; steps on when more lines follow
//     hideImage                                       hides the picture; steps on likewise
//     setCharState|state                              the "Player" character's look; never shown
//     showTapHint|                                    shows the text with the tap-to-continue hint
//
// A line is typed out at the player's text speed, a tap while it types only completing it, and
// said aloud when they asked for that; the box closing ends what it was saying.
// Every tap sends "dialogClick" (the automatic steps over command lines too), and a dialogue that
// runs out sends "dialogueCompleted".
class TextDisplayPanel : public DisplayPanel {
  public:
    host::Ref<ImageDisplayPanel> imageDisplayPanel;
    host::Ref<host::Text> label;
    host::Ref<DialogueData> dialogueData;
    // Without one no trigger is sent.
    host::Ref<StringGameEvent> questTriggerEvent;
    // The player is done with the box: a single text dismissed, or a dialogue finished.
    host::Ref<BasicGameEvent> textBoxClosedEvent;
    host::Ref<host::SceneObject> moreTextIcon;
    host::Ref<host::SceneObject> dialogueCompleteIcon;
    host::Ref<host::SceneObject> tapToContinueLabel;

    // Borrowed from dialogueData; none while showing a single text.
    std::shared_ptr<Dialogue> currentDialogue;
    host::Ref<UIManager> uiManager;
    // Counts StartDialogue calls, so a tap sees a dialogue started by its own trigger even when it
    // is the same record started again.
    int dialogueStarts = 0;

    template <class V>
    void Fields(V& v) {
        v("imageDisplayPanel", imageDisplayPanel);
        DisplayPanel::Fields(v);
        v("label", label);
        v("dialogueData", dialogueData);
        v("questTriggerEvent", questTriggerEvent);
        v("textBoxClosedEvent", textBoxClosedEvent);
        v("moreTextIcon", moreTextIcon);
        v("dialogueCompleteIcon", dialogueCompleteIcon);
        v("tapToContinueLabel", tapToContinueLabel);
    }

    void Start() override;
    void Update() override;
    bool Typing() const { return line_.Typing(); }

    // Shows `text`, or runs the command in it.
    void ShowText(const std::string& text);
    // "Quest|dialogue", or a bare dialogue id of quest "none"; starts it at its first line.
    void StartDialogue(const std::string& dialogueID);
    // The UI taps with overrideBlock false; the panel taps itself with true to step past
    // command lines.
    void OnTap(bool overrideBlock);

  private:
    // Steps on when a dialogue is running and more lines follow; whether it did.
    bool StepOnWhenMoreText();
    void SetCharacterState(const std::string& state);
    void ShowPlainText(const std::string& text);
    void ShowDialogueIcons();
    void FinishDialogue();
    void CloseWithoutDialogue();
    void SendTrigger(const std::string& trigger);

    PlayerLine line_;
};
