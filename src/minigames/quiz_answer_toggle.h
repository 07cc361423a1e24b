#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"
#include "host/ui/toggle.h"

// One answer of the quiz: a toggle with a caption and the three review marks.
class QuizAnswerToggle : public host::Component {
  public:
    // The answer this toggle stands for: what is recorded and compared.
    int index = 0;
    host::Ref<host::Text> label;
    // On the right answer in review.
    host::Ref<host::SceneObject> correctLabel;
    // On the player's answer in review, when it is right.
    host::Ref<host::SceneObject> checkmark;
    // On the player's answer in review, when it is wrong.
    host::Ref<host::SceneObject> xcross;
    // The toggle on the same object, found when this is created.
    host::Ref<host::Toggle> toggle;

    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("label", label);
        v("correctLabel", correctLabel);
        v("checkmark", checkmark);
        v("xcross", xcross);
    }

    void Awake() override;

    void SetLabel(const std::string& text);
    // Off, with every mark hidden.
    void Reset();
    bool IsSelected() const;
    void ToggleOn();
    void ToggleInteractable(bool on);
    void ToggleCorrectLabel(bool on);
    void TurnOnXCross();
    void TurnOnCheckmark();
};
