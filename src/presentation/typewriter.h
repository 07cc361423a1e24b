#pragma once

#include <cstddef>
#include <string>

#include "host/ref.h"
#include "host/ui/graphic.h"

// Types a line into a label a character at a time, at the player's pace; at a pace of 0 the
// whole line shows at once.
class Typewriter {
  public:
    void Begin(const host::Ref<host::Text>& label, std::string line, int charactersPerSecond);
    bool Typing() const { return label_ && shown_ < length_; }
    // Types what `seconds` of game time allow.
    void Advance(float seconds);
    // Shows the rest of the line at once.
    void Finish();

  private:
    void Show();

    host::Ref<host::Text> label_;
    std::string line_;
    size_t length_ = 0;  // code points
    size_t shown_ = 0;
    float pace_ = 0;
    float owed_ = 0;  // characters due but not yet shown
};
