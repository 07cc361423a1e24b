#pragma once

#include <string>

// A whole game in a handful of files, written into a folder: a menu whose "MenuUI/NewGame" starts
// it, a Bedroom with a wake-up dialogue, a lamp ("Lamp") that talks and earns "accessResource", a
// window ("Window") with a text from the interactable strings, and a door ("Door") to an Epilogue
// that is read on its box ("EpilogueUI/Box") and then shows its menu button. The runner's tests
// play it where the shipped content would take too long to say what went wrong.
namespace e2etest {

struct MiniGame {
    // Adds "UI/Trap", a button that makes the room refuse taps for good with nothing open.
    bool trap = false;
    // Adds "MenuUI/Name", an input field of at most 5 characters, to the menu.
    bool nameField = false;
    // content/walkthrough.json; empty: kMiniWalkthrough.
    std::string walkthrough;
};

// Plays the mini game from the menu to the end of the epilogue.
extern const char* const kMiniWalkthrough;
// What a player reads on the way, line by line.
extern const char* const kMiniTranscript;
// Its taps: the menu button, two lines of waking, the lamp and its line, the window and its text,
// the door, and two taps of epilogue.
inline constexpr int kMiniTaps = 10;

void WriteMiniGame(const std::string& folder, const MiniGame& game = {});

}  // namespace e2etest
