#pragma once

#include <string>
#include <vector>

// One dialogue: an ordered run of lines with a cursor. Lines are opaque here; the panels that show
// them give the markup its meaning.
struct Dialogue {
    std::string questName;
    std::string id;
    std::vector<std::string> lines;
    int currentLine = 0;

    // The line at the cursor in the game's language, or "" when the cursor is off the lines (an
    // empty dialogue). Asked line by line, so a change of language shows from the next line.
    std::string GetCurrentLine() const;
    // Whether a line follows the current one. Every record has a line list (the loader skips an
    // object without one), so an empty list is an ordinary answer: false, with no warning.
    bool IsMoreText() const;
    // Moves to the next line; true when that ran past the last line (the cursor stays on it).
    bool Advance();
};

// A per-line record kept beside the dialogue types; the file format has no per-line objects yet.
struct DialogueLine {
    int id = 0;
    std::string line;
    std::string continueCondition = "click";

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("line", line);
        v("continueCondition", continueCondition);
    }
};
