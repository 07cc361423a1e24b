#pragma once

#include <string>
#include <string_view>

namespace host {

// A short line from the program itself to the player, over the game, for a few seconds of wall
// time: a page that cannot be opened, a screenshot taken. A newer line replaces the one shown.
// The front ends show it (the window draws it, the headless transcript prints it).
class Notice {
  public:
    static constexpr float kSeconds = 3;

    // `text` is English; it is shown in the game's language, then `tail` as it is (an address).
    static void Show(std::string_view text, std::string_view tail = {});
    // The line to show now; empty once its time is up, or when there is none.
    static const std::string& Current();
    // A line shown since `serial` was read: each Show counts one up.
    static int serial();
    static void Clear();
};

}  // namespace host
