// The reader's language from the Accept-Language header.

#include <gtest/gtest.h>

#include "platform_server/language.h"

namespace servertest {

namespace {

using platform_server::Language;
using platform_server::LanguageOf;

// Checks LanguageOf against a table of headers: the higher weight wins between English and
// Spanish, other languages are passed over, and English is the result when neither is usable.
TEST(ReaderLanguage, TheFirstWrittenLanguageOfTheHighestWeight) {
    struct Case {
        const char* header;
        Language language;
    };
    // The French row gives Spanish, 0.7 against 0.3 for English, although French leads with 0.9. A
    // weight of 0 or an unreadable one does not select Spanish.
    for (const Case& c : std::vector<Case>{
             {"", Language::English},
             {"es", Language::Spanish},
             {"es-MX,es;q=0.9,en;q=0.5", Language::Spanish},
             {"ES-es", Language::Spanish},
             {"en-US,en;q=0.9,es;q=0.8", Language::English},
             {"fr-FR,fr;q=0.9,es;q=0.7,en;q=0.3", Language::Spanish},
             {"en;q=0.4, es;q=0.6", Language::Spanish},
             {"es;q=0, en;q=0.1", Language::English},
             {"de, *;q=0.5", Language::English},
             {"es;q=nonsense", Language::English},
             {" , ;;, es ", Language::Spanish},
         })
        EXPECT_EQ(LanguageOf(c.header), c.language) << c.header;
}

}  // namespace

}  // namespace servertest
