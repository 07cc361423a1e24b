#pragma once

struct Options;

namespace headless {

// The front end without a window: the frame loop at a fixed 1/60 s as fast as it can, with the
// autoplay, the explorer or neither as the player. Pages open in a recording browser and sound
// goes to a recording device; stderr carries warnings and errors only, so stdout reads as the
// transcript. The exit code of the run.
int Run(const Options& options);

}  // namespace headless
