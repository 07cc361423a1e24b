/*
 * Loads the dialogue files into one flat list and finds entries in it by quest and id. LoadData
 * fetches the files of a folder and passes each to ReadFile, which parses it, checks its shape and
 * appends one shared Dialogue per usable object. GetDialogue only searches that list, so it finds
 * nothing until LoadData has run.
 */
#include "story/dialogue_data.h"

#include "host/json.h"
#include "host/log.h"

namespace {

const char* const kLoading = "Loading Dialogue Data";
const char* const kFolder = "Json";
const char* const kNotJson = "Dialogue file is not valid JSON: ";
const char* const kNoObjects = "Dialogue file has no \"objects\" array: ";
const char* const kNoLines = "Dialogue without a \"lines\" array skipped in: ";
const char* const kNotFound = "Dialogue not found: ";

// The member `name` of an object node, to take its texts from, or nullptr.
host::Json* MemberToTake(host::Json& node, const char* name) {
    // The pointer leads into the parsed tree, so it is valid only while that tree lives and lets
    // TakeText move strings out of it.
    if (!node.is_object()) return nullptr;
    auto member = node.find(name);
    return member != node.end() ? &*member : nullptr;
}

// A leaf's text, moved out when it is a string: the parsed file is dropped once read.
std::string TakeText(host::Json* node) {
    // A missing node gives "", so a dialogue without an id is still kept, under an empty id.
    if (!node) return "";
    return node->is_string() ? std::move(node->get_ref<std::string&>()) : host::ValueAsText(*node);
}

// The file's dialogues appended to `into`; a malformed file or element is logged and left out.
void ReadFile(const host::TextResource& file, std::vector<std::shared_ptr<Dialogue>>& into) {
    std::optional<host::Json> root = host::ParseJson(file.text);
    if (!root) {
        host::Log::Error(kNotJson + file.path);
        return;
    }
    host::Json* objects = MemberToTake(*root, "objects");
    if (!objects || !objects->is_array()) {
        host::Log::Error(kNoObjects + file.path);
        return;
    }
    // One quest name serves the whole file, so it is copied into each of its dialogues.
    const std::string quest = host::ValueAsText(host::Member(*root, "quest"));
    host::Log::Info(quest);
    for (size_t i = 0; i < objects->size(); ++i) {
        host::Json& object = (*objects)[i];
        host::Json* lines = MemberToTake(object, "lines");
        if (!lines || !lines->is_array()) {
            host::Log::Error(kNoLines + file.path + ", objects[" + std::to_string(i) + "]");
            // Only this object is skipped; the ones after it are still read.
            continue;
        }
        auto dialogue = std::make_shared<Dialogue>();
        dialogue->questName = quest;
        dialogue->id = TakeText(MemberToTake(object, "id"));
        dialogue->lines.reserve(lines->size());
        for (host::Json& line : *lines) dialogue->lines.push_back(TakeText(&line));
        into.push_back(std::move(dialogue));
    }
}

}  // namespace

void DialogueData::OnEnable() {
    LoadData();
    host::Log::Info(kLoading);
}

void DialogueData::LoadData() {
    host::Log::Info(kLoading);
    // Without this a second load would append each dialogue again. Callers that still hold a
    // shared pointer keep their old dialogue and its cursor.
    dialogues.clear();
    dialoguesFiles = host::Resources::LoadAllText(kFolder);
    for (const host::TextResource& file : dialoguesFiles) ReadFile(file, dialogues);
}

std::shared_ptr<Dialogue> DialogueData::GetDialogue(std::string_view quest, std::string_view id) const {
    // The first match in load order wins when a quest and id pair occurs twice. Callers get the
    // stored object itself, not a copy, so they share its cursor and find it where the last one
    // left it.
    for (const std::shared_ptr<Dialogue>& dialogue : dialogues)
        if (dialogue->id == id && dialogue->questName == quest) return dialogue;
    host::Log::Warning(kNotFound + std::string(quest) + "|" + std::string(id));
    return nullptr;
}
