#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "headless/player.h"
#include "headless/walkthrough.h"

class Game;

namespace headless {

// Where a walkthrough could not go on: the step (counted from 0) and why.
struct Stuck {
    size_t step = 0;
    std::string reason;
};

// One step of a walkthrough; nothing when it went through.
std::optional<std::string> RunStep(Player& player, const WalkStep& step);
// Someone watching the walkthrough: told after each step that went through (counted from 0),
// and asked before each whether to go on.
struct StepWatcher {
    std::function<void(Player&, size_t, const WalkStep&)> stepDone;
    std::function<bool()> stopped;
};

// Steps [first, last) in order, printing each step's note first; the first one that got stuck.
std::optional<Stuck> RunSteps(Player& player, Transcript& transcript, const Walkthrough& walkthrough,
                              size_t first, size_t last, const StepWatcher& watcher = {});

// The line saying where a walkthrough got stuck: the step number, the step and the scene.
std::string StuckLine(const Walkthrough& walkthrough, const Stuck& stuck);

// How the autoplay meets the platform: by default it plays as a guest and signs in at the end;
// `signInFirst` signs in through the form before the first step, so each badge pops up as the
// story earns it.
struct AutoplayOptions {
    bool signInFirst = false;
};

// Plays content/walkthrough.json on a started game, writing the transcript and then the closing
// line to `out`: "autoplay: reached Epilogue after N taps; achievements K/7" and 0, or where it
// got stuck and 1. `turn` and `watcher`, when given, drive the frames and watch the steps.
int Autoplay(Game& game, std::ostream& out, std::function<void()> turn = {}, const StepWatcher& watcher = {},
             const AutoplayOptions& how = {});

}  // namespace headless
