/*
 * Checks that device components can be found by type name, created, filled from JSON and driven by
 * message names. SetUp registers the types first and installs a recording audio backend, so a
 * "Play" message goes from the scene object through its source and ends as an entry in the
 * recording.
 */
#include <gtest/gtest.h>

#include "host/device/audio_backend.h"
#include "host/device/audio_listener.h"
#include "host/device/audio_source.h"
#include "host/device/register_device.h"
#include "host/registry.h"
#include "support/engine_fixture.h"

namespace {

using host::AudioSource;

class DeviceRegistrationTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        host::RegisterDeviceTypes(registry);  // SendMessage looks operations up here
        audio = &host::Audio::UseRecording();
    }
    void TearDown() override { host::Audio::UseRecording(); }

    host::Registry& registry = host::Registry::Instance();
    // Points at the backend installed by SetUp and does not own it.
    host::RecordingAudio* audio = nullptr;
};

TEST_F(DeviceRegistrationTest, ScenesCanAuthorASourceAndBindItsOperations) {
    const host::ComponentType* type = registry.Find("AudioSource");
    ASSERT_NE(type, nullptr);
    auto* object = host::SceneObject::Create("Speaker");
    // The cast relies on the type having been looked up as "AudioSource".
    auto* source = static_cast<AudioSource*>(object->AddComponent(type->Create()));

    std::vector<std::unique_ptr<host::SceneObject>> roots;
    host::SceneReader reader(roots);
    auto fields = host::ParseJson(R"({"clip": "Sounds/missing", "volume": 0.5, "playOnAwake": false})");
    ASSERT_TRUE(type->ReadFields(*source, *fields, reader)) << reader.Message();
    EXPECT_EQ(source->clip.path(), "Sounds/missing");
    // Exact comparison works because 0.5 has an exact float value.
    EXPECT_EQ(source->volume, 0.5f);
    EXPECT_FALSE(source->playOnAwake);

    host::SendMessage(*object, "Play");
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].clip, "Sounds/missing");
    host::SendMessage(*object, "Stop");
    // Plays are checked by clip path, stops by the instance ID of the source.
    EXPECT_EQ(audio->stops(), std::vector<int>{source->instanceID()});
}

TEST_F(DeviceRegistrationTest, AListenerIsKnownByName) {
    const host::ComponentType* type = registry.Find("AudioListener");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(dynamic_cast<host::AudioListener*>(type->Create().get()), nullptr);
}

}  // namespace
