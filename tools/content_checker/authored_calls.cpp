/*
 * Collects from the JSON of scenes and templates the operations their callback lists call and the
 * texts those calls hand on. Scan walks the whole tree, sending call nodes to ScanCall and
 * listener nodes to ScanListener; both classify a call through UseOf, and the results add up over
 * the files scanned. Component types must be registered before the first Scan, because the JSON
 * names are compared with those the registry gives.
 */
#include "content_checker/authored_calls.h"

#include <typeindex>

#include "host/json_reader.h"
#include "host/registry.h"
#include "minigames/minigame_loader.h"
#include "presentation/image_display_panel.h"
#include "presentation/text_display_panel.h"
#include "rooms/player_object.h"
#include "story/game_event_listener.h"
#include "story/object_state_changer.h"
#include "story/quest_event_manager.h"
#include "story/quest_trigger_sender.h"

namespace checker {

namespace {

struct OperationUse {
    std::type_index component;
    std::string_view operation;
    TextUse use;
};

const OperationUse kUses[] = {
    {typeid(TextDisplayPanel), "StartDialogue", TextUse::Dialogue},
    {typeid(TextDisplayPanel), "ShowText", TextUse::Markup},
    {typeid(ImageDisplayPanel), "ShowImage", TextUse::Image},
    {typeid(ImageDisplayPanel), "ShowImageFromDialogue", TextUse::Image},
    {typeid(MinigameLoader), "LoadMinigame", TextUse::Minigame},
    {typeid(QuestTriggerSender), "TriggerWithNewTrigger", TextUse::Trigger},
    {typeid(QuestEventManager), "RunQuestTrigger", TextUse::Trigger},
    {typeid(CharacterStateChanger), "SetState", TextUse::CharacterState},
    {typeid(PlayerObject), "MoveToMarker", TextUse::PlayerMarker},
};

// The name scenes write for the component type, as it registered itself.
std::string_view TypeName(std::type_index type) {
    // An unregistered type gives an empty name, which equals the default Scan uses for a node
    // without a "type".
    const host::ComponentType* registered = host::Registry::Instance().TypeOf(type);
    return registered ? std::string_view(registered->name()) : std::string_view();
}

}  // namespace

std::optional<TextUse> UseOf(std::string_view component, std::string_view operation) {
    // Operation and component must both match: "ShowText" on a component other than
    // TextDisplayPanel gives nothing.
    for (const OperationUse& entry : kUses)
        if (entry.operation == operation && TypeName(entry.component) == component) return entry.use;
    return std::nullopt;
}

void AuthoredCalls::Scan(const host::Json& node, const std::string& file) {
    if (node.is_object()) {
        if (host::Member(node, "call").is_string()) ScanCall(node, file);
        if (host::MemberOr(node, "type", "") == TypeName(typeid(GameEventListener)))
            ScanListener(host::Member(node, "fields"));
    }
    // The children of calls and listeners are walked too, so a fixed text inside a stringResponse
    // reaches ScanCall this way, while ScanListener takes only the calls without an argument.
    if (node.is_structured())
        for (const host::Json& child : node) Scan(child, file);
}

void AuthoredCalls::ScanCall(const host::Json& call, const std::string& file) {
    const std::string operation = host::MemberOr(call, "call", "");
    // Recorded before the argument is looked at, so a call without a text still counts here.
    operations.insert(operation);
    const host::Json& text = host::Member(call, "arg");
    if (!text.is_string()) return;
    if (auto use = UseOf(host::MemberOr(call, "component", ""), operation))
        fixed.push_back({*use, text.get<std::string>(), file});
}

// A listener hands the text its channel is raised with to the calls of its stringResponse that
// have no fixed argument.
void AuthoredCalls::ScanListener(const host::Json& fields) {
    host::JsonReader reader;
    host::Object* channel = nullptr;
    if (!reader.FindAsset(host::Member(fields, "gameEvent"), channel) || !channel) return;
    for (const host::Json& call : host::Member(fields, "stringResponse")) {
        // Any argument but null counts as fixed, even an empty string.
        if (!host::Member(call, "arg").is_null()) continue;
        if (auto use = UseOf(host::MemberOr(call, "component", ""), host::MemberOr(call, "call", "")))
            forwarded[channel->name()].push_back(*use);
    }
}

const std::vector<TextUse>& AuthoredCalls::ForwardedBy(std::string_view channel) const {
    // Lets a channel without entries be answered by reference too, leaving the map unchanged.
    static const std::vector<TextUse> kNone;
    auto found = forwarded.find(channel);
    return found == forwarded.end() ? kNone : found->second;
}

}  // namespace checker
