#pragma once

#include <string>

#include "host/ref.h"
#include "host/ui/graphic.h"
#include "presentation/read_aloud_voice.h"
#include "presentation/typewriter.h"

// A line the player reads in a text box, as their settings ask: typed out at their text speed, a
// tap completing it, and said aloud when read aloud is on.
class PlayerLine {
  public:
    // `line` is in the game's language already.
    void Show(const host::Ref<host::Text>& label, std::string line);
    // Types on by the frame's game time.
    void Update();
    bool Typing() const { return typewriter_.Typing(); }
    // A tap while the line is typed completes it and does nothing else: whether it did.
    bool CompleteOnTap();
    // The box closes: the line is no longer said.
    void Close() { voice_.Stop(); }

  private:
    Typewriter typewriter_;
    ReadAloudVoice voice_;
};
