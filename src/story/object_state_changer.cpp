/*
 * Makes scene visuals follow the state stored in GameData for one object id. The base class
 * switches scene objects on and off, while the character variant replaces a texture; both get the
 * state through StoredState and change nothing when it returns none.
 */
#include "story/object_state_changer.h"

#include "host/log.h"
#include "host/render/picture.h"
#include "story/game_data.h"

namespace {

const char* const kNoGameData = "No GameData loaded to read the state of ";
const char* const kSettingState = "Setting state: ";
const char* const kPictureFolder = "Images/CharacterStates/";

}  // namespace

void ObjectStateChanger::Start() { UpdateState(); }

void ObjectStateChanger::UpdateState() {
    std::optional<std::string> current = StoredState();
    if (!current) return;
    for (const ObjectState& entry : states)
        if (entry.enabledObject) entry.enabledObject->SetActive(false);
    // A second pass is needed because one object may be listed under several states. With the same
    // object under "open" and then "ajar", a single pass for "open" would show it and then hide it
    // again.
    for (const ObjectState& entry : states)
        if (entry.enabledObject && entry.state == *current) entry.enabledObject->SetActive(true);
}

std::optional<std::string> ObjectStateChanger::StoredState() const {
    GameData* data = GameData::Instance();
    if (!data) {
        host::Log::Warning(kNoGameData + objectID);
        return std::nullopt;
    }
    return data->GetObjectState(objectID);
}

void CharacterStateChanger::UpdateState() {
    if (std::optional<std::string> current = StoredState()) ShowPicture(*current);
}

void CharacterStateChanger::SetState(const std::string& newState) {
    host::Log::Info(kSettingState + newState);
    ShowPicture(newState);
}

void CharacterStateChanger::ShowPicture(const std::string& state) {
    // The default state has no picture of its own name: "default" loads defaultSpriteName, while
    // "angry" loads "Images/CharacterStates/angry".
    const std::string& name = state == kDefaultObjectState ? defaultSpriteName : state;
    host::Texture picture = host::LoadPicture(kPictureFolder + name);
    if (ren) ren->material.mainTexture = picture;
    if (ren2) ren2->material.mainTexture = picture;
}
