"""The story as quests: each item waits for a trigger and flags, then runs its actions.

Rules the tables keep, because of how the quest manager walks them:
- A quest started by an item is offered the same trigger in the same pass, so a new quest's items
  never share the trigger of the item that starts it.
- An item that waits for "dialogueCompleted" needs a flag set just before that dialogue started, so
  it follows exactly that dialogue.
- Only one dialogue at a time: a second StartDialogue would replace the first."""

from dataclasses import dataclass, field, replace

from lang import L
from puzzles import PUZZLES

ACTION = {name: number for number, name in enumerate([
    "showDialogue", "showImage", "sendTrigger", "setFlag", "launchMinigame", "sendEvent",
    "showQuestCompletion", "endQuest", "startNewQuest", "setObjectState", "addPlayerPrefKey",
    "earnAchievement"])}

INTRO = L("Intro", "Introducción")
MUSINGS = L("Musings", "Reflexiones")
SPROCKET = L("Sprocket", "Sprocket")
FIXES = L("Fixes", "Reparaciones")
CHARGER = L("Find the Charger", "Encuentra el cargador")
TEST = L("The Aptitude Test", "La prueba de aptitud")
LEAVE = L("Off to Veltrane", "Rumbo a Veltrane")


def _action(kind):
    return lambda data: (kind, data)


# The actions, one maker each, named as the story reads them.
say, picture, send, flag, minigame, event, announce, end, begin, pref, achieve = map(_action, [
    "showDialogue", "showImage", "sendTrigger", "setFlag", "launchMinigame", "sendEvent", "showQuestCompletion",
    "endQuest", "startNewQuest", "addPlayerPrefKey", "earnAchievement"])


def state(object_id, value):
    return ("setObjectState", f"{object_id}|{value}")


@dataclass
class Item:
    id: str
    trigger: str
    actions: list
    needs: list = field(default_factory=list)
    repeatable: bool = False
    objective: str = ""
    ends: list = field(default_factory=list)   # once all are set, the item stands down for good


@dataclass
class Quest:
    name: str
    objective: str
    hidden: bool
    items: list
    dialogues: dict


def done(item_id):
    return item_id + "Completed"


# ---- Intro: wake up, light, phone, clothes, cat.

# A broken thing tapped while Orrin is still getting ready shows its fault and waits: the fixes
# begin once he is ready.
def not_yet(puzzle):
    key = puzzle.object_id
    return Item(f"{key}NotYet", f"interactWith_{key}", [say(f"{key}NotYet")], repeatable=True)


def not_yet_dialogue(puzzle):
    return {f"{puzzle.object_id}NotYet": [puzzle.intro[0], L("Orrin: That can wait until I'm ready for the day.",
                                                             "Orrin: Eso puede esperar a que esté listo para el día.")]}


INTRO_QUEST = Quest(INTRO, L("Get ready for the Veltrane test", "Prepárate para la prueba de Veltrane"), True, [
    Item("wakeUp", "onReceive",
         [say("wakeUp"), begin(MUSINGS), event("PreventLeaving"), event("ShowQuestTutorial")],
         objective=L("Open the curtains, check the phone, get dressed and say good morning to Sprocket.",
                     "Abre las cortinas, revisa el teléfono, vístete y dale los buenos días a Sprocket.")),
    # The room holds still while the light comes up, so no other dialogue starts meanwhile.
    Item("curtains", "interactWith_curtains",
         [state("curtains", "open"), event("PreventInteraction"), event("LightsUp")]),
    Item("morningLight", "fadeCompleted",
         [event("AllowInteraction"), state("bedroomShade", "off"), say("morningLight")],
         needs=[done("curtains")]),
    Item("daylight", "dialogueCompleted", [send("introCheck")], needs=[done("morningLight")]),
    Item("phone", "interactWith_phone", [picture("positionLeft|phone_dead"), say("deadPhone")]),
    Item("phoneAgain", "interactWith_phone", [say("phoneAgain")], needs=[done("phone")], repeatable=True),
    Item("phoneSeen", "dialogueCompleted", [send("introCheck")], needs=[done("phone")]),
    Item("wardrobe", "interactWith_wardrobe", [state("wardrobe", "open"), say("getDressed")]),
    Item("dressed", "dialogueCompleted",
         [state("player", "dressed"), event("AllowLeaving"), flag("dressed"), send("introCheck")],
         needs=[done("wardrobe")]),
    Item("pajamasKitchen", "interactWith_bedroomKitchenDoor", [say("pajamas")], repeatable=True),
    Item("pajamasHall", "interactWith_bedroomHallDoor", [say("pajamas")], repeatable=True),
    Item("meetCat", "interactWith_cat", [say("meetSprocket")]),
    Item("catJoined", "dialogueCompleted", [event("CatFollow"), begin(SPROCKET), send("introCheck")],
         needs=[done("meetCat")]),
    Item("introEnd", "introCheck",
         [state("phone", "pocket"), announce(INTRO), end(INTRO), begin(CHARGER), begin(FIXES),
          event("BronzeBadgeEarned")],
         needs=["dressed", done("daylight"), done("phoneSeen"), done("catJoined")]),
    *[not_yet(puzzle) for puzzle in PUZZLES],
], {
    "wakeUp": [
        "setCharState|sleepy",
        # How to play comes first, before the story asks anything of the player.
        L("showTapHint|Tap things in the room to look at them.",
          "showTapHint|Toca las cosas de la habitación para mirarlas."),
        L("BZZZZT. Orrin jolts awake. Not the alarm: the neighbour's drill.",
          "¡BZZZZT! Orrin se despierta de un salto. No es la alarma: es el taladro del vecino."),
        L("Orrin: What time is it? Where's my phone?", "Orrin: ¿Qué hora es? ¿Dónde está mi teléfono?"),
        "showImage|positionRight|phone_dead",
        L("The phone lies on the nightstand. Its screen stays black.",
          "El teléfono está en la mesita de noche. Su pantalla sigue negra."),
        L("Orrin: Dead. Completely dead. Today of all days!", "Orrin: Sin batería. Totalmente muerto. ¡Justo hoy!"),
        "hideImage",
        "setCharState|shocked",
        L("Orrin: The Veltrane technician test opens at ten, and it runs on this phone. I need my charger.",
          "Orrin: La prueba para técnicos de Veltrane abre a las diez, y se hace en este teléfono. Necesito mi cargador."),
    ],
    "morningLight": [
        L("Sunlight floods the bedroom.", "La luz del sol inunda el dormitorio."),
        L("Orrin: Much better. Now I can actually see the mess.", "Orrin: Mucho mejor. Ahora sí veo el desorden."),
    ],
    "deadPhone": [
        L("Orrin: Still dead. And the charger isn't by the bed where it should be.",
          "Orrin: Sigue sin batería. Y el cargador no está junto a la cama, donde debería."),
        L("Orrin: I had it last night... didn't I?", "Orrin: Anoche lo tenía... ¿o no?"),
    ],
    "phoneAgain": [L("The phone is as dead as a doornail.", "El teléfono está más muerto que una piedra.")],
    "getDressed": [
        L("Orrin: Can't take a technician test in pyjamas. Well, I could. But I won't.",
          "Orrin: No puedo hacer una prueba de técnico en pijama. Bueno, podría. Pero no lo haré."),
        "setCharState|dressed",
        L("Orrin: Lucky shirt, work trousers. Veltrane-ready.",
          "Orrin: Camisa de la suerte, pantalón de trabajo. Listo para Veltrane."),
    ],
    "pajamas": [L("Orrin: Not in my pyjamas! Clothes first: the wardrobe.",
                  "Orrin: ¡En pijama no! Primero la ropa: el armario.")],
    "meetSprocket": [
        L("Sprocket, the orange cat, stands on the bed and blinks at Orrin, still half asleep.",
          "Sprocket, el gato naranja, está de pie sobre la cama y mira a Orrin parpadeando, todavía medio dormido."),
        L("Orrin: Morning, Sprocket. Have you seen my charger?",
          "Orrin: Buenos días, Sprocket. ¿Has visto mi cargador?"),
        L("Sprocket stretches, yawns and hops down to follow Orrin around.",
          "Sprocket se estira, bosteza y salta al suelo para seguir a Orrin a todas partes."),
    ],
    **{key: lines for puzzle in PUZZLES for key, lines in not_yet_dialogue(puzzle).items()},
})

# ---- Musings: the answers that hold all game long.

DICTIONARY = {
    "poster": L("A poster of a huge stamping press. Orrin got it free at the Veltrane open day.",
                "Un póster de una enorme prensa de estampado. A Orrin se lo regalaron en la jornada de puertas abiertas de Veltrane."),
    "calendar": L("Today is circled twice in red: VELTRANE TEST, 10:00.",
                  "El día de hoy está marcado dos veces en rojo: PRUEBA VELTRANE, 10:00."),
    "tv": L("The TV. No time for cartoons today.", "La tele. Hoy no hay tiempo para dibujos animados."),
    "photo": L("A photo of Orrin's grandmother in her machine shop, grinning behind a lathe.",
               "Una foto de la abuela de Orrin en su taller mecánico, sonriendo detrás de un torno."),
}
# Sprocket looks too, from a side of its own for each.
LOOK_SIDES = {"poster": "PlayerNorth", "calendar": "PlayerSouth", "tv": "PlayerEast", "photo": "PlayerWest"}

MUSINGS_QUEST = Quest(MUSINGS, "", True, [
    # After the test the way out answers instead.
    Item("catchAll", "interactWith_*", [say("nothingThere")], repeatable=True, ends=["testTaken"]),
    *[Item(f"look_{thing}", f"interactWith_{thing}", [event(f"CatMove|{side}")], repeatable=True)
      for thing, side in LOOK_SIDES.items()],
    Item("frontDoorShut", "interactWith_frontDoor", [say("notYet")], repeatable=True),
    Item("leaflet", "interactWith_leaflet", [picture("veltrane_leaflet")]),
    Item("leafletAgain", "interactWith_leaflet", [picture("veltrane_leaflet")], needs=[done("leaflet")],
         repeatable=True),
    Item("leafletRead", "imageClick", [say("leafletThoughts"), achieve("accessResource")],
         needs=[done("leaflet")]),
], {
    "nothingThere": [L("Orrin: Nothing I need there right now.", "Orrin: Ahí no hay nada que necesite ahora.")],
    "notYet": [L("Orrin: I can't leave yet. The test has to be taken here, on my phone.",
                 "Orrin: Todavía no puedo salir. La prueba tengo que hacerla aquí, en mi teléfono.")],
    "leafletThoughts": [
        L("Orrin: Veltrane builds parts for wind turbines and trains, and trains its own technicians.",
          "Orrin: Veltrane fabrica piezas para aerogeneradores y trenes, y forma a sus propios técnicos."),
        L("Orrin: Maintenance, robotics, quality control... I could do any of those.",
          "Orrin: Mantenimiento, robótica, control de calidad... Podría hacer cualquiera de esas cosas."),
    ],
})

# ---- Sprocket: the cat keeps Orrin company from room to room.

ROOMS = ["Bedroom", "Kitchen", "LivingRoom"]

SPROCKET_QUEST = Quest(SPROCKET, "", True, [
    *[Item(f"follow{room}", f"enter{room}", [event("CatFollow")], repeatable=True) for room in ROOMS],
    Item("petCat", "interactWith_cat", [say("purr"), event("CatFollow")], repeatable=True),
    Item("feedCat", "interactWith_catBowl",
         [say("feedSprocket"), state("catBowl", "full"), event("CatMove|CatBowl")]),
    Item("bowlAgain", "interactWith_catBowl", [say("bowlFull")], needs=[done("feedCat")], repeatable=True),
], {
    "purr": [L("Sprocket purrs and headbutts Orrin's hand.",
               "Sprocket ronronea y le da cabezazos a la mano de Orrin.")],
    "feedSprocket": [
        L("Orrin fills Sprocket's bowl. Crunch, crunch, crunch.",
          "Orrin llena el plato de Sprocket. Crunch, crunch, crunch."),
        L("Orrin: Breakfast for you too. Don't say I never do anything for you.",
          "Orrin: Desayuno para ti también. No digas que nunca hago nada por ti."),
    ],
    "bowlFull": [L("The bowl is still half full. Sprocket is saving it for later.",
                   "El plato sigue medio lleno. Sprocket lo guarda para después.")],
})


# ---- Fixes: the puzzles, four items each.

# Only three fixes a room are needed, so many come once Orrin knows where the charger is. From then
# on a fix tells its late lines, where the puzzle has any.
HUNT_OVER = done("sneakOff")


def fix_dialogues(puzzle):
    """Every dialogue of a fix; the lines told once the hunt is over under the same id + "Late"."""
    key = puzzle.object_id
    ids = {"intro": f"{key}Intro", "solved": f"{key}Fixed", "after": f"{key}Check"}
    dialogues = {ids["intro"]: puzzle.intro, ids["solved"]: puzzle.solved, ids["after"]: [puzzle.after]}
    for part, lines in puzzle.late.items():
        dialogues[ids[part] + "Late"] = [lines] if isinstance(lines, str) else lines
    return dialogues


def told_by_the_hunt(item, dialogue, dialogues):
    """The item as it plays while the hunt is on and, when the dialogue has late lines, once it is
    over. The late one also sets the first one's completion flag, so what follows the step waits
    for either; each stands down once the other can no longer play."""
    if dialogue + "Late" not in dialogues:
        return [item]
    actions = [say(dialogue + "Late") if action == say(dialogue) else action for action in item.actions]
    late = replace(item, id=item.id + "Late", actions=actions, needs=item.needs + [HUNT_OVER])
    if not item.repeatable:
        late = replace(late, actions=[flag(done(item.id)), *actions], ends=[done(item.id)])
    return [replace(item, ends=[HUNT_OVER]), late]


def fix_items(puzzle):
    key = puzzle.object_id
    dialogues = fix_dialogues(puzzle)
    look = Item(f"{key}Look", f"interactWith_{key}", [say(f"{key}Intro")])
    fixed = Item(f"{key}Fixed", f"{puzzle.name}Completed",
                 [state(key, "fixed"), event(f"PlayerMoveTo|{puzzle.step_back}"), say(f"{key}Fixed"),
                  event(f"CatMove|{puzzle.cat}")])
    check = Item(f"{key}Check", f"interactWith_{key}", [say(f"{key}Check")], needs=[done(f"{key}Fixed")],
                 repeatable=True)
    return [*told_by_the_hunt(look, f"{key}Intro", dialogues),
            Item(f"{key}Open", "dialogueCompleted", [minigame(puzzle.template)], needs=[done(f"{key}Look")]),
            *told_by_the_hunt(fixed, f"{key}Fixed", dialogues),
            *told_by_the_hunt(check, f"{key}Check", dialogues)]


FIXES_QUEST = Quest(FIXES, "", True,
                    [item for puzzle in PUZZLES for item in fix_items(puzzle)],
                    {key: lines for puzzle in PUZZLES for key, lines in fix_dialogues(puzzle).items()})

# ---- Find the Charger: fix three things in every room, then follow the cat.

ENOUGH = "EnoughMinigamesCompletedToFindCharger"

CHARGER_QUEST = Quest(CHARGER, L("Find your phone charger", "Encuentra el cargador de tu teléfono"), False, [
    Item("hunt", "onReceive", [say("whereIsIt")],
         objective=L("Fix things around the apartment: three in every room might jog your memory.",
                     "Repara cosas del apartamento: tres en cada habitación podrían refrescarte la memoria.")),
    Item("kitchenHint", "enterKitchen", [say("kitchenArrive")]),
    Item("livingHint", "enterLivingRoom", [say("livingArrive")]),
    Item("sneakOff", "dialogueCompleted",
         [say("sprocketSneaks"), end(SPROCKET), state("cat", "away"), event("CatMove|catHidePos")],
         needs=[ENOUGH], objective=L("Find Sprocket's favourite napping spot.",
                                     "Encuentra el rincón favorito de Sprocket para la siesta.")),
    Item("catHiding", "enterLivingRoom", [event("CatMove|catHidePos")], needs=[done("sneakOff")],
         repeatable=True),
    Item("findSprocket", "interactWith_cat",
         [say("foundCharger"), state("cat", "home"), state("sofa", "found"), flag("hasCharger")],
         needs=[done("sneakOff")]),
    Item("chargePhone", "dialogueCompleted", [say("plugIn"), event("CatFollow"), begin(SPROCKET)],
         needs=[done("findSprocket")]),
    Item("beginTest", "dialogueCompleted", [announce(CHARGER), end(CHARGER), begin(TEST), event("SilverBadgeEarned")],
         needs=[done("chargePhone")]),
], {
    "whereIsIt": [
        L("Orrin: Think. Where did I have it last?", "Orrin: Piensa. ¿Dónde lo tuve por última vez?"),
        L("Orrin: Everything in this apartment is falling apart. Maybe fixing things will jog my memory.",
          "Orrin: En este apartamento todo se está cayendo a pedazos. A lo mejor reparar cosas me refresca la memoria."),
        L("Orrin: And every fix is good practice for the test.",
          "Orrin: Y cada reparación es buena práctica para la prueba."),
    ],
    "kitchenArrive": [
        L("The kitchen smells of yesterday's coffee.", "La cocina huele al café de ayer."),
        L("Orrin: Maybe I left the charger on top of the fridge?",
          "Orrin: ¿Y si dejé el cargador encima del refrigerador?"),
    ],
    "livingArrive": [L("The living room: Sprocket's favourite. Sunny, soft and full of hiding places.",
                       "La sala: la favorita de Sprocket. Soleada, mullida y llena de escondites.")],
    "sprocketSneaks": [
        L("Sprocket's ears prick up. He trots off without a backward glance.",
          "Sprocket para las orejas. Se aleja trotando sin mirar atrás."),
        L("Orrin: Where are you going? ...Wait.", "Orrin: ¿Adónde vas? ...Un momento."),
        "setCharState|thinking",
        L("Orrin: Every night this week Sprocket has dragged something off to nap on. Something long, white and bendy...",
          "Orrin: Todas las noches de esta semana Sprocket se ha llevado algo para dormir encima. Algo largo, blanco y flexible..."),
        L("Orrin: His napping spot. Behind the living room sofa!",
          "Orrin: Su rincón de siesta. ¡Detrás del sofá de la sala!"),
    ],
    "foundCharger": [
        L("Behind the sofa, Sprocket peers up from a tangle of white cable.",
          "Detrás del sofá, Sprocket asoma la cabeza de entre un enredo de cable blanco."),
        "showImage|charger",
        "setCharState|happy",
        L("Orrin: MY CHARGER! You furry little thief!", "Orrin: ¡MI CARGADOR! ¡Pequeño ladrón peludo!"),
        L("Sprocket blinks, unbothered. The coiled cable made a fine nest, and that is all he wanted.",
          "Sprocket parpadea, tan tranquilo. El cable enrollado era un buen nido, y eso es todo lo que quería."),
    ],
    "plugIn": [
        L("Orrin plugs the charger into the socket by the sofa.",
          "Orrin conecta el cargador al enchufe junto al sofá."),
        "showImage|positionRight|phone_charging",
        L("Five per cent. Ten. The phone buzzes awake.", "Cinco por ciento. Diez. El teléfono vibra y despierta."),
        "setCharState|proud",
        L("Orrin: The Veltrane app is open. Ten questions, seventy per cent to pass. Let's do this.",
          "Orrin: La aplicación de Veltrane está abierta. Diez preguntas, setenta por ciento para aprobar. ¡Manos a la obra!"),
    ],
})

# ---- The Aptitude Test: the quiz, and what its result means.

TEST_QUEST = Quest(TEST, L("Pass the Veltrane aptitude test", "Aprueba la prueba de aptitud de Veltrane"), True, [
    Item("takeTest", "questPopupDismissed", [minigame("StoryQuiz")], needs=[done("beginTest")]),
    Item("testPassed", "StoryQuizCompleted", [say("passed"), flag("testTaken"), event("GoldBadgeEarned")],
         needs=["quizPassed"]),
    Item("testFailed", "StoryQuizCompleted", [say("failed"), flag("testTaken")], needs=["quizFailed"]),
    Item("afterTest", "dialogueCompleted",
         [end(TEST), begin(LEAVE), state("frontDoor", "open"), event("CatMove|catEpiloguePos"),
          pref("CanSeeCheevos")],
         needs=["testTaken"]),
], {
    "passed": [
        "showImage|positionLeft|result_pass",
        L("The phone chimes: TEST PASSED.", "El teléfono suena: PRUEBA APROBADA."),
        "setCharState|happy",
        L("Orrin: YES! They want me at the plant at eleven for a tour of the line!",
          "Orrin: ¡SÍ! ¡Me esperan en la planta a las once para recorrer la línea!"),
        L("Orrin: Jacket, phone, charger. Out the front door!",
          "Orrin: Chaqueta, teléfono, cargador. ¡A la puerta principal!"),
    ],
    "failed": [
        "showImage|positionLeft|result_fail",
        L("The phone chimes: below seventy per cent.", "El teléfono suena: menos del setenta por ciento."),
        "setCharState|worried",
        L("Orrin: Oh no.", "Orrin: Ay, no."),
        L("A message follows: 'Thank you, Orrin. Come to the plant at eleven anyway: you can retake the test there with a mentor.'",
          "Llega un mensaje: «Gracias, Orrin. Ven a la planta a las once de todos modos: allí puedes repetir la prueba con un mentor»."),
        "setCharState|dressed",
        L("Orrin: A second chance. I'm going. Out the front door!",
          "Orrin: Una segunda oportunidad. Voy. ¡A la puerta principal!"),
    ],
})

LEAVE_QUEST = Quest(LEAVE, L("Head to Veltrane", "Ve a Veltrane"), False, [
    Item("readyToGo", "onReceive", [], objective=L("Leave through the front door. The Veltrane gate, at eleven.",
                                                   "Sal por la puerta principal. La entrada de Veltrane, a las once.")),
    Item("wayOut", "interactWith_*", [say("wayOut")], repeatable=True),
], {
    "wayOut": [L("Orrin: All fine there. Now out the front door: Veltrane at eleven!",
                 "Orrin: Ahí está todo bien. Ahora, a la puerta principal: ¡Veltrane a las once!")],
})

# In the quest manager's order: the opening quest first.
QUESTS = [INTRO_QUEST, MUSINGS_QUEST, SPROCKET_QUEST, FIXES_QUEST, CHARGER_QUEST, TEST_QUEST, LEAVE_QUEST]

EPILOGUE = [
    L("Eleven o'clock. The Veltrane gate hums with forklifts and smells of machine oil.",
      "Las once en punto. La entrada de Veltrane zumba con montacargas y huele a aceite de máquina."),
    L("A technician in a blue jacket waves Orrin through: 'You must be Orrin. Come and see the line.'",
      "Una técnica con chaqueta azul le hace señas a Orrin para que pase: «Tú debes de ser Orrin. Ven a ver la línea»."),
    L("Orrin spends the afternoon among robot arms and conveyor belts, with people who fix things for a living.",
      "Orrin pasa la tarde entre brazos robóticos y cintas transportadoras, con gente que se gana la vida reparando cosas."),
    L("Back home, Sprocket watches the street from the window, curled up in a patch of sun.",
      "En casa, Sprocket mira la calle desde la ventana, hecho un ovillo en un rayo de sol."),
    # Both buttons come with the last line, so nothing points past it.
    "showButton|survey",
    "showButton|menu",
    L("Thanks for playing Orrin's Apartment! Tell us what you thought, and find out more about careers in manufacturing.",
      "¡Gracias por jugar a El apartamento de Orrin! Cuéntanos qué te pareció y descubre más sobre las carreras en la industria manufacturera."),
]


def used_action_types():
    return {action for quest in QUESTS for item in quest.items for action, _ in item.actions}


assert used_action_types() == set(ACTION), set(ACTION) - used_action_types()
