/*
 * Walks a cursor through a dialogue's lines, translating each when asked.
 */
#include "story/dialogue.h"

#include "host/translation.h"

std::string Dialogue::GetCurrentLine() const {
    if (currentLine < 0 || currentLine >= static_cast<int>(lines.size())) return "";
    return host::Translation::Translate(lines[currentLine]);
}

bool Dialogue::IsMoreText() const { return currentLine < static_cast<int>(lines.size()) - 1; }

bool Dialogue::Advance() {
    const int count = static_cast<int>(lines.size());
    const bool finished = ++currentLine >= count;
    // An empty list leaves the cursor at -1, which GetCurrentLine answers with "".
    if (finished) currentLine = count - 1;
    return finished;
}
