#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ref.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "presentation/display_panel.h"
#include "presentation/ui_manager.h"
#include "story/game_events.h"

// Shows a whole picture from "Images/" at the left, center or right of the screen until the
// player taps it away.
class ImageDisplayPanel : public DisplayPanel {
  public:
    enum Position { Left = 0, Center = 1, Right = 2 };

    host::Ref<host::Image> image;
    host::Ref<host::RectTransform> imageWindow;
    // Left, center, right: their anchored positions are copied to imageWindow.
    std::vector<host::Ref<host::RectTransform>> screenPositions;
    host::Ref<StringGameEvent> advanceQuestEvent;

    // Run after the player dismisses the image.
    std::function<void()> onCloseCallback;
    host::Ref<UIManager> uiManager;

    template <class V>
    void Fields(V& v) {
        DisplayPanel::Fields(v);
        v("image", image);
        v("imageWindow", imageWindow);
        v("screenPositions", screenPositions);
        v("advanceQuestEvent", advanceQuestEvent);
    }

    void Awake() override;

    // `imageName` is a picture name, optionally with "positionLeft|" or "positionRight|" in it.
    void ShowImage(const std::string& imageName);
    // The same, under the name the dialogue markup uses.
    void ShowImageFromDialogue(const std::string& imageName) { ShowImage(imageName); }
    void OnTap();

  private:
    void MoveWindowTo(Position position);
};
