/*
 * Gives the alpha and position tweens one way to read and write their objects, whatever components
 * those carry. Both targets look components up once and reuse the result, so a target must stay
 * with the object it was first used on.
 */
#include "runtime/tween_targets.h"

namespace runtime {

void AlphaTarget::Cache(const host::SceneObject& object) {
    // A failed lookup counts as cached too, so a component added to the object later is not
    // noticed.
    if (cached_) return;
    cached_ = true;
    spriteRenderer_ = object.GetComponent<host::SpriteRenderer>();
    if (!spriteRenderer_) material_ = object.GetComponent<host::Renderer>();
    image_ = object.GetComponent<host::Image>();
    rawImage_ = object.GetComponent<host::RawImage>();
    text_ = object.GetComponent<host::Text>();
    canvasGroup_ = object.GetComponent<host::CanvasGroup>();
}

float AlphaTarget::Get(const host::SceneObject& object) {
    Cache(object);
    // Reading tries image, text and raw image before the material, while Set tries the material
    // first. An object with both a plain renderer and an image therefore reports the image's alpha
    // but fades the material.
    if (canvasGroup_) return canvasGroup_->alpha;
    if (spriteRenderer_) return spriteRenderer_->color.a;
    if (image_) return image_->color.a;
    if (text_) return text_->color.a;
    if (rawImage_) return rawImage_->color.a;
    if (material_) return material_->material.color.a;
    return 1;
}

// Only the first component found is written; the others keep their alpha.
void AlphaTarget::Set(const host::SceneObject& object, float alpha) {
    Cache(object);
    if (canvasGroup_) {
        canvasGroup_->alpha = alpha;
    } else if (spriteRenderer_) {
        spriteRenderer_->color.a = alpha;
    } else if (material_) {
        material_->material.color.a = alpha;
    } else if (image_) {
        image_->color.a = alpha;
    } else if (rawImage_) {
        rawImage_->color.a = alpha;
    } else if (text_) {
        text_->color.a = alpha;
    }
}

void PositionTarget::Cache(const host::SceneObject& object) { Rect(object); }

host::Vector3 PositionTarget::Get(host::SceneObject& object, bool worldSpace) {
    host::RectTransform* rect = Rect(object);
    if (worldSpace) return rect ? rect->position() : object.transform().position();
    // An anchored position has two axes, so z reads as 0 here and Set drops it.
    if (rect) return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    return object.transform().localPosition;
}

void PositionTarget::Set(host::SceneObject& object, host::Vector3 value, bool worldSpace) {
    host::RectTransform* rect = Rect(object);
    if (worldSpace) {
        if (rect) {
            rect->SetPosition(value);
        } else {
            object.transform().SetPosition(value);
        }
    } else if (rect) {
        rect->anchoredPosition = {value.x, value.y};
    } else {
        object.transform().localPosition = value;
    }
}

// Leaves an axis the tween does not move to whatever else moves it. From (0, 5, 0) to (10, 5, 0),
// a value of (4, 5, 0) on an object now at y 7 becomes (4, 7, 0).
host::Vector3 PositionTarget::KeepEqualAxes(host::SceneObject& object, host::Vector3 value,
                                            host::Vector3 from, host::Vector3 to, bool worldSpace) {
    const host::Vector3 current = Get(object, worldSpace);
    if (from.x == to.x) value.x = current.x;
    if (from.y == to.y) value.y = current.y;
    if (!Rect(object) && from.z == to.z) value.z = current.z;
    return value;
}

}  // namespace runtime
