#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/render/animation_clip.h"

namespace host {

// A state an animator can play: its name and the clip it runs.
struct AnimatorState {
    std::string name;
    AnimationClip clip;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
    }
};

// Plays animation states by name: every update moves the state's clip on by the frame's time
// (game time, or real time with unscaledTime) and writes its curves' values into their targets.
// A clip that does not loop holds its last values once and then leaves the targets alone.
class Animator : public Component {
  public:
    std::vector<AnimatorState> states;
    bool unscaledTime = false;

    template <class V>
    void Fields(V& v) {
        v("states", states);
        v("unscaledTime", unscaledTime);
    }

    // Starts the named state from its beginning, also when it is already playing, and shows its
    // first values at once. An unknown state is logged and changes nothing on screen.
    void Play(const std::string& stateName);
    // The state last asked for; empty before any.
    const std::string& currentState() const { return currentState_; }
    // How often Play has been called, so that a restart of the same state can be told apart.
    int playCount() const { return playCount_; }
    // Seconds into the playing clip (wrapped, for a loop); 0 when nothing plays.
    float time() const;
    // True while a state's clip runs: always for a loop, until its length otherwise.
    bool isPlaying() const { return playing_.has_value(); }

    void Update() override;

  private:
    void Apply(const AnimationClip& clip, float at);

    std::string currentState_;
    int playCount_ = 0;
    std::optional<AnimationClip> playing_;
    float elapsed_ = 0;
    int64_t playedInFrame_ = -1;
};

// Whether `object` has what the property drives.
bool CanAnimate(const SceneObject& object, ClipProperty property);

}  // namespace host
