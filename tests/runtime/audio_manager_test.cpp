/*
 * Checks the audio manager against a recording backend, which keeps a list of plays with their
 * clip, volume, pitch and mute state instead of needing sound hardware. Make builds a manager from
 * the fixture's click sound and icons, and activating it runs the set-up that reads the stored
 * mute setting. Tests then play clips, toggle the mute or load small scenes written into the
 * content folder, and read the result from the recording, the audio sources and the settings. A
 * setting must therefore be stored before Make, and a scene written before it is loaded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content_fixture.h"
#include "host/device/audio_backend.h"
#include "host/engine.h"
#include "host/host_types.h"
#include "host/registry.h"
#include "host/scene_manager.h"
#include "host/settings.h"
#include "host/ui/graphic.h"
#include "host/ui/selectable.h"
#include "runtime/audio_manager.h"
#include "support/temp_dir.h"

using host::SceneObject;

namespace {

// Members are initialised in the order they are declared, whatever the constructor's list says:
// the data folder comes first, then the recording backend, then the clip and pictures, and
// `buttons` before the icons that are created as its children.
class AudioManagerTest : public runtimetest::ContentTest {
  protected:
    AudioManagerTest() : audio(host::Audio::UseRecording()) {}

    // Built inactive, so that its set-up sees the authored fields.
    AudioManager* Make() {
        SceneObject* object = SceneObject::Create("AudioManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<AudioManager>();
        manager->sfxVolume = 0.8f;
        manager->buttonClickClip = click;
        manager->sfxButtonImages = {icons[0], icons[1]};
        manager->sfxOnIcon = on;
        manager->sfxOffIcon = off;
        object->SetActive(true);
        return manager;
    }

    std::vector<host::AudioSource*> Sources(AudioManager* manager) {
        // The order matters to callers: index 0 is the source whose pitch a clip with a given
        // pitch changes and later restores.
        return manager->gameObject()->GetComponents<host::AudioSource>();
    }

    testsupport::ScopedDataFolder data;
    host::RecordingAudio& audio;
    // Half a second long; the step counts in the pitch tests depend on this length.
    host::AudioClip click = Sound("click", 500);
    host::Sprite on = Picture("soundOn");
    host::Sprite off = Picture("soundOff");
    SceneObject* buttons = SceneObject::Create("Buttons");
    host::Image* icons[2] = {SceneObject::Create("Mute1", buttons)->AddComponent<host::Image>(),
                             SceneObject::Create("Mute2", buttons)->AddComponent<host::Image>()};
};

TEST_F(AudioManagerTest, StartsMutedWhenTheStoredSettingSaysSo) {
    // Stored before Make, because the set-up reads it when the object is activated.
    host::Settings::SetInt("SoundMuted", 1);
    AudioManager* manager = Make();
    EXPECT_TRUE(manager->muteSFX);
    for (host::AudioSource* source : Sources(manager)) EXPECT_TRUE(source->mute);
    // The icons follow the mute, not the sound: they show `on` while muted and `off` after the
    // toggle.
    for (host::Image* icon : icons) EXPECT_EQ(icon->sprite, on);

    manager->ToggleMute();
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(host::Settings::GetInt("SoundMuted", -1), 0);
    for (host::AudioSource* source : Sources(manager)) EXPECT_FALSE(source->mute);
    for (host::Image* icon : icons) EXPECT_EQ(icon->sprite, off);
}

TEST_F(AudioManagerTest, WithoutAStoredSettingItStartsUnmutedAndStoresNothing) {
    AudioManager* manager = Make();
    EXPECT_FALSE(manager->muteSFX);
    EXPECT_FALSE(host::Settings::HasKey("SoundMuted"));
    // With no stored setting the set-up leaves the icons without any picture.
    EXPECT_FALSE(icons[0]->sprite);
    manager->ToggleMute();
    EXPECT_EQ(host::Settings::GetInt("SoundMuted", -1), 1);
}

TEST_F(AudioManagerTest, OneInstanceSurvivesSceneChangesAndASecondDestroysItself) {
    AudioManager* first = Make();
    EXPECT_EQ(AudioManager::instance.get(), first);
    EXPECT_EQ(first->gameObject()->scene(), &engine.PersistentScene());
    EXPECT_EQ(Sources(first).size(), 2u);
    for (host::AudioSource* source : Sources(first)) EXPECT_FALSE(source->playOnAwake);

    // A Ref can still be tested after its object is destroyed, where a raw pointer would dangle.
    // The step lets the destruction take effect before the check.
    host::Ref<AudioManager> second = Make();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance.get(), first);
}

TEST_F(AudioManagerTest, PlaysOneShotsAtTheEffectsVolume) {
    AudioManager* manager = Make();
    // The type of the second argument picks the behaviour: a bool says whether the pitch is
    // random, while a float, as in the next test, is the pitch itself.
    manager->PlaySFXClip(click, false);
    manager->PlaySFXClip(click, true);
    // Asserted, since the recorded plays are indexed right after.
    ASSERT_EQ(audio.plays().size(), 2u);
    const auto& plain = audio.plays()[0];
    const auto& varied = audio.plays()[1];
    EXPECT_TRUE(plain.oneShot);
    EXPECT_EQ(plain.clip, "Sounds/click");
    EXPECT_FLOAT_EQ(plain.volume, 0.8f);
    EXPECT_EQ(plain.pitch, 1.0f);
    EXPECT_NE(varied.source, plain.source) << "random pitch has a source of its own";
    EXPECT_GE(varied.pitch, 0.9f);
    EXPECT_LE(varied.pitch, 1.1f);
}

TEST_F(AudioManagerTest, APitchedClipRestoresThePitchOnceItHasPlayed) {
    AudioManager* manager = Make();
    host::AudioSource* plain = Sources(manager)[0];
    // The clip lasts 0.5 s, and its pitch must stay on the shared source that long, or the end of
    // the sound would change pitch.
    manager->PlaySFXClip(click, 1.5f);
    EXPECT_EQ(audio.plays().back().pitch, 1.5f);
    Step(5);  // 0.5 s of frames summed; the restore runs on the next step
    EXPECT_EQ(plain->pitch, 1.5f);
    Step();
    EXPECT_EQ(plain->pitch, 1.0f);
}

TEST_F(AudioManagerTest, APitchRestoreOutlivesASceneChange) {
    AudioManager* manager = Make();
    host::AudioSource* plain = Sources(manager)[0];
    Write("build.json", R"({"scenes": ["Room"]})");
    Write("scenes/Room.json", R"({"objects": []})");
    // Starts the restore's wait before asking for the new scene, so the wait is pending while the
    // scene changes. Six steps are the same count as without a change: five for the clip and one
    // for the restore.
    manager->PlaySFXClip(click, 1.5f);
    host::SceneManager::LoadScene("Room");
    Step(6);
    EXPECT_EQ(plain->pitch, 1.0f);
}

TEST_F(AudioManagerTest, WhileMutedTheSourcesAreSilencedEveryFrame) {
    AudioManager* manager = Make();
    manager->ToggleMute();
    // A muted play is still recorded, only marked as muted; the volume is checked after a step
    // because it is set to 0 per frame.
    manager->PlaySFXClip(click, false);
    EXPECT_TRUE(audio.plays().back().muted);
    Step();
    for (host::AudioSource* source : Sources(manager)) EXPECT_EQ(source->volume, 0.0f);
}

// Mute acts on the sources alone, whereas ToggleMute also flips muteSFX and writes the stored
// setting.
TEST_F(AudioManagerTest, MuteLeavesTheSettingAlone) {
    AudioManager* manager = Make();
    manager->Mute(true);
    for (host::AudioSource* source : Sources(manager)) EXPECT_TRUE(source->mute);
    EXPECT_FALSE(manager->muteSFX);
    EXPECT_FALSE(host::Settings::HasKey("SoundMuted"));
}

TEST_F(AudioManagerTest, EveryButtonGetsOneClickSound) {
    AudioManager* manager = Make();
    auto* play = SceneObject::Create("Play")->AddComponent<host::Button>();
    auto* quit = SceneObject::Create("Quit")->AddComponent<host::Button>();
    manager->SetupButtonClickSounds();
    // The second call must find the sounds already attached; a duplicate component would make one
    // click play twice and give more than two plays below.
    manager->SetupButtonClickSounds();
    EXPECT_EQ(play->gameObject()->GetComponents<PlayButtonSound>().size(), 1u);
    play->Click();
    quit->Click();
    ASSERT_EQ(audio.plays().size(), 2u);
    EXPECT_EQ(audio.plays()[1].clip, "Sounds/click");
}

TEST_F(AudioManagerTest, TheLiveManagerGivesTheButtonsOfEveryLoadedSceneTheirClick) {
    // The scene names its component by the text "Button", so the types have to be registered
    // before the scene is loaded.
    host::RegisterHostTypes(host::Registry::Instance());
    // SetupButtonClickSounds is not called here: having a live manager is enough for the loaded
    // door to get its sound.
    Make();
    Write("build.json", R"({"scenes": ["Room"]})");
    Write("scenes/Room.json", R"({"objects": [{"name": "Door", "components": [{"type": "Button"}]}]})");
    host::SceneManager::LoadScene("Room");
    Step();
    host::SceneObject* door = engine.FindObject("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetComponents<PlayButtonSound>().size(), 1u);
    door->GetComponent<host::Button>()->Click();
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].clip, "Sounds/click");
}

}  // namespace
