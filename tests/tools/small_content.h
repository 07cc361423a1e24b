#pragma once

#include <functional>
#include <string>

#include "host/json.h"

namespace toolstest {

// A small content folder that passes the check: a bedroom and an epilogue, one tool-choice puzzle,
// two quests whose actions use every kind of reference the checker follows, dialogues opened by
// quests, by a button and through a channel, the pictures they all name, and an animated badge.
void WriteSmallContent(const std::string& dir);

// Rewrites the JSON file `file` of the folder after `edit` has changed it.
void EditJson(const std::string& dir, const std::string& file, const std::function<void(host::Json&)>& edit);

}  // namespace toolstest
