/*
 * Turns clip files into checked data that handles share, and maps property names to what they
 * drive. Load goes through the cache to Read, which loads the text and passes it to ParseClip;
 * that parses it and then lets Problems judge the result. A failed load still gives a handle that
 * tests true, so loaded() is what tells a playable clip from one that has only its path.
 */
#include "host/render/animation_clip.h"

#include <utility>

#include "host/log.h"
#include "host/resource_cache.h"
#include "host/resources.h"
#include "host/serializer.h"

namespace host {

namespace {

// path() and curves() return references, so a handle without data needs empty objects that outlive
// the call.
const std::string kNone;
const std::vector<ClipCurve> kNoCurves;

struct PropertyName {
    std::string_view name;
    ClipProperty property;
    std::string_view owner;
};

// Read both ways: from name to property and from property to owner. A new ClipProperty needs a row
// here, or its name is refused and its owner comes back empty.
constexpr PropertyName kProperties[] = {
    {"anchoredPosition.x", ClipProperty::AnchoredPositionX, "RectTransform"},
    {"anchoredPosition.y", ClipProperty::AnchoredPositionY, "RectTransform"},
    {"localScale.x", ClipProperty::LocalScaleX, "Transform"},
    {"localScale.y", ClipProperty::LocalScaleY, "Transform"},
    {"localScale.z", ClipProperty::LocalScaleZ, "Transform"},
    {"alpha", ClipProperty::Alpha, "CanvasGroup"},
    {"color.r", ClipProperty::ColorR, "Graphic"},
    {"color.g", ClipProperty::ColorG, "Graphic"},
    {"color.b", ClipProperty::ColorB, "Graphic"},
    {"color.a", ClipProperty::ColorA, "Graphic"},
};

ResourceCache<AnimationClip>& Cache() {
    static ResourceCache<AnimationClip> cache;
    return cache;
}

// Gathers all the problems instead of stopping at the first, and names a curve by its index: a
// second curve without keys gives "curves[1].curve: no keys".
std::vector<std::string> Problems(const ClipData& clip) {
    std::vector<std::string> problems;
    // Written as a negation so that NaN is refused as well, which `length <= 0` would let through.
    // Animator::time divides by the length of a looping clip, so 0 must not pass.
    if (!(clip.length > 0)) problems.push_back("length: must be more than 0 seconds");
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const ClipCurve& curve = clip.curves[i];
        const std::string at = "curves[" + std::to_string(i) + "]";
        if (!ParseClipProperty(curve.property))
            problems.push_back(at + ".property: no property \"" + curve.property + "\"");
        if (curve.curve.keys().empty()) problems.push_back(at + ".curve: no keys");
    }
    return problems;
}

}  // namespace

std::optional<ClipProperty> ParseClipProperty(std::string_view name) {
    for (const PropertyName& entry : kProperties)
        if (entry.name == name) return entry.property;
    return std::nullopt;
}

std::string_view ClipPropertyOwner(ClipProperty property) {
    for (const PropertyName& entry : kProperties)
        if (entry.property == property) return entry.owner;
    return "";
}

std::optional<ClipData> ParseClip(std::string_view text, std::string* error) {
    std::string readError;
    std::optional<ClipData> clip = FromJson<ClipData>(text, &readError);
    if (!clip) {
        if (error) *error = readError;
        return std::nullopt;
    }
    std::vector<std::string> problems = Problems(*clip);
    if (problems.empty()) return clip;
    if (error) {
        // Emptied first because the loop takes an empty string to mean that no separator is needed
        // yet; text left by the caller would otherwise end up in front of the problems.
        error->clear();
        for (const std::string& problem : problems) *error += (error->empty() ? "" : "; ") + problem;
    }
    return std::nullopt;
}

AnimationClip AnimationClip::Load(std::string_view resourcePath) {
    return Cache().Get(resourcePath, [](std::string_view path) { return AnimationClip(Read(path)); });
}

// Clips already handed out keep their data through their shared pointers. One loaded again
// afterwards compares unequal to them, since == compares the data's address and not its content.
void AnimationClip::ClearCache() { Cache().Clear(); }

// Marks the clip as loaded without running Problems, so the caller answers for a positive length,
// known properties and curves with keys.
AnimationClip AnimationClip::Make(std::string path, ClipData data) {
    return AnimationClip(std::make_shared<const Data>(Data{std::move(path), true, std::move(data)}));
}

std::shared_ptr<const AnimationClip::Data> AnimationClip::Read(std::string_view resourcePath) {
    auto data = std::make_shared<Data>();
    data->path = std::string(resourcePath);
    std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Warning("Animation clip not found: " + data->path);
        return data;
    }
    std::string error;
    std::optional<ClipData> clip = ParseClip(*text, &error);
    if (!clip) {
        Log::Error("Animation clip " + data->path + " refused: " + error);
        return data;
    }
    data->loaded = true;
    data->clip = std::move(*clip);
    return data;
}

const std::string& AnimationClip::path() const { return data_ ? data_->path : kNone; }
const std::vector<ClipCurve>& AnimationClip::curves() const { return data_ ? data_->clip.curves : kNoCurves; }

// Only the path is written, never the curves, so a clip from Make reads back as whatever Load
// gives for that path.
Json WriteJson(const AnimationClip& clip) { return clip ? Json(clip.path()) : Json(nullptr); }

bool ReadJson(JsonReader& reader, const Json& node, AnimationClip& clip) {
    return ReadResourcePath(reader, node, clip, "expected an animation clip's resource path",
                            AnimationClip::Load);
}

}  // namespace host
