#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/graphic.h"
#include "presentation/player_line.h"
#include "runtime/ui_tweener.h"

// A bare text box, without dialogue, markup or channels. Its text is typed out and read aloud as
// the story's lines are; whoever owns the box hands it the taps.
class SimpleTextBox : public host::Component {
  public:
    host::Ref<host::Text> label;
    host::Ref<UITweener> showTween;

    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("showTween", showTween);
    }

    void Update() override { line_.Update(); }
    void OnDestroy() override { line_.Close(); }

    // `text` is English, shown in the game's language.
    void ShowText(const std::string& text);
    void Hide();
    bool Typing() const { return line_.Typing(); }
    // A tap while the text is typed completes it and does nothing else: whether it did.
    bool CompleteOnTap() { return line_.CompleteOnTap(); }

  private:
    PlayerLine line_;
};
