/*
 * Plays at random until the asked number of taps is done or the game locks up. Each round of Run
 * collects the reachable targets, waits if there are none, draws one by weight, taps it and lets a
 * random number of frames pass under Watch. A softlock travels back as a finished line of text,
 * which Explore prints with exit code 1.
 */
#include "headless/explorer.h"

#include <utility>

#include "game_setup.h"
#include "headless/game_state.h"
#include "host/engine.h"

namespace headless {

namespace {

const char* const kPrefix = "explore: ";
const char* const kRoomLocked = "the room refuses taps with no panel or minigame open";
const char* const kNothingToTap = "nothing to tap";
constexpr size_t kTapsRemembered = 5;
// How often a screen without tap targets is looked at again.
constexpr int kFramesBetweenLooks = 6;
// A player who explores seldom turns back.
constexpr float kTurningBack = 0.1f;

}  // namespace

std::optional<std::string> Explorer::Run(int taps) {
    for (int i = 0; i < taps; ++i) {
        std::vector<const host::SceneObject*> targets = Targets();
        if (auto locked = WaitForTargets(targets)) return locked;
        const host::SceneObject& target = Draw(targets);
        // Kept as text and taken before the tap, so the report does not depend on the object still
        // being there.
        lastTaps_.push_back(target.Path());
        if (lastTaps_.size() > kTapsRemembered) lastTaps_.pop_front();
        player_.TapBlindly(target);
        if (auto locked = Watch(rng_.Range(0, kMostFramesBetweenTaps))) return locked;
    }
    return std::nullopt;
}

std::vector<const host::SceneObject*> Explorer::Targets() const { return TapTargets(); }

// Needs at least one target, which WaitForTargets sees to. Weights 1 (new), 0.25 (tapped three
// times) and 0.1 (a new way back) total 1.35; a random 0.8 gives 1.08, which passes the first,
// leaves 0.08 and picks the second. The last target is taken without a comparison, so rounding
// cannot run past the end.
const host::SceneObject& Explorer::Draw(const std::vector<const host::SceneObject*>& targets) {
    const host::SceneObject* reading = OpenTextBox();
    const std::string scene = SceneName() + ":";
    std::vector<float> weights;
    float total = 0;
    for (const host::SceneObject* target : targets) {
        const float turning = GoesBack(*target) ? kTurningBack : 1;
        // The scene is part of the key, so equal paths in two scenes are counted apart; a new key
        // starts at 0.
        const float weight = target == reading ? 1 : turning / float(1 + tapsOf_[scene + target->Path()]);
        total += weights.emplace_back(weight);
    }
    float draw = rng_.Value() * total;
    size_t chosen = 0;
    while (chosen + 1 < targets.size() && draw >= weights[chosen]) draw -= weights[chosen++];
    ++tapsOf_[scene + targets[chosen]->Path()];
    return *targets[chosen];
}

std::optional<std::string> Explorer::Watch(int frames) {
    // Looks before the first frame and after each one, so even 0 frames gets one look.
    for (int i = 0; i <= frames; ++i) {
        const bool locked = RoomBlocked() && !SceneSettling() && !SomethingOpen();
        // Kept between calls, so a lock that spans several taps adds up; a single look at an
        // unlocked room starts it again from 0.
        blockedFor_ = locked ? blockedFor_ + Game::kFrameSeconds : 0;
        if (blockedFor_ > kSoftlockSeconds) return Locked(kRoomLocked);
        if (i < frames) player_.Frame();
    }
    return std::nullopt;
}

// A fade or a scene load has nothing to tap for a while, well inside the bound; one that never
// ends is a lock like any other, named by what the screen is doing.
std::optional<std::string> Explorer::WaitForTargets(std::vector<const host::SceneObject*>& targets) {
    for (float waited = 0; targets.empty();) {
        if (waited > kSoftlockSeconds) return Locked(SceneSettling().value_or(kNothingToTap));
        if (auto locked = Watch(kFramesBetweenLooks)) return locked;
        // Six frames at a sixtieth of a second add 0.1 s a round, so the bound is reached after
        // about 50 rounds.
        waited += kFramesBetweenLooks * Game::kFrameSeconds;
        targets = Targets();
    }
    return std::nullopt;
}

std::string Explorer::Locked(const std::string& what) const {
    std::string line = "softlock in scene " + SceneName() + " after " + std::to_string(player_.taps()) +
                       " taps: " + what + " for " + std::to_string(int(kSoftlockSeconds)) + " s; last taps:";
    // The exchange hands out the blank once and the comma from then on: " a, b, c".
    const char* separator = " ";
    for (const std::string& tap : lastTaps_) line += std::exchange(separator, ", ") + tap;
    return line;
}

int Explore(Game& game, int taps, std::uint32_t seed, std::ostream& out) {
    Transcript transcript(out);
    Player player(game, transcript);
    Explorer explorer(player, seed);
    if (std::optional<std::string> locked = explorer.Run(taps)) {
        out << kPrefix << *locked << '\n';
        return 1;
    }
    out << kPrefix << taps << " taps with seed " << seed << ", no softlock\n";
    return 0;
}

}  // namespace headless
