"""The Quorbit overlay's texts in English and Spanish: the localization file "TarnLocalizationFile".
Each row is (key, English, Spanish); the overlay's labels name their key, and the code names "Welcome",
"Hello", "SignIn?", "Email1" and "Email2" ("{address}" stands for the player's e-mail address) and the
sign-in error lines."""

TEXTS = [
    ("Welcome", "Welcome back!", "¡Bienvenido de nuevo!"),
    ("Hello", "Hello!", "¡Hola!"),
    ("SignIn?", "Sign in to Quorbit to save your badges.", "Inicia sesión en Quorbit para guardar tus insignias."),
    ("Email1", "We will e-mail your certificate to {address}. Send it now?", "Enviaremos tu certificado por correo a {address}. ¿Lo enviamos ahora?"),
    ("Email2", "Your certificate is on its way to {address}.", "Tu certificado va en camino a {address}."),
    ("EmailFailed", "Your certificate could not be sent. Please try again later.", "No pudimos enviar tu certificado. Inténtalo de nuevo más tarde."),
    ("SignInTitle", "Sign in to Quorbit", "Inicia sesión en Quorbit"),
    ("EmailLabel", "E-mail", "Correo electrónico"),
    ("PasswordLabel", "Password", "Contraseña"),
    ("SignInButton", "SIGN IN", "INICIAR SESIÓN"),
    ("CreateAccountButton", "CREATE ACCOUNT", "CREAR CUENTA"),
    ("ForgotPasswordButton", "Forgot password?", "¿Olvidaste tu contraseña?"),
    ("MenuTitle", "Your Quorbit", "Tu Quorbit"),
    ("ProfileButton", "PROFILE", "PERFIL"),
    ("BadgesButton", "BADGES", "INSIGNIAS"),
    ("GamesButton", "GAMES", "JUEGOS"),
    ("CertificateButton", "E-MAIL MY CERTIFICATE", "ENVIAR MI CERTIFICADO"),
    ("CertificateAllButton", "E-MAIL ALL MY CERTIFICATES", "ENVIAR TODOS MIS CERTIFICADOS"),
    ("SignOutButton", "SIGN OUT", "CERRAR SESIÓN"),
    ("LanguageLabel", "Language", "Idioma"),
    ("ContinueButton", "CONTINUE", "CONTINUAR"),
    ("SignInPromptTitle", "Keep your badges!", "¡Conserva tus insignias!"),
    ("SignInPromptText", "Sign in or create a free Quorbit account to keep the badges you earn.", "Inicia sesión o crea una cuenta gratuita de Quorbit para conservar las insignias que ganes."),
    ("LockedTitle", "Account needed", "Se necesita una cuenta"),
    ("LockedText", "This part of the game needs a Quorbit account. Sign in to play it.", "Esta parte del juego necesita una cuenta de Quorbit. Inicia sesión para jugarla."),
    ("CertificateTitle", "Certificate", "Certificado"),
    ("SendButton", "SEND", "ENVIAR"),
    ("CancelButton", "CANCEL", "CANCELAR"),
    ("OkButton", "OK", "ACEPTAR"),
    ("LocationPermissionTitle", "Your location", "Tu ubicación"),
    ("LocationPermissionText", "Quorbit uses your area to show offers near you. It never shares where you are.", "Quorbit usa tu zona para mostrarte ofertas cercanas. Nunca comparte dónde estás."),
    ("AllowButton", "ALLOW", "PERMITIR"),
    ("DenyButton", "NO, THANKS", "NO, GRACIAS"),
    ("LocationOffTitle", "Location is off", "La ubicación está desactivada"),
    ("LocationOffText", "Turn on location services to see offers near you.", "Activa los servicios de ubicación para ver ofertas cercanas."),
    ("VisitButton", "VISIT", "VISITAR"),
    ("CloseButton", "CLOSE", "CERRAR"),
    ("Loading", "Loading...", "Cargando..."),
    ("PageCreateAccount", "CREATE ACCOUNT", "CREAR CUENTA"),
    ("PageForgotPassword", "FORGOT PASSWORD", "RECUPERAR CONTRASEÑA"),
    ("PageProfile", "QUORBIT PROFILE", "PERFIL DE QUORBIT"),
    ("PageBadges", "BADGES", "INSIGNIAS"),
    ("PageGames", "QUORBIT GAMES", "JUEGOS DE QUORBIT"),
    ("SponsoredTitle", "SPONSORED", "PATROCINADO"),
    ("BadgeWaiting", "A BADGE IS WAITING: TAP TO SEE IT", "TE ESPERA UNA INSIGNIA: TOCA PARA VERLA"),
    ("ErrorTitle", "Could not sign in", "No se pudo iniciar sesión"),
    # The sign-in error lines; "{0}" stands for the platform's message or the status.
    ("SignInTimeout", "Timeout", "Se agotó el tiempo de espera"),
    ("LoginRefused", "Login Error: {0}", "Error al iniciar sesión: {0}"),
    ("LoginStatus", "Login error: {0}", "Error al iniciar sesión (código {0})"),
    ("SignInUnspecified", "Unspecified error", "Error no especificado"),
    ("ProfileRefused", "Get Profile Error: {0}", "Error al obtener el perfil: {0}"),
    ("ProfileStatus", "Couldn't get Profile. (Error code: {0})", "No se pudo obtener el perfil. (Código de error: {0})"),
    ("RefreshRefused", "Error signing in! Try signing in manually.", "¡Error al iniciar sesión! Inicia sesión a mano."),
    ("RefreshStatus", "Couldn't log in. (Error code: {0})", "No se pudo iniciar sesión. (Código de error: {0})"),
]

KEYS = {key for key, _, _ in TEXTS}


def localization_file():
    return {"items": [{"Key": key, "English": english, "Spanish": spanish} for key, english, spanish in TEXTS]}
