/*
 * Registers the audio source and listener under their scene names, and exposes the source's Play
 * and Stop as named operations.
 */
#include "host/device/register_device.h"

#include "host/device/audio_listener.h"
#include "host/device/audio_source.h"
#include "host/registry.h"

namespace host {

void RegisterDeviceTypes(Registry& registry) {
    registry.Component<AudioSource>("AudioSource")
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
    registry.Component<AudioListener>("AudioListener");
}

}  // namespace host
