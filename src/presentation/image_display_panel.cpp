/*
 * Turns a picture name with an optional position marker into a sprite and a window position, then
 * opens the shared panel. A tap that UIManager accepts closes it, runs the close callback and last
 * raises the quest event.
 */
#include "presentation/image_display_panel.h"

#include "host/engine.h"
#include "host/render/picture.h"
#include "presentation/markup.h"
#include "presentation/panel_parts.h"

namespace {

const char* const kPositionLeft = "positionLeft|";
const char* const kPositionRight = "positionRight|";
const char* const kImageFolder = "Images/";
const char* const kImageClick = "imageClick";

}  // namespace

void ImageDisplayPanel::Awake() { uiManager = host::FindObjectOfType<UIManager>(); }

void ImageDisplayPanel::ShowImage(const std::string& imageName) {
    // "positionLeft|cat" loads "Images/cat" and puts the window at the left; a name without a
    // marker is centered.
    std::string name = imageName;
    Position position = Center;
    if (markup::Has(name, kPositionLeft)) {
        name = markup::Without(name, kPositionLeft);
        position = Left;
    }
    // Right wins when both are given.
    if (markup::Has(name, kPositionRight)) {
        name = markup::Without(name, kPositionRight);
        position = Right;
    }
    if (image) image->sprite = host::LoadSprite(kImageFolder + name);
    MoveWindowTo(position);
    Show();
}

void ImageDisplayPanel::OnTap() {
    if (!UIManager::AcceptTap(uiManager, false)) return;
    Hide();
    // Calling an empty std::function would throw, so having no callback is allowed for.
    if (onCloseCallback) onCloseCallback();
    panel::Raise(advanceQuestEvent, kImageClick);
}

void ImageDisplayPanel::MoveWindowTo(Position position) {
    const auto index = static_cast<size_t>(position);
    // With no window, too short a list or an unset entry, the window stays where it was.
    if (!imageWindow || index >= screenPositions.size() || !screenPositions[index]) return;
    imageWindow->anchoredPosition = screenPositions[index]->anchoredPosition;
}
