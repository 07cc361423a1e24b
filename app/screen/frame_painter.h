#pragma once

#include <optional>

#include "host/math.h"
#include "screen/draw_target.h"

namespace host {
class Camera;
class Graphic;
class Selectable;
class Renderer;
class Text;
}  // namespace host

namespace orrin::screen {

// Draws what the engine's loaded scenes show into the letterboxed screen, on any front end's
// target: the main camera's background, then the world's renderers in depth order, then the UI's
// graphics canvas by canvas in hierarchy order. A scroll view's content shows only within its
// viewport. A button or toggle is tinted by its state, as common UI engines do: darker while
// pressed, a little darker under the pointer, and dim and faded while it can do nothing. The input
// field being typed into shows a blinking caret in its label. A notice from the program
// (host::Notice) goes over everything, along the top.
//
// A sprite is as large in the world as its picture's pixels at kSpritePixelsPerUnit, scaled by its
// object; a renderer with a material shows its main texture on a unit square around its object,
// scaled the same way. Both turn with their object's rotation about z.
class FramePainter {
  public:
    static constexpr float kSpritePixelsPerUnit = 100;

    explicit FramePainter(DrawTarget& target) : target_(target) {}

    void Draw(const Letterbox& box);
    // Where the mouse is on the screen (nothing: off it, or a touch screen) and whether its
    // button is held, for the controls' tints.
    void SetPointer(std::optional<host::Vector2> screen, bool pressed);

  private:
    // `camera`: the main camera, looked up once a frame (the lookup walks the scenes).
    void DrawWorld(const host::Camera* camera);
    void DrawRenderer(const host::Renderer& renderer, const host::Camera* camera);
    void DrawUi();
    void DrawGraphic(const host::Graphic& graphic);
    // `tint` as the state of the control the graphic belongs to shows it.
    host::Color StateTint(const host::Graphic& graphic, host::Color tint) const;
    void DrawText(const host::Text& text, const host::Rect& screen, float pixelsPerUnit, host::Color tint);
    void DrawNotice(float screenWidth);
    // Around the target keyboard play has reached.
    void DrawFocusRing();
    // The blinking caret of the field being typed into, when `text` is where it shows its text.
    void DrawCaret(const host::Text& text, const host::Rect& screen, int pixelSize, host::Color tint);

    DrawTarget& target_;
    float screenHeight_ = 0;
    std::optional<host::Vector2> pointer_;
    bool pressed_ = false;
    // The control under the pointer this frame, if it takes input.
    const host::Selectable* hovered_ = nullptr;
};

}  // namespace orrin::screen
