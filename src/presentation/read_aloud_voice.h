#pragma once

#include <string>

// Says the player's texts aloud, in the game's language, while read aloud is on. A voice stops
// only its own words: a box that closes does not cut short what came up after it.
class ReadAloudVoice {
  public:
    void Say(const std::string& text);
    void Stop();

  private:
    // The place of this voice's last text among every voice's; 0 for none.
    int said_ = 0;
};
