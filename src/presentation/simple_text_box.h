#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/graphic.h"
#include "runtime/ui_tweener.h"

// A bare text box, without dialogue, markup or channels.
class SimpleTextBox : public host::Component {
  public:
    host::Ref<host::Text> label;
    host::Ref<UITweener> showTween;

    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("showTween", showTween);
    }

    void ShowText(const std::string& text);
    void Hide();
};
