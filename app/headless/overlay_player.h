#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace headless {

class Player;

// The platform overlay as the autoplay meets it: a badge popup is continued and an invitation or
// warning closed as they come, and at the end the player signs in by typing into the form.
class OverlayPlayer {
  public:
    explicit OverlayPlayer(Player& player) : player_(player) {}

    // Whatever the overlay has put over the game, taken away; the reason when it could not be.
    // Its own taps do not clear again.
    std::optional<std::string> Clear();
    // Signs in through the form (unless signed in already), then continues every badge popup that
    // follows; the reason only
    // when a tap could not be made (a refused sign-in leaves the player a guest).
    std::optional<std::string> SignIn(const std::string& email, const std::string& password);
    // In the main menu, as a player would: pulls the first sponsor tile out of its tray, waits for
    // the platform's ads (for as long as a call may take) and taps the tile, which opens the
    // sponsor's page in the browser. Nothing when the menu has no tray; the reason only when a tap
    // could not be made.
    std::optional<std::string> OpenMenuTile(bool online);
    // The line the autoplay prints before its last: who signed in, the badges seen, the ads; or
    // that the run had no platform.
    std::string Summary(bool online) const;

  private:
    std::optional<std::string> ContinueBadges();
    std::optional<std::string> ClearOnce();

    Player& player_;
    // Titles of the platform's badges shown to the signed-in player.
    std::set<std::string> shownBadges_;
    // The most ad records the menu's ad manager has held at once.
    size_t adsLoaded_ = 0;
    bool clearing_ = false;
};

}  // namespace headless
