#pragma once

#include <string>

#include "host/callbacks.h"
#include "host/ui/selectable.h"

namespace host {

// A text the player types. onValueChanged is raised with the new text whenever it changes;
// onEndEdit when the player is done with it.
class InputField : public Selectable {
  public:
    Callbacks<std::string> onValueChanged;
    Callbacks<std::string> onEndEdit;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("text", text_);
        v("onValueChanged", onValueChanged);
        v("onEndEdit", onEndEdit);
    }

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text) { text_ = text; }
    // The player leaves the field (front ends, and the headless player after typing).
    void EndEdit() { onEndEdit.Invoke(text_); }

  private:
    std::string text_;
};

}  // namespace host
