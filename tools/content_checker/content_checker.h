#pragma once

#include <ostream>
#include <string>

// Checks the content folder at `contentDir` with the game's own loaders: every scene of the build
// list, every object template, data asset, dialogue file and animation clip loads; everything they
// name exists (dialogues under their quests, pictures, templates, quests, channels, state-driven
// objects, achievements, scenes, settings, animated objects); every start trigger can be sent and every
// required flag set by something in the content; every dialogue is shown by something.
//
// Gives 0 after writing one summary line to `out`, or 1 after writing one line per problem, each
// naming the file (relative to the folder) and what is wrong.
//
// The check registers every component and asset type and uses the run's asset registry, which it
// empties before and after; it points the resources at the folder meanwhile. It runs no scene.
int CheckContent(const std::string& contentDir, std::ostream& out);
