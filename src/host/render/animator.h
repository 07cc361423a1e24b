#pragma once

#include <string>

#include "host/component.h"

namespace host {

// Plays animation states by name. The engine keeps only which state plays; the front end (or
// nothing, headless) shows it.
class Animator : public Component {
  public:
    // Starts the named state from its beginning, also when it is already playing.
    void Play(const std::string& stateName) {
        currentState_ = stateName;
        ++playCount_;
    }
    // The state last played; empty before any.
    const std::string& currentState() const { return currentState_; }
    // How often Play has been called, so that a restart of the same state can be told apart.
    int playCount() const { return playCount_; }

  private:
    std::string currentState_;
    int playCount_ = 0;
};

}  // namespace host
