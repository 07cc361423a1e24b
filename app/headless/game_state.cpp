/*
 * Answers questions about the running game for the headless players: what can be tapped, why
 * something cannot, what is open and whether the room is blocked. It reads the live components of
 * the current engine and changes nothing in them. Two views of a tap are kept apart: TapReaches
 * asks just whether a tap would land, while WhyNotTappable also asks whether the game would
 * respond, and gives the first reason it finds. Both aim at the same point and share the check for
 * what lies in the way.
 */
#include "headless/game_state.h"

#include "host/engine.h"
#include "host/input/collider.h"
#include "host/input/input.h"
#include "host/input/world_raycast.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/raycast.h"
#include "host/ui/selectable.h"
#include "minigames/knife_minigame.h"
#include "minigames/minigame_loader.h"
#include "minigames/quiz_minigame.h"
#include "presentation/display_panel.h"
#include "presentation/epilogue_script.h"
#include "presentation/image_display_panel.h"
#include "presentation/quest_panel.h"
#include "presentation/quest_started_popup.h"
#include "presentation/text_display_panel.h"
#include "presentation/ui_manager.h"
#include "rooms/interactable_object.h"
#include "rooms/main_menu_controller.h"
#include "rooms/room_controller.h"
#include "rooms/scene_changer.h"

namespace headless {

namespace {

const char* const kSceneLoading = "the next scene is loading";
const char* const kFading = "the screen is fading";
const char* const kUiPaused = "the UI pauses after the last tap";
const char* const kNothingToAim = "nothing on it to tap";
const char* const kMissesUi = "no UI there catches the tap";
const char* const kMissesWorld = "nothing there catches the tap";
const char* const kCoveredBy = "covered by ";
const char* const kControlOff = "its control is not interactable";
const char* const kObjectOff = "it is not interactable";
const char* const kRoomRefuses = "the room is not accepting taps";
const char* const kPanelOpen = "a panel is open: ";

// Looked up at each call rather than kept, because each Game has an engine of its own.
host::Engine& Engine() { return host::Engine::Current(); }

bool Within(const host::SceneObject* object, const host::SceneObject& root) {
    // Starts at the object itself, so an object lies within itself; null lies within nothing.
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

// Either lies inside the other: a tap on a child or on the control around the object reaches it.
bool Related(const host::SceneObject& hit, const host::SceneObject& object) {
    return Within(&hit, object) || Within(&object, hit);
}

// The control that a tap on `hit` clicks, as the input delivers it.
const host::Selectable* ClickedControl(const host::SceneObject& hit) {
    // Walks from the hit towards the root and takes the first live control that answers clicks.
    // Whether it is interactable is not asked, so that the caller can tell a switched-off control
    // from none.
    for (const host::SceneObject* at = &hit; at; at = at->parent())
        for (const host::Selectable* control : at->GetComponents<host::Selectable>())
            if (control->IsActiveAndEnabled() && control->AnswersClicks()) return control;
    return nullptr;
}

// An open panel takes the player's attention: only a tap on an open panel goes ahead (the text box
// of a dialogue that shows a picture beside it, too).
// Whether `object` is drawn on a canvas above the panel's, as the platform overlay is above the game.
bool DrawnAbove(const host::SceneObject& object, const host::SceneObject& panel) {
    // Both must be on a canvas, so a world object does not count as above a panel. Order 100 over
    // 10 does; equal orders do not.
    return host::Canvas::RootOf(object) && host::Canvas::RootOf(panel) &&
           host::Canvas::SortingOrderOf(object) > host::Canvas::SortingOrderOf(panel);
}

std::optional<std::string> OpenPanelBesides(const host::SceneObject& object) {
    std::optional<std::string> open;
    // A panel that blocks does not end the search, because a later one may hold the object: with a
    // picture and a text box open, a tap on the text box must pass even if the picture is met
    // first. When nothing lets the object through, the last blocking panel is the one named.
    for (const DisplayPanel* panel : Engine().FindComponents<DisplayPanel>()) {
        if (!panel->IsActiveAndEnabled() || !panel->open) continue;
        if (Within(&object, *panel->gameObject()) || DrawnAbove(object, *panel->gameObject()))
            return std::nullopt;
        open = kPanelOpen + panel->gameObject()->Path();
    }
    return open;
}

// What takes a tap at `aim` instead of `object`: a UI object over it, or a collider in front.
std::optional<std::string> WhatElseTakesTheTap(const host::SceneObject& object, host::Vector2 aim) {
    // The UI is asked first for world objects too: a graphic hit at that point takes the tap
    // before any collider.
    const host::Graphic* ui = host::RaycastUi(aim);
    if (host::Canvas::RootOf(object)) {
        if (!ui) return kMissesUi;
        if (!Related(*ui->gameObject(), object)) return kCoveredBy + ui->gameObject()->Path();
        return std::nullopt;
    }
    if (ui) return kCoveredBy + ui->gameObject()->Path();
    const host::Collider* hit = host::RaycastWorld(aim);
    if (!hit) return kMissesWorld;
    // Narrower than the UI rule above: the collider must be on the object or below it, and one on
    // a parent counts as covering it.
    if (!Within(hit->gameObject(), object)) return kCoveredBy + hit->gameObject()->Path();
    return std::nullopt;
}

// Whether what the tap reaches would answer it.
std::optional<std::string> WhyItIgnoresTheTap(const host::SceneObject& object, host::Vector2 aim) {
    if (host::Canvas::RootOf(object)) {
        // Relies on WhatElseTakesTheTap having found nothing for the same aim, which proves that a
        // graphic is hit there; without that check first, the result could be null.
        const host::Selectable* control = ClickedControl(*host::RaycastUi(aim)->gameObject());
        // A hit with no control around it, such as a plain text box, is not refused.
        if (control && !control->IsInteractable()) return kControlOff;
        return std::nullopt;
    }
    for (const InteractableObject* interactable : object.GetComponents<InteractableObject>())
        if (!interactable->interactable) return kObjectOff;
    // Asked for world objects alone, since the UI branch has returned by now. A scene without a
    // room controller refuses nothing.
    const RoomController* room = Engine().FindComponent<RoomController>();
    if (room && !room->canInteractWithRoom) return kRoomRefuses;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SceneSettling() {
    // Comes before the fade, so a load that happens behind a faded screen is reported as loading.
    if (Engine().HasPendingSceneChange()) return kSceneLoading;
    const SceneChanger* changer = SceneChanger::instance.get();
    if (!changer) return std::nullopt;
    // Any one of these three signs is enough, and each part may be missing. A canvas group still
    // at alpha 0.01 counts as covered.
    const bool fading = changer->fade && changer->fade->IsActiveAndEnabled();
    const bool blocked = changer->screenBlocker && changer->screenBlocker->activeInHierarchy();
    const bool covered = changer->canvasGroup && changer->canvasGroup->alpha > 0;
    if (fading || blocked || covered) return kFading;
    return std::nullopt;
}

// Goes from the whole screen to the single object, and the first reason wins. The last two checks
// must keep their order, because WhyItIgnoresTheTap depends on the one before it.
std::optional<std::string> WhyNotTappable(const host::SceneObject& object) {
    if (auto settling = SceneSettling()) return settling;
    const UIManager* ui = Engine().FindComponent<UIManager>();
    if (ui && !ui->canInteract) return kUiPaused;
    if (auto panel = OpenPanelBesides(object)) return panel;
    const std::optional<host::Vector2> aim = host::Input::AimPoint(object);
    if (!aim) return kNothingToAim;
    if (auto elsewhere = WhatElseTakesTheTap(object, *aim)) return elsewhere;
    return WhyItIgnoresTheTap(object, *aim);
}

// Leaves out pauses, open panels and a refusing room, so TapTargets can list an object that
// WhyNotTappable turns down. That lets the explorer tap into a locked room and notice it.
bool TapReaches(const host::SceneObject& object) {
    const std::optional<host::Vector2> aim = host::Input::AimPoint(object);
    return aim && !WhatElseTakesTheTap(object, *aim);
}

namespace {

template <typename T, typename Wanted>
void AddLive(std::vector<const host::SceneObject*>& into, Wanted wanted) {
    // Adds one entry for each matching component, so an object with both a collider and a control
    // can appear twice.
    for (const T* component : Engine().FindComponents<T>())
        if (component->IsActiveAndEnabled() && wanted(*component)) into.push_back(component->gameObject());
}

}  // namespace

std::vector<const host::SceneObject*> TapTargets() {
    std::vector<const host::SceneObject*> targets;
    AddLive<host::Collider>(targets, [](const host::Collider&) { return true; });
    AddLive<host::Selectable>(targets, [](const host::Selectable& control) {
        return control.AnswersClicks() && control.IsInteractable();
    });
    // Added by itself, because the box may have neither a collider nor a control of its own.
    if (const host::SceneObject* box = OpenTextBox()) targets.push_back(box);
    // What a player sees: nothing hidden under something else.
    std::erase_if(targets, [](const host::SceneObject* target) { return !TapReaches(*target); });
    return targets;
}

// The first match wins, in the order text panel, epilogue, quiz feedback; null when nothing is
// being read. Explorer::Draw compares this pointer with its targets to give the box full weight.
host::SceneObject* OpenTextBox() {
    for (TextDisplayPanel* panel : Engine().FindComponents<TextDisplayPanel>())
        if (panel->IsActiveAndEnabled() && panel->open) return panel->gameObject();
    // The epilogue is judged by having a current dialogue and a label to show it, not by an open
    // flag.
    for (EpilogueScript* epilogue : Engine().FindComponents<EpilogueScript>())
        if (epilogue->IsActiveAndEnabled() && epilogue->currentDialogue && epilogue->textBoxLabel)
            return epilogue->textBoxLabel->gameObject();
    for (QuizMinigame* quiz : Engine().FindComponents<QuizMinigame>())
        if (quiz->IsActiveAndEnabled() && quiz->showingFeedback && quiz->textBox)
            return quiz->textBox->gameObject();
    return nullptr;
}

host::SceneObject* OpenPicture() {
    for (ImageDisplayPanel* panel : Engine().FindComponents<ImageDisplayPanel>())
        if (panel->IsActiveAndEnabled() && panel->open && panel->image) return panel->image->gameObject();
    return nullptr;
}

// Compares the button's own object, which is what TapTargets lists for a control; a child of the
// button does not match.
bool GoesBack(const host::SceneObject& object) {
    if (object.GetComponent<QuitToMenu>()) return true;
    for (const QuizMinigame* quiz : Engine().FindComponents<QuizMinigame>())
        if (quiz->backButton && quiz->backButton->gameObject() == &object) return true;
    return false;
}

bool SomethingOpen() {
    bool open = false;
    // Visits the live components once and can only turn the flag on, so the order of the visits
    // does not matter.
    ForEachLiveComponent([&open](host::Component& component) {
        if (const auto* text = Exactly<TextDisplayPanel>(component)) open = open || text->open;
        if (const auto* image = Exactly<ImageDisplayPanel>(component)) open = open || image->open;
        if (const auto* loader = Exactly<MinigameLoader>(component))
            open = open || bool(loader->currentMinigameObject);
        // A minigame counts by being live at all, while the panels above must also be open.
        open = open || Exactly<KnifeMinigame>(component) || Exactly<QuizMinigame>(component);
        if (const auto* popup = Exactly<QuestStartedPopup>(component)) open = open || ShownBy(popup->tween);
        if (const auto* panel = Exactly<QuestPanel>(component)) open = open || ShownBy(panel->tween);
    });
    return open;
}

// Follows the way the tween is heading: forward at 0.2 is shown, forward at 0 is not yet, and
// backward at 0.8 already counts as closed. A missing tween shows nothing.
bool ShownBy(const host::Ref<UITweener>& tween) {
    return tween && tween->direction() == runtime::TweenDirection::Forward && tween->tweenFactor() > 0;
}

bool RoomBlocked() {
    bool blocked = false;
    ForEachLiveComponent([&blocked](host::Component& component) {
        // Goes by the count of prevent events rather than canInteractWithRoom, so the room stays
        // blocked while the count is above 0. A block alone is no softlock: Explorer::Watch also
        // requires that nothing is open and the scene has settled.
        if (const auto* room = Exactly<RoomController>(component))
            blocked = blocked || room->currentNumberOfPreventInteractionEventsReceived > 0;
    });
    return blocked;
}

std::string SceneName() { return Engine().ActiveScene().name(); }

}  // namespace headless
