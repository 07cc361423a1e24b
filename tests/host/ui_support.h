#pragma once

#include <string>

#include "host/device/screen.h"
#include "host/input/input.h"
#include "host/scene_object.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace testsupport {

// An engine with input installed on a 1280x720 screen, and builders for small UIs.
class UiTest : public EngineTest {
  protected:
    UiTest() {
        host::Screen::Reset();
        host::Input::Install(engine);
    }
    ~UiTest() override { host::Screen::Reset(); }

    static host::SceneObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        host::SceneObject* object = host::SceneObject::Create(name);
        object->AddComponent<host::Canvas>()->sortingOrder = sortingOrder;
        return object;
    }

    // A fixed-size rectangle centred on its parent's centre, moved by `position`.
    static host::RectTransform* MakeRect(host::SceneObject* parent, const std::string& name,
                                         host::Vector2 size, host::Vector2 position = {}) {
        auto* rect = host::SceneObject::Create(name, parent)->AddComponent<host::RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = position;
        return rect;
    }
};

}  // namespace testsupport
