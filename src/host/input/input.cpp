/*
 * Queues taps, drags, text and keys as events and hands them out when the engine runs its input
 * phase. DeliverQueued takes the whole queue and sends each event to DeliverTap, DeliverDrag or
 * the input field being edited. Taps and new drags are first tested against the UI, and only taps
 * go on to world colliders. The queue and the current drag target live in one static state that
 * Install resets, and that target is kept between frames because a drag can span many of them.
 */
#include "host/input/input.h"

#include <optional>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/input/collider.h"
#include "host/input/drag_target.h"
#include "host/input/world_raycast.h"
#include "host/log.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/ui/raycast.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"

namespace host {

namespace {

// `kind` decides which of the other fields count. Text and key events keep finger 0, so the
// multi-touch filter in DeliverQueued never drops them.
struct InputEvent {
    enum class Kind { Tap, Drag, Text, Key };
    Kind kind = Kind::Tap;
    DragPhase phase = DragPhase::Begin;
    Vector2 screen;
    int finger = 0;
    std::string text;
    EditKey key = EditKey::Enter;
};

struct InputState {
    std::vector<InputEvent> queue;
    // The component taking the drag under way, a DragTarget.
    Ref<Component> dragTarget;
};

InputState& State() {
    static InputState state;
    return state;
}

// The first live component of type T on `object` or above it that `accepts` takes.
template <typename T, typename Accepts>
T* FirstLiveUpwards(SceneObject& object, Accepts accepts) {
    // The nearest object wins, and on one object the first matching component, so a control inside
    // another gets the event before the outer one.
    for (SceneObject* at = &object; at; at = at->parent())
        for (T* candidate : at->GetComponents<T>())
            if (candidate->IsActiveAndEnabled() && accepts(*candidate)) return candidate;
    return nullptr;
}

void TapRelease(SceneObject& object) {
    // A handler may destroy or add components; call the ones there now that are still live.
    std::vector<Ref<Component>> components;
    // Walking the live list would break if a handler changed it. The Refs are checked again just
    // before each call, so a component that an earlier handler destroyed or disabled is skipped.
    for (const auto& component : object.components()) components.emplace_back(component.get());
    for (const Ref<Component>& ref : components) {
        Component* component = ref.get();
        if (component && !component->IsMarkedForDestroy() && component->IsActiveAndEnabled())
            component->OnTapRelease();
    }
}

void DeliverTap(Vector2 screen) {
    Graphic* hit = RaycastUi(screen);
    auto answers = [](const Selectable& control) { return control.AnswersClicks(); };
    // Stays null when the graphic has no answering control on or above it; the tap still ends any
    // edit and stops at the UI.
    Selectable* control = hit ? FirstLiveUpwards<Selectable>(*hit->gameObject(), answers) : nullptr;
    // Runs before the tap is delivered, so the old field has finished its edit by the time another
    // control reacts. A tap on the field being edited leaves the edit going.
    if (InputField* editing = InputField::Focused(); editing && editing != control)
        editing->DeactivateInputField();
    if (hit) {
        if (control) control->Tap(screen);
        return;
    }
    if (Collider* world = RaycastWorld(screen)) TapRelease(*world->gameObject());
}

// The drag target that `component` is while it is live.
DragTarget* LiveDragTarget(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<DragTarget*>(component) : nullptr;
}

void DeliverDrag(DragPhase phase, Vector2 screen) {
    Ref<Component>& taking = State().dragTarget;
    if (phase == DragPhase::Begin) {
        // A drag can begin before the previous one has ended, for instance with a second finger.
        // The old target gets its end first, at the new position, so its begin is not left open.
        if (DragTarget* unfinished = LiveDragTarget(taking.get())) unfinished->OnEndDrag(screen);
        Graphic* hit = RaycastUi(screen);
        auto takesDrags = [](Component& component) {
            return dynamic_cast<DragTarget*>(&component) != nullptr;
        };
        // Found by a cast because DragTarget is not a Component; the Ref holds the component, so a
        // target destroyed in mid-drag reads as null.
        taking = hit ? FirstLiveUpwards<Component>(*hit->gameObject(), takesDrags) : nullptr;
        if (DragTarget* target = LiveDragTarget(taking.get())) target->OnBeginDrag(screen);
        return;
    }
    DragTarget* target = LiveDragTarget(taking.get());
    // A target that was destroyed or disabled during the drag gets no more calls, and no other
    // object takes over.
    if (!target) return;
    if (phase == DragPhase::Move) {
        target->OnDrag(screen);
    } else {
        target->OnEndDrag(screen);
        taking = nullptr;
    }
}

}  // namespace

std::optional<Vector2> Input::AimPoint(const SceneObject& object) {
    if (Canvas::RootOf(object)) {
        const Rect rect = PlacementOf(object).world();
        // A rectangle at (100, 200) of 80 by 40 gives the point (140, 220).
        return Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    for (const Collider* collider : object.GetComponents<Collider>())
        if (collider->IsActiveAndEnabled()) return WorldToScreen(collider->worldCenter());
    return std::nullopt;
}

void Input::Install(Engine& engine) {
    // Drops input and any drag left from an engine that ran before, since this state outlives
    // engines.
    State() = InputState{};
    multiTouchEnabled = true;
    engine.SetInputPhase(&Input::DeliverQueued);
}

void Input::QueueTap(Vector2 screen, int finger) {
    InputEvent tap;
    tap.screen = screen;
    tap.finger = finger;
    State().queue.push_back(std::move(tap));
}

void Input::QueueDrag(DragPhase phase, Vector2 screen, int finger) {
    InputEvent drag;
    drag.kind = InputEvent::Kind::Drag;
    drag.phase = phase;
    drag.screen = screen;
    drag.finger = finger;
    State().queue.push_back(std::move(drag));
}

void Input::QueueText(std::string text) {
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = std::move(text);
    State().queue.push_back(std::move(typed));
}

void Input::QueueKey(EditKey key) {
    InputEvent pressed;
    pressed.kind = InputEvent::Kind::Key;
    pressed.key = key;
    State().queue.push_back(std::move(pressed));
}

// True means only that a tap was queued. What it hits is decided at delivery, when the object may
// have moved or been covered.
bool Input::TapObject(std::string_view nameOrPath) {
    const SceneObject* object = Engine::Current().FindObject(nameOrPath);
    if (!object) {
        Log::Warning("TapObject: no active object " + std::string(nameOrPath));
        return false;
    }
    const auto point = AimPoint(*object);
    if (!point) {
        Log::Warning("TapObject: nothing to tap on " + std::string(nameOrPath));
        return false;
    }
    QueueTap(*point);
    return true;
}

void Input::DeliverQueued() {
    std::vector<InputEvent> events;
    // Leaves an empty queue behind, so handlers can queue input without disturbing this loop.
    events.swap(State().queue);
    for (const InputEvent& event : events) {
        // Read for each event, so a handler that turns multi-touch off affects the rest of the
        // same batch.
        if (!multiTouchEnabled && event.finger != 0) continue;
        // Looked up anew for each event, because a tap earlier in the batch may have changed the
        // field being edited: a queued tap and then text can land in the newly tapped field.
        InputField* editing = InputField::Focused();
        switch (event.kind) {
            case InputEvent::Kind::Tap:
                DeliverTap(event.screen);
                break;
            case InputEvent::Kind::Drag:
                DeliverDrag(event.phase, event.screen);
                break;
            case InputEvent::Kind::Text:
                if (editing) editing->Type(event.text);
                break;
            case InputEvent::Kind::Key:
                if (editing) editing->Press(event.key);
                break;
        }
    }
}

}  // namespace host
