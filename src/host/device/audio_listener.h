#pragma once

#include "host/component.h"

namespace host {

// The ears of the scene, usually on its camera. There is one mix for the whole game, so its
// volume is process-wide.
class AudioListener : public Component {
  public:
    static float volume();
    // Clamped to [0, 1]; reaches the audio backend at once.
    static void SetVolume(float volume);
};

}  // namespace host
