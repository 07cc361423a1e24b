#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The autoplay script, content/walkthrough.json: a new game from the main menu to the epilogue.
//
//     {"steps": [
//         {"tap": "MenuUI/NewGame", "note": "a new game"},
//         {"expectScene": "Bedroom"},
//         {"advance": true},
//         {"wait": 1.5},
//         {"type": "Overlay/Email", "text": "ana@example.org"}
//     ]}
//
// "tap" taps that object by path once it can be tapped; "advance" reads the open text box to its
// end; "expectScene" waits for that scene to be the active one; "wait" lets game seconds pass;
// "type" taps the input field at that path, types the text into it and presses Enter. A tap with
// "ifShownWithin": seconds taps only what comes up in that time, and else goes on.
namespace headless {

struct WalkStep {
    enum class Kind { Tap, Advance, ExpectScene, Wait, Type };

    Kind kind = Kind::Wait;
    // The object path of a tap or a type, the scene of an expectScene.
    std::string target;
    // What a type step types.
    std::string text;
    float seconds = 0;
    // A tap on what may not come up: how long to wait for it.
    std::optional<float> ifShownWithin;
    std::string note;
};

struct Walkthrough {
    std::vector<WalkStep> steps;
};

// The script in `text`, or nothing with the reason (naming the step) in `error`.
std::optional<Walkthrough> ParseWalkthrough(std::string_view text, std::string* error);
// content/walkthrough.json of the current content folder.
std::optional<Walkthrough> LoadWalkthrough(std::string* error);

// The step as a person reads it: tap "Bedroom/Lamp", advance, expectScene "Kitchen", wait 1.5,
// type 15 characters into "Overlay/Email" (what is typed may be a password, so it is not shown).
std::string Describe(const WalkStep& step);

}  // namespace headless
