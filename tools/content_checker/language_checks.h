#pragma once

#include <string>

namespace checker {

struct Content;
class Problems;

// Every text the player reads has its Spanish in the catalogue "Texts/Spanish", and no Spanish is
// left English: labels that follow the language, dialogue lines, quest titles and goals, the
// rooms' tap texts, puzzle responses, quiz feedback and the engine's achievements.
void CheckLanguages(const Content& content, Problems& problems);

// Whether `spanish`, given for `english`, still reads as English: the same words (beyond names
// and units), or an English word such as "the" or "with".
bool LeftInEnglish(const std::string& english, const std::string& spanish);

}  // namespace checker
