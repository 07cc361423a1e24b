"""The texts the engine itself puts on screen: its achievements, its notes along the top edge, and
the lines it composes around numbers ("{}" stands for each number). Their English lives in the
code; their Spanish here."""

from lang import L

ACHIEVEMENTS = [
    L("Mechanical Aptitude", "Aptitud mecánica"),
    L("Help Orrin get to the aptitude test.", "Ayuda a Orrin a llegar a la prueba de aptitud."),
    L("Mechanically Minded", "Mente mecánica"),
    L("Help Orrin land the technician job.", "Ayuda a Orrin a conseguir el trabajo de técnico."),
    L("Completionist", "Completista"),
    L("Discover all aptitude questions in Orrin's apartment.",
      "Descubre todas las preguntas de aptitud del apartamento de Orrin."),
    L("Making Perfect", "La práctica hace al maestro"),
    L("Complete the extended quiz.", "Completa el cuestionario ampliado."),
    L("Quizmaster", "As del cuestionario"),
    L("Ace the extended quiz.", "Acierta todo el cuestionario ampliado."),
    L("Curious Cat", "Gato curioso"),
    L("Learn more about manufacturing.\nPress 'CAREERS'", "Aprende más sobre la industria manufacturera.\nPulsa «CARRERAS»"),
    L("Manufacturing Enthusiast", "Fan de la manufactura"),
    L("Get in touch with Veltrane.\nPress 'CONNECT'", "Ponte en contacto con Veltrane.\nPulsa «CONTACTO»"),
]

COMPOSED = [
    L("Fixes done: {} of {}", "Reparaciones hechas: {} de {}"),
    L("Fixes done: {}", "Reparaciones hechas: {}"),
    L("Aptitude test: not taken", "Prueba de aptitud: sin hacer"),
    L("Aptitude test: {}/{}, passed", "Prueba de aptitud: {}/{}, aprobada"),
    L("Aptitude test: {}/{}, not passed", "Prueba de aptitud: {}/{}, no aprobada"),
    L("Achievements: {}/{}", "Logros: {}/{}"),
    L("Fixes in this room: {} of {}", "Reparaciones en esta habitación: {} de {}"),
    L("Fixes in this room: {} of {}, all done", "Reparaciones en esta habitación: {} de {}, ¡todo listo!"),
    L("QUESTION {}", "PREGUNTA {}"),
    L("PASSED", "APROBADO"),
    L("NOT PASSED", "NO APROBADO"),
    L("QUIZ ACED!", "¡PUNTUACIÓN PERFECTA!"),
    L("NOW TRY FOR A PERFECT SCORE", "AHORA, A POR LA PUNTUACIÓN PERFECTA"),
]

NOTES = [
    L("Screenshot saved: screenshot-{}-{}.png", "Captura guardada: screenshot-{}-{}.png"),
    L("Opening the page in your web browser...", "Abriendo la página en tu navegador..."),
    L("No web browser was found. Open this address yourself: ",
      "No se encontró ningún navegador. Abre tú esta dirección: "),
    L("Your web browser could not be started. Open this address yourself: ",
      "No se pudo abrir tu navegador. Abre tú esta dirección: "),
]
