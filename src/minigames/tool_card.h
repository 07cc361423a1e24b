#pragma once

#include "host/component.h"
#include "host/math.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"

// One answer card of a tool-choice puzzle. Once picked it says at a glance whether its tool was
// the right one, before the text explains why: a mark in its corner and a tint over the card.
// A wrong card keeps its mark, so the player sees which tools were already tried.
class ToolCard : public host::Component {
  public:
    host::Ref<host::Image> background;
    host::Ref<host::SceneObject> rightMark;
    host::Ref<host::SceneObject> wrongMark;
    host::Color rightTint;
    host::Color wrongTint;

    template <class V>
    void Fields(V& v) {
        v("background", background);
        v("rightMark", rightMark);
        v("wrongMark", wrongMark);
        v("rightTint", rightTint);
        v("wrongTint", wrongTint);
    }

    void MarkPicked(bool right);
};
