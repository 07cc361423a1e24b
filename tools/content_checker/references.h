#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "content_checker/authored_calls.h"
#include "content_checker/content.h"
#include "content_checker/problems.h"
#include "host/render/animation_clip.h"

namespace checker {

// Checks that everything the content names exists: dialogues under their quests, pictures,
// templates, quests, channels, state-driven objects, achievements, scenes and settings.
class References {
  public:
    References(const Content& content, Problems& problems) : content_(content), problems_(problems) {}

    // The quest manager, the quests and every action's data (quest_checks.cpp).
    void CheckQuests();
    // The components of the scenes and templates, and their authored calls (scene_checks.cpp).
    void CheckScenes();
    // The markup of every dialogue line, and dialogues defined twice.
    void CheckDialogues();
    void CheckSettings();
    // Every clip file, and what the animators' clips animate (animation_checks.cpp).
    void CheckAnimations();
    // The platform's settings, the localization file and the labels that use it, the reference
    // server's seed file and the ad views it answers (platform_checks.cpp).
    void CheckPlatform();

  private:
    // ---- Quests (quest_checks.cpp)
    void CheckQuestManager();
    void CheckItemIds();
    void CheckAction(const Quest& quest, const QuestItem& item, size_t index, const std::string& file);
    void CheckSendEvent(const std::string& data, const std::string& file, const std::string& context);
    void CheckObjectState(const std::string& data, const std::string& file, const std::string& context);

    // ---- Scenes (scene_checks.cpp)
    void CheckRooms();
    void CheckPresentation();
    void CheckStateChangers();

    // ---- Animations (animation_checks.cpp)
    void CheckClipTargets(const host::SceneObject& object, const host::AnimationClip& clip,
                          std::string_view file, std::string_view context);

    // ---- Platform (platform_checks.cpp)
    void CheckLocalization();
    void CheckSeed();
    // Every ad view's id, defaults and manager (ad_checks.cpp).
    void CheckAdViews(const std::set<std::string, std::less<>>& seededIds);

    // ---- What any of them names
    void CheckText(TextUse use, std::string_view text, std::string_view file, std::string_view context);
    void CheckMarkup(std::string_view line, std::string_view file, std::string_view context);
    void CheckPicture(const std::string& resourcePath, std::string_view file, std::string_view context);
    void CheckCharacterState(std::string_view state, std::string_view file, std::string_view context);
    // The loaded template, or nullptr (reported) when there is none.
    const ObjectFile* CheckTemplate(const std::string& resourcePath, std::string_view file,
                                    std::string_view context);
    void CheckMinigame(std::string_view name, std::string_view file, std::string_view context);
    void CheckPlayerMarker(std::string_view marker, std::string_view file, std::string_view context);
    void CheckDialogue(std::string_view quest, std::string_view id, std::string_view file,
                       std::string_view context);
    void Report(std::string_view file, std::string_view context, std::string_view what);

    const Content& content_;
    Problems& problems_;
    // What is wrong with each picture looked at ("" for nothing).
    std::map<std::string, std::string, std::less<>> pictures_;
};

// `Type at Path/To/Object`: where a component sits, for problem lines.
std::string Describe(const host::Component& component);

}  // namespace checker
