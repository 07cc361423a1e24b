/*
 * Runs a whole content check: it loads the folder, cross-checks what was loaded and turns the
 * outcome into printed lines and an exit code. CheckSession brackets the run, because the loaders
 * work through process-wide state: the type registry, the asset registry, the resource root and
 * several caches. Every check writes to one Problems object, and whether that is empty decides the
 * result.
 */
#include "content_checker/content_checker.h"

#include <filesystem>

#include "content_checker/content.h"
#include "content_checker/language_checks.h"
#include "content_checker/problems.h"
#include "content_checker/reachability.h"
#include "content_checker/references.h"
#include "host/asset_registry.h"
#include "host/device/audio_clip.h"
#include "host/registry.h"
#include "host/render/animation_clip.h"
#include "host/render/picture.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "minigames/register_game.h"
#include "platform/ads/register_ads.h"
#include "platform/ui/register_overlay.h"

namespace fs = std::filesystem;

namespace {

// The engine state a check uses, clean on the way in and on the way out.
class CheckSession {
  public:
    explicit CheckSession(const std::string& root) : previousRoot_(host::Resources::Root()) {
        RegisterGameTypes(host::Registry::Instance());
        RegisterOverlayTypes(host::Registry::Instance());
        RegisterAdsTypes(host::Registry::Instance());
        Forget();
        host::Resources::SetRoot(root);
    }
    ~CheckSession() {
        Forget();
        host::Resources::SetRoot(previousRoot_);
    }
    CheckSession(const CheckSession&) = delete;
    CheckSession& operator=(const CheckSession&) = delete;

  private:
    // Run on both sides of a check, so that assets or cached files from another root are not
    // mistaken for this folder's, nor this folder's for a later user's.
    static void Forget() {
        host::AssetRegistry::Instance().UnloadAll();
        host::SceneLoader::ClearTemplateCache();
        host::ClearPictureCache();
        host::AudioClip::ClearCache();
        host::AnimationClip::ClearCache();
    }

    std::string previousRoot_;
};

// The folder without a trailing separator, so that files are named relative to it.
std::string ContentRoot(const std::string& contentDir) {
    // A trailing separator leaves the normalized path without a filename, so "/work/content/" is
    // cut to "/work/content".
    fs::path root = fs::absolute(contentDir).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();
    return root.string();
}

void Check(const checker::Content& content, checker::Problems& problems) {
    checker::References references(content, problems);
    references.CheckQuests();
    references.CheckScenes();
    references.CheckDialogues();
    references.CheckSettings();
    references.CheckAnimations();
    references.CheckPlatform();
    checker::CheckReachability(content, problems);
    checker::CheckLanguages(content, problems);
}

}  // namespace

int CheckContent(const std::string& contentDir, std::ostream& out) {
    const std::string root = ContentRoot(contentDir);
    // Tested before the session starts, so a wrong path leaves the asset registry and caches as
    // they were.
    if (!fs::is_directory(root)) {
        out << contentDir << ": no content folder\n";
        return 1;
    }
    // Declared before the content so that it is destroyed after it: the content holds plain
    // pointers to quests, and the registry is emptied only once those are gone.
    CheckSession session(root);
    checker::Problems problems;
    std::unique_ptr<checker::Content> content = checker::LoadContent(root, problems);
    if (!content->refused) Check(*content, problems);
    if (!problems.empty()) {
        problems.Print(out);
        return 1;
    }
    out << "content ok: " << content->scenes.size() << " scenes, " << content->templates.size()
        << " templates, " << host::AssetRegistry::Instance().size() << " assets, "
        << content->dialogues.size() << " dialogues, " << content->pictureFiles << " pictures\n";
    return 0;
}
