"""The quizzes: the story's aptitude test (ten picture questions) and the longer practice quiz of
the main menu. A question is a picture with its text and four answers A to D drawn in; the four
toggles below it are the answers, each toggle's index equal to its position."""

from dataclasses import dataclass, field

import ui
from jsonkit import asset, button, call, comp, fade, image, label, obj, rect, rgb, stretched
from lang import L, as_set

LETTERS = "ABCD"


def measure(amount, unit):
    """An answer such as "3.5 cm": Spanish writes its decimals with a comma."""
    return L(f"{amount} {unit}", f"{amount.replace('.', ',')} {unit}")


@dataclass
class Question:
    text: str
    answers: list        # four texts, A to D
    correct: int         # 0 to 3
    diagram: str         # the drawing beside the answers (see art_quiz.py)
    feedback: list = field(default_factory=list)


STORY = [
    Question(L("Gear A turns clockwise. Which way does gear C turn?",
               "El engranaje A gira en sentido horario. ¿Hacia dónde gira el engranaje C?"),
             [L("Clockwise", "En sentido horario"), L("Anticlockwise", "En sentido antihorario"), L("It does not turn", "No gira"), L("Back and forth", "Adelante y atrás")], 0, "gears3",
             [L("Meshed gears turn in opposite directions.",
                "Los engranajes que encajan entre sí giran en sentidos opuestos."),
              L("A turns B the other way, and B turns C the other way again: C turns like A.",
                "A hace girar a B al revés, y B hace girar a C al revés otra vez: C gira como A.")]),
    Question(L("Where should you push to lift the rock with the least effort?",
               "¿Dónde debes empujar para levantar la roca con el menor esfuerzo?"),
             [L("Point A", "Punto A"), L("Point B", "Punto B"), L("Point C", "Punto C"), L("Point D", "Punto D")], 3, "lever",
             [L("The farther from the pivot you push, the less force you need.",
                "Cuanto más lejos del punto de apoyo empujas, menos fuerza necesitas.")]),
    Question(L("Which setup lifts the same weight with the least pulling force?",
               "¿Qué montaje levanta el mismo peso con la menor fuerza de tiro?"),
             [L("Setup A", "Montaje A"), L("Setup B", "Montaje B"), L("Setup C", "Montaje C"), L("Setup D", "Montaje D")], 2, "pulleys",
             [L("The more rope lengths hold up the load, the less force each pull needs.",
                "Cuantos más tramos de cuerda sostienen la carga, menos fuerza necesita cada tirón."),
              L("Setup C shares the load over four lengths of rope.",
                "El montaje C reparte la carga entre cuatro tramos de cuerda.")]),
    Question(L("Before you repair a toaster, what do you do first?",
               "Antes de reparar una tostadora, ¿qué haces primero?"),
             [L("Shake the crumbs out", "Sacudir las migas"), L("Unplug it", "Desenchufarla"), L("Oil the lever", "Aceitar la palanca"), L("Switch it on to test it",
                                                                      "Encenderla para probarla")], 1, "toaster",
             [L("Always cut the power before you open or repair anything electrical.",
                "Corta siempre la corriente antes de abrir o reparar cualquier aparato eléctrico.")]),
    Question(L("Which way do you turn a standard bolt to loosen it?",
               "¿Hacia dónde giras un perno normal para aflojarlo?"),
             [L("Clockwise", "En sentido horario"), L("Anticlockwise", "En sentido antihorario"), L("Push it in", "Empujarlo hacia dentro"), L("Pull it straight out", "Tirar de él hacia fuera")], 1, "bolt",
             [L("Righty-tighty, lefty-loosey: anticlockwise loosens a standard thread.",
                "A la derecha aprieta, a la izquierda afloja: el sentido antihorario afloja una rosca normal.")]),
    Question(L("Which bulb lights up?", "¿Qué bombilla se enciende?"),
             [L("Bulb A", "Bombilla A"), L("Bulb B", "Bombilla B"), L("Bulb C", "Bombilla C"), L("Bulb D", "Bombilla D")], 2, "circuits",
             [L("Current only flows round a closed loop: battery, wires, bulb and back.",
                "La corriente solo circula por un circuito cerrado: pila, cables, bombilla y de vuelta."),
              L("A has an open switch, B a gap in the wire, D no battery.",
                "A tiene el interruptor abierto, B un corte en el cable, D no tiene pila.")]),
    Question(L("How long is the bolt?", "¿Cuánto mide el perno?"),
             [measure(amount, "cm") for amount in ("3.5", "4", "4.5", "5")], 2, "ruler",
             [L("A bolt is measured from under its head to the tip: four whole centimetres and a half.",
                "Un perno se mide desde debajo de la cabeza hasta la punta: cuatro centímetros y medio.")]),
    Question(L("Two tanks are joined by a pipe at the bottom. Water is poured into the left one. What happens?",
               "Dos tanques están unidos por un tubo en el fondo. Se vierte agua en el de la izquierda. ¿Qué pasa?"),
             [L("It stays in the left tank", "Se queda en el tanque izquierdo"), L("Both fill to the same level", "Los dos se llenan hasta el mismo nivel"), L("The right tank fills higher",
                                                                            "El tanque derecho se llena más"),
              L("The water drains away", "El agua se escapa")], 1, "tanks",
             [L("Joined tanks share the water until its surface is at the same height in both.",
                "Los tanques unidos comparten el agua hasta que su superficie queda a la misma altura en ambos.")]),
    Question(L("Which tool is a spirit level?", "¿Qué herramienta es un nivel de burbuja?"),
             [L("Tool A", "Herramienta A"), L("Tool B", "Herramienta B"), L("Tool C", "Herramienta C"), L("Tool D", "Herramienta D")], 3, "toolsLevel",
             [L("A spirit level has a bubble in a tube of liquid: centred bubble, level surface.",
                "Un nivel de burbuja tiene una burbuja en un tubo con líquido: burbuja centrada, superficie nivelada.")]),
    Question(L("A small wheel drives a big wheel with a belt. How does the big wheel turn?",
               "Una rueda pequeña mueve una rueda grande con una correa. ¿Cómo gira la rueda grande?"),
             [L("Slower", "Más despacio"), L("Faster", "Más rápido"), L("At the same speed", "A la misma velocidad"), L("Backwards", "Hacia atrás")], 0, "belt",
             [L("The belt moves both rims at the same speed, so the bigger wheel needs longer for each turn.",
                "La correa mueve los dos bordes a la misma velocidad, así que la rueda más grande tarda más en dar cada vuelta.")]),
]

PRACTICE = [
    Question(L("Gear A turns anticlockwise. Which way does gear B turn?",
               "El engranaje A gira en sentido antihorario. ¿Hacia dónde gira el engranaje B?"),
             [L("Clockwise", "En sentido horario"), L("Anticlockwise", "En sentido antihorario"), L("It does not turn", "No gira"), L("Back and forth", "Adelante y atrás")], 0, "gears2"),
    Question(L("The 20-tooth gear turns once. How many times does the 10-tooth gear turn?",
               "El engranaje de 20 dientes da una vuelta. ¿Cuántas vueltas da el de 10 dientes?"),
             [L("Half a turn", "Media vuelta"), L("One turn", "Una vuelta"), L("Two turns", "Dos vueltas"), L("Ten turns", "Diez vueltas")], 2, "gearsSizes"),
    Question(L("Which ramp needs the least force to push the box up?",
               "¿Qué rampa necesita menos fuerza para subir la caja empujándola?"),
             [L("Ramp A", "Rampa A"), L("Ramp B", "Rampa B"), L("Ramp C", "Rampa C"), L("Ramp D", "Rampa D")], 3, "ramps"),
    Question(L("Where should the load sit in a wheelbarrow to lift it most easily?",
               "¿Dónde debe ir la carga en una carretilla para levantarla con más facilidad?"),
             [L("Near the wheel", "Cerca de la rueda"), L("Near the handles", "Cerca de los mangos"), L("In the middle", "En el medio"), L("It makes no difference", "Da lo mismo")], 0,
             "wheelbarrow"),
    Question(L("Which item protects your eyes when you drill?", "¿Qué protege tus ojos cuando taladras?"),
             [L("Ear defenders", "Protectores auditivos"), L("Gloves", "Guantes"), L("Safety glasses", "Gafas de seguridad"), L("Steel-toecap boots", "Botas con puntera de acero")], 2, "ppe"),
    Question(L("Which screwdriver fits a cross-head screw?", "¿Qué destornillador encaja en un tornillo de estrella?"),
             [L("Driver A", "Destornillador A"), L("Driver B", "Destornillador B"), L("Driver C", "Destornillador C"), L("Driver D", "Destornillador D")], 1, "drivers"),
    Question(L("The bulbs are in one loop. Bulb A breaks. What happens to bulb B?",
               "Las bombillas están en un solo circuito. La bombilla A se rompe. ¿Qué le pasa a la bombilla B?"),
             [L("It goes out", "Se apaga"), L("It gets brighter", "Brilla más"), L("It stays the same", "Sigue igual"), L("It flickers", "Parpadea")], 0, "series"),
    Question(L("A metal lid is stuck on a glass jar. What helps?",
               "Una tapa de metal está atascada en un frasco de vidrio. ¿Qué ayuda?"),
             [L("Cold water on the lid", "Agua fría en la tapa"), L("Warm water on the lid", "Agua caliente en la tapa"), L("Freezing the jar", "Congelar el frasco"), L("Shaking the jar",
                                                                                      "Agitar el frasco")], 1,
             "jar"),
    Question(L("Which shoe sinks deepest into soft snow?", "¿Qué zapato se hunde más en la nieve blanda?"),
             [L("Shoe A", "Zapato A"), L("Shoe B", "Zapato B"), L("Shoe C", "Zapato C"), L("Shoe D", "Zapato D")], 3, "shoes"),
    Question(L("What does the pressure gauge read?", "¿Qué marca el manómetro?"),
             ["20", "30", "40", "50"], 2, "gauge"),
    Question(L("The rope over the fixed pulley is pulled down. Which way does the load move?",
               "Se tira hacia abajo de la cuerda que pasa por la polea fija. ¿Hacia dónde se mueve la carga?"),
             [L("Up", "Hacia arriba"), L("Down", "Hacia abajo"), L("Sideways", "De lado"), L("It does not move", "No se mueve")], 0, "pulleyDirection"),
    Question(L("Where must the 2 kg weight hang to balance the 4 kg weight?",
               "¿Dónde debe colgar la pesa de 2 kg para equilibrar la de 4 kg?"),
             [L("Point A", "Punto A"), L("Point B", "Punto B"), L("Point C", "Punto C"), L("Point D", "Punto D")], 3, "balance"),
    Question(L("A spring stretches 2 cm with 1 kg on it. How far does it stretch with 3 kg?",
               "Un resorte se estira 2 cm con 1 kg. ¿Cuánto se estira con 3 kg?"),
             [measure(amount, "cm") for amount in ("2", "3", "5", "6")], 3, "spring"),
    Question(L("An electrical fire starts in a socket. What must you never throw on it?",
               "Empieza un incendio eléctrico en un enchufe. ¿Qué no debes echarle nunca?"),
             [L("A fire blanket", "Una manta ignífuga"), L("Water", "Agua"), L("Dry powder", "Polvo químico seco"), L("Carbon dioxide", "Dióxido de carbono")], 1, "fire"),
    Question(L("How many millimetres are there in 3 centimetres?", "¿Cuántos milímetros hay en 3 centímetros?"),
             ["0.3", "3", "30", "300"], 2, "millimetres"),
]


@dataclass
class QuizSpec:
    template: str
    minigame_id: str
    header: str
    questions: list
    prefix: str              # picture names: Images/Quiz/<prefix>_NN
    story: bool


SPECS = [
    QuizSpec("StoryQuiz", "StoryQuiz", L("VELTRANE TECHNICIAN APTITUDE TEST",
                                         "PRUEBA DE APTITUD PARA TÉCNICOS DE VELTRANE"), STORY, "story", True),
    QuizSpec("PracticeQuizMinigameMainMenu", "PracticeQuiz", L("EXTENDED PRACTICE QUIZ",
                                                               "CUESTIONARIO DE PRÁCTICA AMPLIADO"), PRACTICE, "practice", False),
]

ROOT = "Quiz"


def picture_name(spec, number):
    return f"Quiz/{spec.prefix}_{number + 1:02d}"


def _answer(position):
    path = f"{ROOT}/Answer{position}"
    return ui.on_phone(obj(f"Answer{position}", [
        rect(-300 + 200 * position, -240, 170, 70), image(ui.UI + "answer"),
        comp("Toggle", {"group": {"object": ROOT, "component": "ToggleGroup"}, "onValueChanged": [
            {"object": path + "/Selected", "call": "SetActive"}, call(ROOT, "QuizMinigame", "AnswerSelected")]}),
        comp("QuizAnswerToggle", {"index": position, "label": {"object": path + "/Label", "component": "Text"},
                                  "correctLabel": {"object": path + "/Correct"},
                                  "checkmark": {"object": path + "/Check"},
                                  "xcross": {"object": path + "/Cross"}}),
    ], [
        obj("Selected", [rect(0, 0, 170, 70), image(ui.UI + "answer_selected", raycast=False)], active=False),
        obj("Correct", [rect(0, 0, 182, 82), image(ui.UI + "answer_correct", raycast=False)], active=False),
        label("Label", LETTERS[position], 0, 0, 150, 60, 34, ui.INK),
        obj("Check", [rect(62, 24, 40, 40), image(ui.UI + "check", raycast=False)], active=False),
        obj("Cross", [rect(62, 24, 40, 40), image(ui.UI + "cross", raycast=False)], active=False),
    ]), -300 + 200 * position, -236, 184, 80, inner=("Selected", "Correct", "Label"))


def _about(spec, count):
    if spec.story:
        return L(f"{count} questions. Pick an answer with A, B, C or D, then press NEXT. Seventy per cent passes.",
                 f"{count} preguntas. Elige una respuesta con A, B, C o D y pulsa SIGUIENTE. "
                 "Con un setenta por ciento apruebas.")
    return L(f"{count} questions. Pick an answer with A, B, C or D, then press NEXT. Get them all right to ace it!",
             f"{count} preguntas. Elige una respuesta con A, B, C o D y pulsa SIGUIENTE. "
             "¡Acierta todas para una puntuación perfecta!")


def _quiz_call(operation):
    return call(ROOT, "QuizMinigame", operation)


def quiz_template(spec):
    questions = [{"questionImage": "Images/" + picture_name(spec, number), "questionText": q.text,
                  "answerTexts": q.answers, "correctAnswerIndex": q.correct, "feedbackLines": q.feedback,
                  "numberOfAnswers": 4} for number, q in enumerate(spec.questions)]
    closing = call(ROOT, "GameEventRaiser", "RaiseEvent") if spec.story else _quiz_call("DestroyMe")
    components = [
        ui.canvas(ui.ORDER_QUIZ), comp("CanvasGroup", {"alpha": 0}), fade(0, 1, 0.3, enabled=True),
        comp("MinigameData", {"minigameID": spec.minigame_id}),
        # The toggles are reset between questions, so the last one on must be able to go off.
        comp("ToggleGroup", {"allowSwitchOff": True}),
        comp("QuizMinigame", {
            "questions": questions,
            "answerToggles": [{"object": f"{ROOT}/Answer{i}", "component": "QuizAnswerToggle"} for i in range(4)],
            "questionImage": {"object": ROOT + "/Picture", "component": "Image"},
            "quizCoverObject": {"object": ROOT + "/Cover"},
            "howToLabel": {"object": ROOT + "/Cover/About", "component": "Text"},
            "quizOverObject": {"object": ROOT + "/Over"},
            "finalGradePageObject": {"object": ROOT + "/Final"},
            "reviewBanner": {"object": ROOT + "/Review"},
            "resultLabel": {"object": ROOT + "/Final/Result", "component": "Text"},
            "submitChickenboxTween": {"object": ROOT + "/Box", "component": "TweenAlpha"},
            "submitButton": {"object": ROOT + "/Submit"},
            "questionTitleLabel": {"object": ROOT + "/Title", "component": "Text"},
            "questionCountLabel": {"object": ROOT + "/Count", "component": "Text"},
            "scoreLabel": {"object": ROOT + "/Final/Score", "component": "Text"},
            "backButton": {"object": ROOT + "/Back", "component": "Button"},
            "textBox": {"object": ROOT + "/Feedback", "component": "SimpleTextBox"},
            "achievementEarning": spec.story,
            "mainMenuVersion": not spec.story,
            "completionistAchivementEarning": spec.story,
        }),
    ]
    if spec.story:
        # The loader removes the story quiz: closing it tells the story the test is over.
        components += [comp("GameEventRaiser", {"gameEvent": asset("MinigameFinished")}),
                       comp("DestroyMe", {"eventsPreDestruction": [_quiz_call("DestroyMe")],
                                          "destructionDelay": 0.4})]
    count = len(spec.questions)
    return obj(ROOT, components, [
        obj("Backdrop", [stretched(), image(color=[0.11, 0.16, 0.21, 0.94])]),
        label("Header", spec.header, 0, 325, 900, 40, 24, ui.WHITE),
        label("Title", "", -300, 282, 400, 40, 26, ui.WHITE, 3),
        label("Count", "", 300, 282, 400, 40, 26, ui.WHITE, 5),
        obj("Review", [rect(0, 282, 190, 40), image(ui.UI + "button", raycast=False)],
            [label("Label", L("REVIEW", "REPASO"), 0, 0, 170, 34, 22, ui.INK)], active=False),
        obj("Picture", [rect(0, 30, 800, 450), image(raycast=False)]),
        *[_answer(position) for position in range(4)],
        ui.on_phone(ui.ui_button("Back", L("< BACK", "< ATRÁS"), -530, -240, 160, 64, [_quiz_call("ClickedBackButton")]),
                    -525, -236, 180, 84),
        ui.on_phone(ui.ui_button("Next", L("NEXT >", "SIGUIENTE >"), 530, -240, 160, 64, [_quiz_call("ClickedNextButton")]),
                    525, -236, 180, 84),
        ui.on_phone(ui.ui_button("Submit", L("SUBMIT", "ENVIAR"), 0, -322, 220, 56, [_quiz_call("ClickedSubmitButton")],
                                 active=False), 0, -318, 240, 76),
        obj("Over", [rect(0, 30, 800, 450), image(ui.UI + "panel")],
            [label("Title", L("ALL ANSWERED", "TODO RESPONDIDO"), 0, 193, 700, 44, 28, ui.BAND_INK),
             label("Label", L(f"All {count} questions answered. Check your answers with BACK, or press SUBMIT "
                              "when you are ready.",
                              f"Respondiste las {count} preguntas. Revisa tus respuestas con ATRÁS, o pulsa ENVIAR "
                              "cuando quieras."), 0, 0, 680, 300, 30, ui.INK)], active=False),
        # Below the toggles: clear of the answers, both drawn in the picture and tapped.
        obj("Feedback", [rect(0, -319, 1180, 78), *ui.hidden_group(), fade(0, 1, 0.2), image(ui.UI + "textbox"),
                         button(_quiz_call("AdvanceFeedback")),
                         comp("SimpleTextBox", {"label": {"object": ROOT + "/Feedback/Label", "component": "Text"},
                                                "showTween": {"object": ROOT + "/Feedback", "component": "TweenAlpha"}})],
            # Typed out in the game's language by the box.
            [as_set(label("Label", "", -70, 0, 1000, 70, 20, ui.INK)),
             label("Hint", L("Tap to read on or close", "Toca para seguir o cerrar"), 515, 0, 130, 60, 16, ui.INK)]),
        # Modal: its dimmed layer catches every tap behind the question.
        obj("Box", [stretched(), *ui.hidden_group(), fade(0, 1, 0.2), image(color=rgb("#0b0e14", 0.6))], [
            obj("Panel", [rect(0, 10, 560, 250), image(ui.UI + "panel", raycast=False)]),
            label("Title", L("SUBMIT", "ENVIAR"), 0, 117, 480, 32, 22, ui.BAND_INK),
            label("Label", L("Submit your answers? You cannot change them afterwards.",
                             "¿Enviar tus respuestas? Después no podrás cambiarlas."), 0, 38, 480, 84, 26, ui.INK),
            ui.on_phone(ui.ui_button("Confirm", L("SUBMIT", "ENVIAR"), -120, -55, 200, 60,
                                     [_quiz_call("ClickedConfirmSubmissionButton")]), -125, -60, 220, 80),
            ui.on_phone(ui.ui_button("Cancel", L("NOT YET", "AÚN NO"), 120, -55, 200, 60,
                                     [_quiz_call("ClickedCancelSubmissionButton")]), 125, -60, 220, 80),
        ]),
        obj("Cover", [stretched(), image("Images/Quiz/cover_" + spec.prefix), button(_quiz_call("ClickedQuizCover"))], [
            label("Title", spec.header, 0, 150, 1000, 60, 38, ui.WHITE),
            label("About", _about(spec, count), 0, 60, 900, 80, 24, ui.WHITE),
            label("Start", L("Tap to begin", "Toca para empezar"), 0, -260, 600, 40, 26, ui.WHITE),
        ]),
        obj("Final", [stretched(), image("Images/Quiz/cover_" + spec.prefix)], [
            label("Heading", L("YOUR SCORE", "TU PUNTUACIÓN"), 0, 140, 700, 50, 34, ui.WHITE),
            label("Score", "", 0, 40, 700, 110, 96, ui.WHITE, fit=60),
            # The practice quiz says how it went in the result line alone.
            label("Note", L("Seventy per cent passes.", "Con un setenta por ciento apruebas.") if spec.story else "",
                  0, -60, 700, 40, 24, ui.WHITE),
            label("Result", "", 0, -115, 700, 50, 34, ui.WHITE),
            ui.on_phone(ui.ui_button("Close", L("CONTINUE", "CONTINUAR"), 0, -200, 240, 64, [closing]), 0, -205, 260, 80),
        ], active=False),
    ])
