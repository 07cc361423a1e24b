#pragma once

#include "host/callbacks.h"
#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "runtime/ui_tweener.h"

// A modal question before a step that cannot be undone: the box dims the screen and catches every
// tap behind it until the player answers. `Ask` goes straight on to the step when there is nothing
// to lose: when `askWhileActive` is set and not active (the menu's CONTINUE button, which shows
// only while there is a save to overwrite).
class ConfirmationBox : public host::Component {
  public:
    host::Ref<UITweener> showTween;
    host::Ref<host::SceneObject> askWhileActive;
    host::Callbacks<> onConfirmed;

    template <class V>
    void Fields(V& v) {
        v("showTween", showTween);
        v("askWhileActive", askWhileActive);
        v("onConfirmed", onConfirmed);
    }

    void Ask();
    void Confirm();
    void Cancel();
    bool asking() const { return asking_; }

  private:
    bool asking_ = false;
};
