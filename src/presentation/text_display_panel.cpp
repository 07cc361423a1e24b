#include "presentation/text_display_panel.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/translation.h"
#include "presentation/markup.h"
#include "presentation/panel_parts.h"
#include "story/object_state_changer.h"

namespace {

const char* const kShowImage = "showImage|";
const char* const kHideImage = "hideImage";
const char* const kSetCharState = "setCharState|";
const char* const kShowTapHint = "showTapHint|";
const char* const kStarting = "Starting ";
const char* const kPlayer = "Player";
const char* const kNoQuest = "none";
const char* const kDialogClick = "dialogClick";
const char* const kDialogueCompleted = "dialogueCompleted";
constexpr char kQuestSeparator = '|';

struct DialogueName {
    std::string quest;
    std::string id;
};

// "Quest|id" (anything after a second "|" is ignored), or a bare id of quest "none".
DialogueName SplitDialogueID(const std::string& dialogueID) {
    const size_t bar = dialogueID.find(kQuestSeparator);
    if (bar == std::string::npos) return {kNoQuest, dialogueID};
    const size_t end = dialogueID.find(kQuestSeparator, bar + 1);
    return {dialogueID.substr(0, bar),
            dialogueID.substr(bar + 1, end == std::string::npos ? end : end - bar - 1)};
}

}  // namespace

void TextDisplayPanel::Start() {
    DisplayPanel::Start();
    uiManager = host::FindObjectOfType<UIManager>();
}

void TextDisplayPanel::Update() { line_.Update(); }

void TextDisplayPanel::ShowText(const std::string& text) {
    // Texts sent straight to the box are English, like the dialogue lines, which come translated.
    std::string shown = host::Translation::Translate(text);
    if (markup::Has(shown, kShowImage)) {
        shown = markup::Without(shown, kShowImage);
        if (imageDisplayPanel) imageDisplayPanel->ShowImageFromDialogue(shown);
        if (StepOnWhenMoreText()) return;
    }
    if (markup::Has(shown, kHideImage)) {
        if (imageDisplayPanel) imageDisplayPanel->Hide();
        if (StepOnWhenMoreText()) return;
    }
    if (markup::Has(shown, kSetCharState)) {
        SetCharacterState(markup::Without(shown, kSetCharState));
        // Also on a dialogue's last line, which then finishes it.
        if (currentDialogue) OnTap(true);
        return;
    }
    ShowPlainText(shown);
}

void TextDisplayPanel::StartDialogue(const std::string& dialogueID) {
    host::Log::Info(kStarting + dialogueID);
    ++dialogueStarts;
    const DialogueName name = SplitDialogueID(dialogueID);
    // A dialogue that is not found drops the one in progress all the same.
    currentDialogue = dialogueData ? dialogueData->GetDialogue(name.quest, name.id) : nullptr;
    if (!currentDialogue) return;
    currentDialogue->currentLine = 0;
    ShowText(currentDialogue->GetCurrentLine());
    // A command line may have finished it already.
    if (currentDialogue) ShowDialogueIcons();
}

void TextDisplayPanel::OnTap(bool overrideBlock) {
    if (!UIManager::AcceptTap(uiManager, overrideBlock)) return;
    if (!overrideBlock && !open) return;
    if (!overrideBlock && line_.CompleteOnTap()) return;
    // The tap belongs to this dialogue even if its trigger starts another one.
    const std::shared_ptr<Dialogue> walking = currentDialogue;
    const int startsBefore = dialogueStarts;
    if (!walking || !walking->IsMoreText()) {
        line_.Close();
        Hide();
    }
    SendTrigger(kDialogClick);
    if (!walking) {
        panel::Raise(textBoxClosedEvent);
        return;
    }
    // The trigger started a dialogue (this one again, perhaps), which now has the box; one that
    // was not found took the box's dialogue away, and the box closes.
    if (dialogueStarts != startsBefore) {
        if (!currentDialogue) CloseWithoutDialogue();
        return;
    }
    if (walking->Advance()) {
        FinishDialogue();
        return;
    }
    ShowText(walking->GetCurrentLine());
    if (currentDialogue) ShowDialogueIcons();
}

bool TextDisplayPanel::StepOnWhenMoreText() {
    if (!currentDialogue || !currentDialogue->IsMoreText()) return false;
    OnTap(true);
    return true;
}

void TextDisplayPanel::SetCharacterState(const std::string& state) {
    host::SceneObject* player = host::Engine::Current().FindObject(kPlayer);
    CharacterStateChanger* changer = player ? player->GetComponent<CharacterStateChanger>() : nullptr;
    if (changer) changer->SetState(state);
}

void TextDisplayPanel::ShowPlainText(const std::string& text) {
    const bool tapHint = markup::Has(text, kShowTapHint);
    panel::SetVisible(tapToContinueLabel, tapHint);
    const std::string line = tapHint ? markup::Without(text, kShowTapHint) : text;
    line_.Show(label, line);
    panel::ShowLineIcons(moreTextIcon, dialogueCompleteIcon, false);
    Show();
}

void TextDisplayPanel::ShowDialogueIcons() {
    panel::ShowLineIcons(moreTextIcon, dialogueCompleteIcon, currentDialogue->IsMoreText());
}

// The dialogue is forgotten and its picture hidden before the triggers go out, so a dialogue that
// the next quest item starts on "dialogueCompleted" keeps the box and its own picture.
void TextDisplayPanel::FinishDialogue() {
    currentDialogue = nullptr;
    if (imageDisplayPanel) imageDisplayPanel->Hide();
    SendTrigger(kDialogueCompleted);
    panel::Raise(textBoxClosedEvent);
}

// The dialogue went away unfinished, so no "dialogueCompleted"; the player is done with the box.
void TextDisplayPanel::CloseWithoutDialogue() {
    line_.Close();
    Hide();
    if (imageDisplayPanel) imageDisplayPanel->Hide();
    panel::Raise(textBoxClosedEvent);
}

void TextDisplayPanel::SendTrigger(const std::string& trigger) { panel::Raise(questTriggerEvent, trigger); }
