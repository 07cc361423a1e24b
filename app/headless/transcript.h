#pragma once

#include <ostream>
#include <string>
#include <unordered_map>

namespace host {
class Text;
}

namespace headless {

// What the player reads, as lines prefixed with the room: "[Bedroom] Orrin: Where is my charger?".
// It watches the labels of the text panel, the simple text boxes, the quest popup and the epilogue
// and writes a label's text each time it comes on screen or changes there (a line being typed
// out, once it is whole).
class Transcript {
  public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    // Looks at the labels once; call it after each frame.
    void Observe();
    // A line of the script's own, such as a walkthrough step's note.
    void Note(const std::string& note);

  private:
    struct Seen {
        bool shown = false;
        std::string text;
        bool stillThere = false;
    };

    void Look(const host::Text* label, bool shown);
    void Print(const std::string& text);

    std::ostream& out_;
    // By the label's instanceID.
    std::unordered_map<int, Seen> seen_;
};

}  // namespace headless
