/*
 * Plays the stored walkthrough on a started game and turns the outcome into one closing line and
 * an exit code. Autoplay wraps the steps in platform work: a menu tile first, an optional sign-in,
 * then RunSteps, then a sign-in at the end. Each stage runs only while nothing is stuck, so the
 * first failure is the one reported. Failures travel as an optional reason, which gains a step
 * index on its way to StuckLine.
 */
#include "headless/autoplay.h"

#include <algorithm>

#include "game_setup.h"
#include "headless/game_state.h"
#include "host/json.h"
#include "host/resources.h"
#include "story/achievement_manager.h"

namespace headless {

namespace {

const char* const kEpilogue = "Epilogue";
const char* const kPrefix = "autoplay: ";
const char* const kStopped = "the window was closed";
// The demo account the autoplay signs in with; its password comes from the server's seed file.
const char* const kDemoEmail = "orrin@example.com";
const char* const kSeed = "platform/seed";

// Looks the demo address up among the seed's accounts. A seed that is missing or does not parse,
// an address not listed and an entry without a password all give an empty string, and the caller
// is not told which.
std::string DemoPassword() {
    std::optional<std::string> text = host::Resources::LoadText(kSeed);
    std::optional<host::Json> seed = text ? host::ParseJson(*text) : std::nullopt;
    if (!seed) return "";
    const host::Json& accounts = host::Member(*seed, "accounts");
    for (size_t i = 0; i < accounts.size(); ++i) {
        if (host::ValueAs<std::string>(host::Member(host::Element(accounts, i), "email")) == kDemoEmail)
            return host::ValueAs<std::string>(host::Member(host::Element(accounts, i), "password"))
                .value_or("");
    }
    return "";
}

bool PlatformOnline(Game& game) { return game.platform() && game.platform()->online(); }

}  // namespace

std::optional<std::string> RunStep(Player& player, const WalkStep& step) {
    switch (step.kind) {
        case WalkStep::Kind::Tap:
            if (step.ifShownWithin) return player.TapIfShown(step.target, *step.ifShownWithin);
            return player.Tap(step.target);
        case WalkStep::Kind::Advance:
            return player.Advance();
        case WalkStep::Kind::ExpectScene:
            return player.ExpectScene(step.target);
        case WalkStep::Kind::Type:
            return player.Type(step.target, step.text);
        case WalkStep::Kind::Wait:
            // A wait reports no reason, so it leaves the switch for the shared success below.
            player.Wait(step.seconds);
            break;
    }
    return std::nullopt;
}

std::optional<Stuck> RunSteps(Player& player, Transcript& transcript, const Walkthrough& walkthrough,
                              size_t first, size_t last, const StepWatcher& watcher) {
    // A last beyond the end is cut to the number of steps; a first at or past last runs nothing
    // and counts as success.
    last = std::min(last, walkthrough.steps.size());
    for (size_t i = first; i < last; ++i) {
        // Asked before the note is printed, so a stopped run shows no note for a step it did not
        // try.
        if (watcher.stopped && watcher.stopped()) return Stuck{i, kStopped};
        const WalkStep& step = walkthrough.steps[i];
        if (!step.note.empty()) transcript.Note(step.note);
        if (std::optional<std::string> reason = RunStep(player, step)) return Stuck{i, std::move(*reason)};
        if (watcher.stepDone) watcher.stepDone(player, i, step);
    }
    return std::nullopt;
}

std::string StuckLine(const Walkthrough& walkthrough, const Stuck& stuck) {
    const std::string count = std::to_string(walkthrough.steps.size());
    // Steps count from 0 in Stuck and from 1 in the line: of 12 steps, index 4 reads "stuck at
    // step 5 of 12". Index 12, one past the end, marks a failure after the walkthrough and has no
    // step to describe.
    const std::string where = stuck.step < walkthrough.steps.size()
                                  ? "stuck at step " + std::to_string(stuck.step + 1) + " of " + count +
                                        " (" + Describe(walkthrough.steps[stuck.step]) + ")"
                                  : "stuck after the last step (" + count + ")";
    return kPrefix + where + " in scene " + SceneName() + ": " + stuck.reason;
}

int Autoplay(Game& game, std::ostream& out, std::function<void()> turn, const StepWatcher& watcher,
             const AutoplayOptions& how) {
    std::string error;
    std::optional<Walkthrough> walkthrough = LoadWalkthrough(&error);
    if (!walkthrough) {
        out << kPrefix << error << '\n';
        return 1;
    }
    Transcript transcript(out);
    Player player(game, transcript);
    if (turn) player.DriveFramesWith(std::move(turn));
    OverlayPlayer& overlay = player.overlay();
    // Read once, so the tile, both sign-ins and the summary go by the same answer even if the
    // connection changes during the run.
    const bool online = PlatformOnline(game);
    std::optional<Stuck> stuck;
    // A look at the sponsors first, while the menu is still as it opened.
    if (game.platform()) {
        // No step has run yet; index 0 makes the line name the first step, with the real cause in
        // the reason.
        if (std::optional<std::string> reason = overlay.OpenMenuTile(online))
            stuck = Stuck{0, "opening a sponsor tile: " + *reason};
    }
    if (!stuck && online && how.signInFirst) {
        if (std::optional<std::string> reason = overlay.SignIn(kDemoEmail, DemoPassword()))
            stuck = Stuck{0, "signing in: " + *reason};
    }
    if (!stuck) stuck = RunSteps(player, transcript, *walkthrough, 0, walkthrough->steps.size(), watcher);
    // Getting through the steps is not enough: the run must also stand in the Epilogue when they
    // are done.
    if (!stuck && SceneName() != kEpilogue)
        stuck = Stuck{walkthrough->steps.size(), "the walkthrough ended before the Epilogue"};
    // Badges earned as a guest reach the platform with this sign-in; a player signed in already
    // sees those still on their way.
    if (!stuck && online) {
        // Runs after signInFirst too, not just for a guest.
        if (std::optional<std::string> reason = overlay.SignIn(kDemoEmail, DemoPassword()))
            stuck = Stuck{walkthrough->steps.size(), "signing in: " + *reason};
    }
    if (stuck) {
        out << StuckLine(*walkthrough, *stuck) << '\n';
        return 1;
    }
    if (game.platform()) out << overlay.Summary(online) << '\n';
    out << kPrefix << "reached Epilogue after " << player.taps() << " taps; achievements "
        << AchievementManager::EarnedCount() << '/' << AchievementManager::availableAchievements.size()
        << '\n';
    return 0;
}

}  // namespace headless
