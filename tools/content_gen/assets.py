"""The data assets: channels, the quest manager and its quests, the game data, the dictionaries,
the rooms and the doors between them. Identity numbers are fixed here, by kind and position, so
they stay the same from one build to the next (a quest's number names its save file)."""

from story import ACTION, DICTIONARY, QUESTS

STRING_CHANNELS = ["QuestTriggers", "ShowDialogue", "ShowImage", "ShowTextBox", "LaunchMinigame", "QuestStarted",
                   "QuestEnded", "ShowQuestText", "SetQuestObjective", "SetObjectiveDetails", "CatMove",
                   "RoomEntered", "PlayerMoveTo"]
BASIC_CHANNELS = ["UpdateObjectStates", "PreventInteraction", "AllowInteraction", "PreventLeaving", "AllowLeaving",
                  "TextBoxClosed", "MinigameFinished", "RoomMinigameCompleted", "CatFollow", "LightsUp",
                  "ShowQuestTutorial", "BronzeBadgeEarned", "SilverBadgeEarned", "GoldBadgeEarned",
                  "CertificateRequested", "LanguageChanged"]
# The story's milestones; the overlay listens to them, the story knows nothing of badges.
MILESTONES = ["BronzeBadgeEarned", "SilverBadgeEarned", "GoldBadgeEarned"]
# The channels the quests raise by name.
SPECIAL_USE = ["CatMove", "PlayerMoveTo", "CatFollow", "PreventLeaving", "AllowLeaving", "PreventInteraction", "AllowInteraction",
               "LightsUp", "ShowQuestTutorial", *MILESTONES]

ROOMS = ["Bedroom", "Kitchen", "LivingRoom"]
TRANSITIONS = {"ToBedroom": "Bedroom", "ToKitchen": "Kitchen", "ToLivingRoom": "LivingRoom",
               "ToEpilogue": "Epilogue"}


def _asset(kind, name, number, fields=None):
    return {"type": kind, "name": name, "instanceID": number, "fields": fields or {}}


def _ref(name):
    return {"asset": name}


def quest_file_name(quest_name):
    return quest_name.replace(" ", "")


def _quest(quest, number):
    items = []
    for item in quest.items:
        items.append({
            "questName": quest.name,
            "id": item.id,
            "repeatable": item.repeatable,
            "actions": [{"action": ACTION[kind], "data": data} for kind, data in item.actions],
            "objective": item.objective,
            "startTrigger": item.trigger,
            "requiredFlagsToStart": list(item.needs),
            "requiredFlagsToEnd": list(item.ends),
        })
    return _asset("Quest", quest_file_name(quest.name), number, {
        "questItems": items, "questName": quest.name, "questObjective": quest.objective,
        "hideDiscovery": quest.hidden})


def all_assets():
    """(relative path, asset) pairs under content/assets/."""
    files = []
    for index, name in enumerate(STRING_CHANNELS):
        files.append((f"channels/{name}", _asset("StringGameEvent", name, 1000 + index)))
    for index, name in enumerate(BASIC_CHANNELS):
        files.append((f"channels/{name}", _asset("BasicGameEvent", name, 1100 + index)))
    quest_assets = [_quest(quest, 2000 + index) for index, quest in enumerate(QUESTS)]
    files += [(f"quests/{quest['name']}", quest) for quest in quest_assets]
    files.append(("QuestManager", _asset("QuestManager", "QuestManager", 10, {
        "quests": [{"quest": _ref(quest["name"])} for quest in quest_assets],
        "questStartedEvent": _ref("QuestStarted"),
        "questEndedEvent": _ref("QuestEnded"),
        "showQuestTextEvent": _ref("ShowQuestText"),
        "showQuestDialogueEvent": _ref("ShowDialogue"),
        "showQuestImageEvent": _ref("ShowImage"),
        "launchMinigameEvent": _ref("LaunchMinigame"),
        "preventRoomInteractionEvent": _ref("PreventInteraction"),
        "allowRoomInteractionEvent": _ref("AllowInteraction"),
        "setQuestObjectiveEvent": _ref("SetQuestObjective"),
        "setObjectiveDetailsEvent": _ref("SetObjectiveDetails"),
        "updateObjectStatesEvent": _ref("UpdateObjectStates"),
        "specialUseEvents": [_ref(name) for name in SPECIAL_USE],
        "interactableStringsDict": _ref("InteractableStrings"),
    })))
    files.append(("GameData", _asset("GameData", "GameData", 11, {
        "questManager": _ref("QuestManager"), "dialogueData": _ref("DialogueData"),
        "objectStateDict": _ref("ObjectStates")})))
    files.append(("DialogueData", _asset("DialogueData", "DialogueData", 12)))
    files.append(("ObjectStates", _asset("ScriptableDictionary", "ObjectStates", 13)))
    files.append(("InteractableStrings", _asset("ScriptableDictionary", "InteractableStrings", 14, {
        "_dict": {"_keys": list(DICTIONARY), "_values": list(DICTIONARY.values())}})))
    for index, room in enumerate(ROOMS):
        files.append((f"rooms/{room}", _asset("RoomData", room, 3000 + index, {"roomName": room})))
    for index, (name, scene) in enumerate(TRANSITIONS.items()):
        files.append((f"rooms/{name}", _asset("RoomTransition", name, 3100 + index,
                                              {"roomName": scene, "roomScene": scene, "fromRoom": ""})))
    return files


def dialogue_files():
    """(file name, dialogue file) pairs under content/Json/."""
    from story import EPILOGUE
    files = [(quest_file_name(quest.name), {"quest": quest.name, "objects": [
        {"id": key, "lines": lines} for key, lines in quest.dialogues.items()]})
        for quest in QUESTS if quest.dialogues]
    files.append(("Epilogue", {"quest": "None", "objects": [{"id": "epilogue", "lines": EPILOGUE}]}))
    return files
