#pragma once

#include <string>
#include <string_view>

#include "platform_server/catalog.h"
#include "platform_server/language.h"

// What the platform's pages and mails say, in English and Spanish.
namespace platform_server::texts {

struct Words {
    std::string_view english;
    std::string_view spanish;
    std::string_view In(Language language) const { return Pick(language, english, spanish); }
};

// Form checks, which Accounts gives in English and the pages show in the reader's language.
inline constexpr Words kPasswordTooShort{"The password needs at least 8 characters.",
                                         "La contraseña necesita al menos 8 caracteres."};
inline constexpr Words kPasswordTooLong{"The password may have at most 128 characters.",
                                        "La contraseña puede tener como mucho 128 caracteres."};
inline constexpr Words kNeedEmail{"Please give a valid e-mail address.",
                                  "Escribe un correo electrónico válido."};
inline constexpr Words kNeedFirstName{"Please give your first name.", "Escribe tu nombre."};
inline constexpr Words kNeedLastName{"Please give your last name.", "Escribe tu apellido."};
inline constexpr Words kNeedZip{"Please give your postal code (3 to 10 letters or digits).",
                                "Escribe tu código postal (de 3 a 10 letras o cifras)."};
inline constexpr Words kPasswordsDiffer{"The two passwords differ.", "Las dos contraseñas no coinciden."};
inline constexpr Words kEmailTaken{"An account with this e-mail address exists already.",
                                   "Ya existe una cuenta con este correo electrónico."};
inline constexpr Words kNotStored{"The account could not be stored. Please try again.",
                                  "No pudimos guardar la cuenta. Inténtalo de nuevo."};

// A badge's title and description in `language`; English where the Spanish one is missing.
std::string_view TitleIn(Language language, const Badge& badge);
std::string_view DescriptionIn(Language language, const Badge& badge);

// `message` (one of the English texts above) in `language`; an unknown text stays as it is.
std::string Say(Language language, std::string_view message);

}  // namespace platform_server::texts
