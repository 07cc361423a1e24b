/*
 * Picks the reader's language for badge texts and form checks, falling back to the English text
 * where there is no Spanish one.
 */
#include "platform_server/page_texts.h"

namespace platform_server::texts {

namespace {

// Say translates just the texts listed here, by exact match on the English; a new form check has
// to be added or Spanish readers see it in English.
constexpr Words kChecks[] = {kPasswordTooShort, kPasswordTooLong, kNeedEmail,  kNeedFirstName, kNeedLastName,
                             kNeedZip,          kPasswordsDiffer, kEmailTaken, kNotStored};

}  // namespace

std::string_view TitleIn(Language language, const Badge& badge) {
    return Pick(language, badge.title, badge.titleSp.empty() ? badge.title : badge.titleSp);
}

std::string_view DescriptionIn(Language language, const Badge& badge) {
    return Pick(language, badge.description,
                badge.descriptionSp.empty() ? badge.description : badge.descriptionSp);
}

std::string Say(Language language, std::string_view message) {
    for (const Words& words : kChecks)
        if (words.english == message) return std::string(words.In(language));
    return std::string(message);
}

}  // namespace platform_server::texts
