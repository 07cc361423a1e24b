#include "focus_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "headless/game_state.h"
#include "host/input/focus.h"
#include "host/input/input.h"
#include "host/ui/slider.h"

namespace window_keys {
namespace {

using host::FocusMove;

// Targets this close in height read as one row.
constexpr float kRowHeight = 40;
// Going sideways counts this many times more than going the way asked.
constexpr float kSidewaysCost = 2;

struct Target {
    const host::SceneObject* object;
    host::Vector2 centre;
};

// Top row first (screen y grows upwards), each row from the left.
std::vector<Target> InReadingOrder() {
    std::vector<Target> targets;
    for (const host::SceneObject* object : headless::TapTargets())
        if (const auto aim = host::Input::AimPoint(*object)) targets.push_back({object, *aim});
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        const float rowA = std::floor(-a.centre.y / kRowHeight), rowB = std::floor(-b.centre.y / kRowHeight);
        return rowA != rowB ? rowA < rowB : a.centre.x < b.centre.x;
    });
    return targets;
}

host::Vector2 Direction(FocusMove move) {
    switch (move) {
        case FocusMove::Left:
            return {-1, 0};
        case FocusMove::Right:
            return {1, 0};
        case FocusMove::Up:
            return {0, 1};
        default:
            return {0, -1};
    }
}

// The nearest target from `from` the way `move` points; `from` itself when there is none.
size_t Nearest(const std::vector<Target>& targets, size_t from, FocusMove move) {
    const host::Vector2 way = Direction(move);
    size_t best = from;
    float bestCost = std::numeric_limits<float>::max();
    for (size_t i = 0; i < targets.size(); ++i) {
        const float dx = targets[i].centre.x - targets[from].centre.x;
        const float dy = targets[i].centre.y - targets[from].centre.y;
        const float along = dx * way.x + dy * way.y;
        if (along <= 0) continue;
        const float cost = along + kSidewaysCost * std::abs(dx * way.y - dy * way.x);
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}

// The focused target while it can still be tapped; the focus is dropped once it cannot.
const host::SceneObject* FocusedTarget() {
    const host::SceneObject* focused = host::Focus::Current();
    if (!focused) return nullptr;
    const std::vector<const host::SceneObject*> targets = headless::TapTargets();
    if (std::find(targets.begin(), targets.end(), focused) != targets.end()) return focused;
    host::Focus::Clear();
    return nullptr;
}

// Left and Right work a focused slider rather than leave it; whether they did.
bool NudgeFocusedSlider(FocusMove move) {
    if (move != FocusMove::Left && move != FocusMove::Right) return false;
    const host::SceneObject* focused = FocusedTarget();
    host::Slider* slider = focused ? focused->GetComponent<host::Slider>() : nullptr;
    if (!slider) return false;
    slider->Nudge(move == FocusMove::Right ? 1 : -1);
    return true;
}

}  // namespace

void MoveFocus(FocusMove move) {
    if (NudgeFocusedSlider(move)) return;
    const std::vector<Target> targets = InReadingOrder();
    if (targets.empty()) return host::Focus::Clear();
    const auto found = std::find_if(targets.begin(), targets.end(),
                                    [](const Target& t) { return t.object == host::Focus::Current(); });
    size_t next = 0;
    if (found == targets.end()) {
        next = move == FocusMove::Previous ? targets.size() - 1 : 0;
    } else {
        const size_t at = static_cast<size_t>(found - targets.begin());
        if (move == FocusMove::Next)
            next = (at + 1) % targets.size();
        else if (move == FocusMove::Previous)
            next = (at + targets.size() - 1) % targets.size();
        else
            next = Nearest(targets, at, move);
    }
    host::Focus::Set(const_cast<host::SceneObject*>(targets[next].object));
}

bool TapFocused() {
    const host::SceneObject* focused = FocusedTarget();
    if (!focused) return false;
    // Left and Right work a slider; a tap in its middle would only throw its value away.
    if (focused->GetComponent<host::Slider>()) return true;
    return host::Input::TapObject(focused->Path());
}

}  // namespace window_keys
