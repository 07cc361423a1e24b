/*
 * Turns the command line into one Options value, or into a printed refusal and nothing. A single
 * left-to-right loop matches each argument, takes the following one as its value where the option
 * needs it, and hands numbers, sizes and coordinates to small parsers that accept only a complete,
 * valid text. Rules that involve two options wait until the loop is over, so the order in which
 * they were typed does not matter. The first problem ends the parsing, and a half-filled Options
 * never reaches the caller.
 */
#include "options.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/translation.h"

// Goes to stdout for --help and to stderr after a refusal. A const at namespace scope is normally
// private to its source file; the extern declaration in options.h is what lets main link to this
// one, so that include has to stay.
const char* const kUsage =
    "usage: orrin [options]\n"
    "  --content DIR          the content folder (default: content)\n"
    "  --data-dir DIR         the persistent data folder (default: $XDG_DATA_HOME/orrin)\n"
    "  --headless             no window: run the frame loop at a fixed 1/60 s as fast as it can\n"
    "  --frames N             frames to run --headless (default: 60), or in the window before it closes\n"
    "  --autoplay             play content/walkthrough.json and print what the player reads: in the\n"
    "                         window at a pace to watch when there is a display, else headless\n"
    "  --shots DIR            with --autoplay in the window, a screenshot of each step into DIR\n"
    "  --sign-in-first        with --autoplay, sign in through the overlay's form before NEW GAME\n"
    "                         and see each badge pop up as the story earns it\n"
    "  --explore N            tap N random tap targets headless, watching for a locked room\n"
    "  --seed S               the seed of --explore (default: 1)\n"
    "  --check-content [DIR]  check a content folder (default: the --content one)\n"
    "  --platform-server      run the reference platform server alone on 127.0.0.1, its database and\n"
    "                         outbox in the data folder, until SIGINT or SIGTERM\n"
    "  --web                  serve the web game (the --web-bundle folder) under /play/ with the platform\n"
    "                         server on 127.0.0.1, until SIGINT or SIGTERM (./play --web builds it)\n"
    "  --web-bundle DIR       the web game's bundle folder, as scripts/web-build.sh leaves it\n"
    "  --port N               the port of --platform-server or --web (default: 0, a free one)\n"
    "  --offline              play with no platform at all: no server, every platform call unanswered\n"
    "  --location LAT,LON     the device's place in degrees, for the postal code of a guest's ads\n"
    "  --window WxH           the window's size in points (default: 1280x720)\n"
    "  --language es|en       play in Spanish or English (kept for later starts); by default the\n"
    "                         language chosen before, or on a first start the system's\n"
    "  --help                 this text\n"
    "Without a display (DISPLAY and WAYLAND_DISPLAY unset) the game plays --autoplay.\n";

namespace {

// Reads a whole non-negative decimal number and writes `out` only on success. T is the type of the
// target, so its range is the limit: a number too large for it is refused, not wrapped.
template <typename T>
bool ParseCount(const char* text, T& out) {
    std::string_view view(text);
    T value{};
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // Three ways to fail: no digits or overflow set `error`, trailing characters leave `end` short
    // of the text's end, and a signed type may read a negative. "60" passes, "60s" stops at the s
    // and fails, and "" fails for want of digits. For an unsigned T from_chars takes no minus sign
    // at all, so "-1" fails there too.
    if (error != std::errc{} || end != view.data() + view.size() || value < 0) return false;
    out = value;
    return true;
}

// "844x390": both positive.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    // Copied into strings because ParseCount wants null-terminated text, which a piece of a
    // string_view is not. "844x390" gives "844" and "390"; with a second x, as in "8x4x2", the
    // height is "4x2" and ParseCount refuses it.
    const std::string width(text.substr(0, x)), height(text.substr(x + 1));
    std::pair<int, int> size;
    if (!ParseCount(width.c_str(), size.first) || !ParseCount(height.c_str(), size.second))
        return std::nullopt;
    // ParseCount lets zero through, since other options allow it; a window needs both sides.
    if (size.first == 0 || size.second == 0) return std::nullopt;
    return size;
}

// Prints the reason, the offending text and the usage, then gives the empty result, so that a
// caller can refuse in one return statement. main turns that result into exit code 2.
std::optional<Options> Refuse(const char* why, const char* what) {
    std::fprintf(stderr, "orrin: %s %s\n%s", why, what, kUsage);
    return std::nullopt;
}

}  // namespace

// `argv[++i]` takes an option's value and moves the loop past it, so in the refusals that follow
// such a read `argv[i]` is the value, not the option's name.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    bool portGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Without a following argument, an option that needs a value matches none of its branches
        // and falls to the last else, which is why that message speaks of a missing value too.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            // The loop goes on after this, so a bad argument later on still refuses the whole line
            // instead of showing the help.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--sign-in-first") {
            // Signing in first only has a meaning in an autoplay, so the option turns that on by
            // itself; --shots does the same.
            options.autoplay = true;
            options.signInFirst = true;
        } else if (arg == "--shots" && hasValue) {
            options.autoplay = true;
            options.shotsDir = argv[++i];
        } else if (arg == "--check-content") {
            // The folder is optional: a following option is not one.
            const bool folder = hasValue && std::string_view(argv[i + 1]).substr(0, 2) != "--";
            // Set in either case, because being set is what asks for the check; left empty, it
            // makes main fall back to contentDir, whatever the position of --content on the line.
            options.checkContent = folder ? argv[++i] : "";
        } else if (arg == "--content" && hasValue) {
            options.contentDir = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            // Parsed into a plain int since the option is an optional: an explicit 0 stays
            // distinct from no --frames at all.
            int frames = 0;
            if (!ParseCount(argv[++i], frames)) return Refuse("not a frame count:", argv[i]);
            options.frames = frames;
        } else if (arg == "--explore" && hasValue) {
            int taps = 0;
            if (!ParseCount(argv[++i], taps)) return Refuse("not a tap count:", argv[i]);
            options.explore = taps;
        } else if (arg == "--seed" && hasValue) {
            // Can be read straight into the field, as the seed has a default and nobody needs to
            // know whether it was given.
            if (!ParseCount(argv[++i], options.seed)) return Refuse("not a seed:", argv[i]);
        } else if (arg == "--offline") {
            options.platform.offline = true;
        } else if (arg == "--location" && hasValue) {
            options.platform.location = ParseCoordinates(argv[++i]);
            if (!options.platform.location) return Refuse("not LAT,LON in degrees:", argv[i]);
        } else if (arg == "--window" && hasValue) {
            options.windowSize = ParseSize(argv[++i]);
            if (!options.windowSize) return Refuse("not a window size (WxH):", argv[i]);
        } else if (arg == "--language" && hasValue) {
            const std::string_view code = argv[++i];
            if (code != "es" && code != "en") return Refuse("not a language (es or en):", argv[i]);
            // Only the two codes get this far, so whatever is not "es" is English. Unset, the
            // option leaves main to keep the language as it is.
            options.language = code == "es" ? host::Translation::kSpanish : host::Translation::kEnglish;
        } else if (arg == "--platform-server") {
            options.platformServer = true;
        } else if (arg == "--web") {
            options.web = true;
        } else if (arg == "--web-bundle" && hasValue) {
            options.webBundle = argv[++i];
        } else if (arg == "--port" && hasValue) {
            // The count must be parsed before the range is compared, which the || guarantees.
            // 65535 passes and 65536 is refused; 0 is valid and asks for a free port.
            if (!ParseCount(argv[++i], options.port) || options.port > 65535)
                return Refuse("not a port:", argv[i]);
            // Kept apart from the number because 0 is both the default and a legal value: `--port
            // 0` could not be told from no --port by looking at options.port.
            portGiven = true;
        } else {
            return Refuse("unknown option or missing value:", argv[i]);
        }
    }
    // Checked after the loop, so `--port 8080 --web` and `--web --port 8080` are equally good.
    if (portGiven && !options.platformServer && !options.web)
        return Refuse("--port goes with", "--platform-server or --web");
    // Only the presence of a folder name is checked here; whether it holds a bundle is found out
    // when the server is about to start.
    if (options.web && options.webBundle.empty()) return Refuse("--web needs", "--web-bundle DIR");
    return options;
}
