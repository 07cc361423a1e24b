/*
 * Checks animation data in two passes. The first parses the clip files under the clip folder and
 * reports those that fail. The second walks the animators of the loaded content, checks their
 * states and resolves the curves of loaded clips against the animator's own object tree.
 */
#include <set>

#include "content_checker/data_formats.h"
#include "content_checker/references.h"
#include "host/render/animation_clip.h"
#include "host/render/animator.h"
#include "host/resources.h"

namespace checker {

namespace {

constexpr std::string_view kClipFolder = "animations";

}  // namespace

void References::CheckAnimations() {
    for (const host::TextResource& resource : host::Resources::LoadAllText(kClipFolder)) {
        std::string error;
        if (host::ParseClip(resource.text, &error)) continue;
        // The resource path may lack its extension, so the real file is looked up to name it in
        // the problem; failing that, the resource path stands in.
        auto found = host::Resources::FindFile(resource.path, {".json", ".txt"});
        problems_.Add(found ? content_.Relative(*found) : resource.path, error);
    }
    content_.ForEach<host::Animator>([&](const ObjectFile& file, const host::Animator& animator) {
        // Fresh for each animator, so two animators may share a state name.
        std::set<std::string, std::less<>> names;
        for (const host::AnimatorState& state : animator.states) {
            const std::string context = Describe(animator) + ", state " + Quoted(state.name);
            if (!names.insert(state.name).second)
                Report(file.file, context, "named twice; Play finds the first");
            if (!state.clip) Report(file.file, context, "no clip");
            // A clip that did not load was reported by the scene's loader.
            if (state.clip.loaded()) CheckClipTargets(*animator.gameObject(), state.clip, file.file, context);
        }
    });
}

void References::CheckClipTargets(const host::SceneObject& object, const host::AnimationClip& clip,
                                  std::string_view file, std::string_view context) {
    for (const host::ClipCurve& curve : clip.curves()) {
        // An empty path means the animator's own object; other paths are searched from it.
        const host::SceneObject* target = curve.path.empty() ? &object : object.Find(curve.path);
        const std::string curveName = "clip " + Quoted(clip.path()) + " animates " + Quoted(curve.property);
        if (!target) {
            Report(file, context, curveName + " of " + Quoted(curve.path) + ", which is not below it");
            continue;
        }
        // Dereferenced unchecked: this relies on a loaded clip holding no property name that
        // ParseClipProperty rejects.
        const host::ClipProperty property = *host::ParseClipProperty(curve.property);
        if (!host::CanAnimate(*target, property))
            Report(file, context,
                   curveName + " of " + target->Path() + ", which has no " +
                       std::string(host::ClipPropertyOwner(property)));
    }
}

}  // namespace checker
