/*
 * Fills a registry with the component types that scenes can use, each under its class name as
 * text. Some entries also bind a named operation to a member function. RegisterHostTypes is the
 * single entry point: it runs the two local groups, adds the collider, and leaves the device
 * components to RegisterDeviceTypes.
 */
#include "host/host_types.h"

#include "host/device/register_device.h"
#include "host/input/collider.h"
#include "host/registry.h"
#include "host/render/animator.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/renderer.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/selectable.h"
#include "host/ui/slider.h"
#include "host/ui/toggle.h"

namespace host {

namespace {

void RegisterUiTypes(Registry& registry) {
    registry.Component<RectTransform>("RectTransform");
    registry.Component<Canvas>("Canvas");
    registry.Component<CanvasGroup>("CanvasGroup");
    // Op follows the type registered in the same chain; "SetText" appears for both Text and
    // InputField, each time with that class's function.
    registry.Component<Text>("Text").Op("SetText", &Text::SetText);
    registry.Component<Image>("Image");
    registry.Component<RawImage>("RawImage");
    registry.Component<Button>("Button");
    registry.Component<Toggle>("Toggle").Op("SetIsOn", &Toggle::SetIsOn);
    registry.Component<ToggleGroup>("ToggleGroup");
    registry.Component<InputField>("InputField").Op("SetText", &InputField::SetText);
    registry.Component<Slider>("Slider").Op("SetValue", &Slider::SetValue);
    registry.Component<ScrollRect>("ScrollRect");
}

void RegisterRenderTypes(Registry& registry) {
    registry.Component<MeshRenderer>("MeshRenderer");
    registry.Component<SpriteRenderer>("SpriteRenderer");
    registry.Component<Camera>("Camera");
    registry.Component<Light>("Light");
    registry.Component<Animator>("Animator").Op("Play", &Animator::Play);
}

}  // namespace

void RegisterHostTypes(Registry& registry) {
    RegisterUiTypes(registry);
    RegisterRenderTypes(registry);
    registry.Component<Collider>("Collider");
    RegisterDeviceTypes(registry);
}

}  // namespace host
