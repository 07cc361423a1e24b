#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "headless/player.h"
#include "host/random.h"

namespace headless {

// Taps random tap targets that a tap can reach (live colliders, interactable buttons and toggles,
// open text boxes), a random short while apart, and watches for a softlock: a room that refuses
// taps with no panel or minigame open to take away, or a screen with nothing to tap, for longer
// than a player would wait. So that a run gets through the rooms as a curious player would, a
// target is drawn the less often the more it has been tapped in its scene, the open text box keeps
// its full weight (each tap reads a new line), and what turns back (a quiz's back button, the way
// out to the menu) is drawn seldom.
class Explorer {
  public:
    static constexpr float kSoftlockSeconds = 5;
    static constexpr int kMostFramesBetweenTaps = 30;

    Explorer(Player& player, std::uint32_t seed) : player_(player), rng_(seed) {}

    // Nothing when `taps` taps went by without a softlock, else what locked.
    std::optional<std::string> Run(int taps);

  private:
    std::vector<const host::SceneObject*> Targets() const;
    const host::SceneObject& Draw(const std::vector<const host::SceneObject*>& targets);
    // Steps frames while watching the room; the softlock, if one set in.
    std::optional<std::string> Watch(int frames);
    std::optional<std::string> WaitForTargets(std::vector<const host::SceneObject*>& targets);
    std::string Locked(const std::string& what) const;

    Player& player_;
    host::Rng rng_;
    float blockedFor_ = 0;
    std::deque<std::string> lastTaps_;
    std::unordered_map<std::string, int> tapsOf_;
};

// The explore run of the headless front end: "explore: N taps with seed S, no softlock" and 0,
// or the softlock and 1.
int Explore(Game& game, int taps, std::uint32_t seed, std::ostream& out);

}  // namespace headless
