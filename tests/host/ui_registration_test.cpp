/*
 * Checks that the engine's component types can be created by name and that scenes written as JSON
 * come alive with their fields filled in. The fixture registers the types in the shared registry
 * and points resource loading at a temporary folder. Load parses the JSON, builds the objects and
 * hands them to the active scene, where Find looks components up by object path. A picture that a
 * scene refers to is written into the folder before Load runs. The scenes are then driven by a
 * queued tap or a message, and the outcome is read back from the components.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/files.h"
#include "host/host_types.h"
#include "host/input/collider.h"
#include "host/registry.h"
#include "host/render/animation_curve.h"
#include "host/render/animator.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/picture.h"
#include "host/render/renderer.h"
#include "host/resources.h"
#include "host/scene_builder.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/selectable.h"
#include "host/ui/slider.h"
#include "host/ui/toggle.h"
#include "support/temp_dir.h"
#include "ui_support.h"

using host::SceneObject;

namespace {

// The resource root and the picture cache outlive a single test, so both are set on entry and
// reset on exit. The type registrations are left in place.
class HostTypesTest : public testsupport::UiTest {
  protected:
    HostTypesTest() : previousRoot_(host::Resources::Root()) {
        host::RegisterHostTypes(registry);
        host::Resources::SetRoot(content_.path());
        host::ClearPictureCache();
    }
    // Members are destroyed after this body, so the old root is back before the temporary folder
    // object goes away.
    ~HostTypesTest() override {
        host::ClearPictureCache();
        host::Resources::SetRoot(previousRoot_);
    }

    // Builds the objects of a scene file and adds them to the active scene.
    void Load(const std::string& objects) {
        // A failed ASSERT leaves only Load, not the test that called it. JSON that does not parse,
        // or whose top level is not an array, adds nothing to the scene.
        auto roots = host::ParseJson(objects);
        ASSERT_TRUE(roots && roots->is_array());
        host::SceneBuilder builder;
        ASSERT_TRUE(builder.Build(std::vector<host::Json>(roots->begin(), roots->end()))) << builder.error();
        // The builder gives up ownership of the roots here, so the objects live on in the scene
        // after it is gone.
        for (auto& root : builder.TakeRoots()) engine.ActiveScene().Add(std::move(root));
    }

    // Gives null both when no object has this path and when the object lacks the component.
    template <typename T>
    T* Find(const std::string& path) {
        SceneObject* object = engine.FindObject(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    host::Registry& registry = host::Registry::Instance();
    testsupport::TempDir content_;

  private:
    std::string previousRoot_;
};

// A dynamic_cast of null is null, so a name that creates nothing and a name that creates the wrong
// type both give false. The created object is a temporary that dies with the return statement.
template <typename T>
bool Makes(const host::Registry& registry, const char* name) {
    return dynamic_cast<T*>(registry.Create(name).get()) != nullptr;
}

// EXPECT keeps going after a failure, so one run reports every name that is missing.
TEST_F(HostTypesTest, EveryTypeIsKnownByItsName) {
    EXPECT_TRUE(Makes<host::RectTransform>(registry, "RectTransform"));
    EXPECT_TRUE(Makes<host::Canvas>(registry, "Canvas"));
    EXPECT_TRUE(Makes<host::CanvasGroup>(registry, "CanvasGroup"));
    EXPECT_TRUE(Makes<host::Text>(registry, "Text"));
    EXPECT_TRUE(Makes<host::Image>(registry, "Image"));
    EXPECT_TRUE(Makes<host::RawImage>(registry, "RawImage"));
    EXPECT_TRUE(Makes<host::Button>(registry, "Button"));
    EXPECT_TRUE(Makes<host::Toggle>(registry, "Toggle"));
    EXPECT_TRUE(Makes<host::ToggleGroup>(registry, "ToggleGroup"));
    EXPECT_TRUE(Makes<host::InputField>(registry, "InputField"));
    EXPECT_TRUE(Makes<host::Slider>(registry, "Slider"));
    EXPECT_TRUE(Makes<host::ScrollRect>(registry, "ScrollRect"));
    EXPECT_TRUE(Makes<host::MeshRenderer>(registry, "MeshRenderer"));
    EXPECT_TRUE(Makes<host::SpriteRenderer>(registry, "SpriteRenderer"));
    EXPECT_TRUE(Makes<host::Camera>(registry, "Camera"));
    EXPECT_TRUE(Makes<host::Light>(registry, "Light"));
    EXPECT_TRUE(Makes<host::Animator>(registry, "Animator"));
    EXPECT_TRUE(Makes<host::Collider>(registry, "Collider"));
    EXPECT_NE(registry.Find("AudioSource"), nullptr) << "the device types come along";
}

TEST_F(HostTypesTest, AnAuthoredMenuWorksWhenTapped) {
    std::filesystem::create_directories(content_.File("Images"));
    ASSERT_TRUE(
        host::Files::WriteAll(content_.File("Images/play.svg"), "<svg width=\"120\" height=\"40\"/>"));
    // The calls under onClick name objects that come later in the scene than Play, so their paths
    // must resolve whatever the build order. Title has no rectangle of its own and so covers the
    // whole canvas; raycastTarget false keeps it from taking the tap meant for Play.
    Load(R"([
      {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}}],
       "children": [
         {"name": "Play", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                 "anchoredPosition": [10, 10], "sizeDelta": [120, 40]}},
            {"type": "Image", "fields": {"sprite": "Images/play", "color": [1, 0, 0]}},
            {"type": "Button", "fields": {"onClick": [
                {"object": "Canvas/Sound", "component": "Toggle", "call": "SetIsOn", "arg": true},
                {"object": "Canvas/Title", "component": "Text", "call": "SetText", "arg": "Playing"},
                {"object": "Canvas/Volume", "component": "Slider", "call": "SetValue", "arg": 0.25}]}}]},
         {"name": "Sound", "components": [{"type": "Toggle", "fields": {"isOn": false, "interactable": false}}]},
         {"name": "Title", "components": [
            {"type": "Text", "fields": {"text": "Menu", "fontSize": 32, "alignment": 4, "raycastTarget": false}}]},
         {"name": "Volume", "components": [
            {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 3}}]}
       ]}
    ])");
    auto* image = Find<host::Image>("Canvas/Play");
    ASSERT_NE(image, nullptr);
    // The scene names the sprite without its extension, and the width comes from the SVG written
    // above.
    EXPECT_EQ(image->sprite.texture().width(), 120);
    // Three authored numbers are enough for a colour; alpha then is 1.
    EXPECT_EQ(image->color, (host::Color{1, 0, 0, 1}));
    auto* title = Find<host::Text>("Canvas/Title");
    EXPECT_EQ(title->fontSize, 32);
    EXPECT_EQ(title->alignment, host::TextAnchor::MiddleCenter);
    auto* volume = Find<host::Slider>("Canvas/Volume");
    EXPECT_EQ(volume->value(), 1) << "an authored value keeps to the range";

    // Play covers x 10 to 130 and y 10 to 50, so (20, 20) hits it. The tap only takes effect in
    // the Step that follows.
    host::Input::QueueTap({20, 20});
    Step();
    // Sound is not interactable, which stops clicks but not a call made by another control.
    EXPECT_TRUE(Find<host::Toggle>("Canvas/Sound")->isOn());
    EXPECT_EQ(title->text, "Playing");
    EXPECT_EQ(volume->value(), 0.25f);
}

TEST_F(HostTypesTest, RenderingStateIsAuthoredToo) {
    Load(R"([
      {"name": "Lamp", "components": [
         {"type": "Light", "fields": {"type": 0, "spotAngle": 45, "intensity": 2}},
         {"type": "MeshRenderer", "fields": {"material": {"mainTexture": null, "color": [0, 1, 0, 0.5]}}},
         {"type": "Animator"},
         {"type": "Collider", "fields": {"size": [2, 3], "offset": [1, 0]}}]},
      {"name": "Main Camera", "components": [
         {"type": "Camera", "fields": {"orthographic": false, "fieldOfView": 50}}]}
    ])");
    EXPECT_EQ(Find<host::Light>("Lamp")->spotAngle, 45);
    EXPECT_EQ(Find<host::MeshRenderer>("Lamp")->material.color, (host::Color{0, 1, 0, 0.5f}));
    // The offset puts the centre at (1, 0); taking off half the size gives the corner (1 - 1, 0 -
    // 1.5).
    EXPECT_EQ(Find<host::Collider>("Lamp")->worldBounds(), (host::Rect{0, -1.5f, 2, 3}));
    EXPECT_EQ(host::Camera::main()->fieldOfView, 50);
    // The message is addressed to the object, not to a component, and has to reach the Animator
    // among Lamp's four components.
    host::SendMessage(*engine.FindObject("Lamp"), "Play", std::string("Flicker"));
    EXPECT_EQ(Find<host::Animator>("Lamp")->currentState(), "Flicker");
}

}  // namespace
