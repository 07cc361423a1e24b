/*
 * Runs SdlAudio on a real SDL_mixer over SDL's dummy driver and judges it by the mixer volumes of
 * the channels each source holds. The fixture writes a silent WAV into a temporary content root,
 * points the resources there, opens the mixer and loads the clip; the tests then play, mix and
 * stop by source number. Volumes read back on SDL_mixer's scale of 0 to 128, so a volume of 0.5 is
 * seen as 64.
 */
#include "windowed/sdl_audio.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/device/audio_clip.h"
#include "host/device_env.h"
#include "host/files.h"
#include "host/resources.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace orrin::windowed {
namespace {

using host::AudioMix;
using host::AudioPlayback;

// Lowest byte first, as WAV headers store their numbers: Little(22050, 2), which is 0x5622, gives
// the bytes 22 56.
std::string Little(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Silence, 16-bit mono at 22050 Hz; `encoding` 1 is plain PCM.
std::string SilentWav(double seconds, uint16_t encoding = 1) {
    const uint32_t rate = 22050;
    // The cast to whole samples comes before the doubling, so the size is always a multiple of the
    // two-byte sample: 5 s is 110250 samples and 220500 bytes.
    const uint32_t dataSize = static_cast<uint32_t>(seconds * rate) * 2;
    // 36 counts the header bytes after the RIFF size itself: 4 for "WAVE", 24 for the fmt chunk
    // and 8 for the data chunk's name and size.
    return "RIFF" + Little(36 + dataSize, 4) + "WAVE" + "fmt " + Little(16, 4) + Little(encoding, 2) +
           Little(1, 2) + Little(rate, 4) + Little(rate * 2, 4) + Little(2, 2) + Little(16, 2) + "data" +
           Little(dataSize, 4) + std::string(dataSize, '\0');
}

// The mixer on SDL's silent driver, with a clip long enough to outlast each test.
class SdlAudioTest : public ::testing::Test {
  protected:
    // All members exist before this body runs, so env_ has already chosen the dummy driver when
    // the mixer opens.
    SdlAudioTest() : previousRoot_(host::Resources::Root()) {
        std::filesystem::create_directories(content_.File("Sounds"));
        EXPECT_TRUE(host::Files::WriteAll(content_.File("Sounds/hum.wav"), SilentWav(5)));
        host::Resources::SetRoot(content_.path());
        host::AudioClip::ClearCache();
        audio_ = SdlAudio::Open();
        clip_ = host::AudioClip::Load("Sounds/hum");
    }
    ~SdlAudioTest() override {
        // The mixer closes before the clip cache empties and the old root returns.
        audio_.reset();
        host::AudioClip::ClearCache();
        host::Resources::SetRoot(previousRoot_);
    }

    // Constructors cannot use fatal assertions, so the check for a null mixer waits until here,
    // still ahead of the test body.
    void SetUp() override { ASSERT_TRUE(audio_) << "no mixer on the dummy driver"; }

    void Play(int source, float volume, bool oneShot, float volumeScale = 1) {
        audio_->Play(AudioPlayback{source, clip_, AudioMix{volume, 1, false}, volumeScale, false, oneShot});
    }
    // The mixer's volume of each of the source's channels, in channel order.
    std::vector<int> Volumes(int source) const {
        // Mix_Volume with -1 asks for the volume without changing it.
        std::vector<int> volumes;
        for (int channel : audio_->ChannelsOf(source)) volumes.push_back(Mix_Volume(channel, -1));
        return volumes;
    }

    testsupport::ScopedEnv env_{{"SDL_AUDIODRIVER", "dummy"}};
    testsupport::LogCapture log_;
    testsupport::TempDir content_;
    std::string previousRoot_;
    std::unique_ptr<SdlAudio> audio_;
    host::AudioClip clip_;
};

TEST_F(SdlAudioTest, PlaysAtTheSourcesVolumeAndReplacesOnlyTheMainClip) {
    Play(7, 0.5f, false);
    EXPECT_EQ(Volumes(7), (std::vector<int>{64}));
    // The one-shot's volume is multiplied by its scale: 128 * 0.5 * 0.5 = 32.
    Play(7, 0.5f, true, 0.5f);
    EXPECT_EQ(Volumes(7), (std::vector<int>{64, 32})) << "a one-shot plays over the main clip";
    Play(7, 1, false);
    EXPECT_EQ(Volumes(7), (std::vector<int>{128, 32})) << "the earlier main clip stopped";
    Play(8, 1, false);
    EXPECT_EQ(Volumes(8), (std::vector<int>{128}));
    EXPECT_EQ(Volumes(7).size(), 2u);
}

TEST_F(SdlAudioTest, MixesMuteAndTheListenerReachWhatIsPlaying) {
    Play(7, 1, false);
    Play(7, 1, true, 0.5f);
    Play(8, 1, false);
    audio_->Mix(7, {1, 1, true});
    EXPECT_EQ(Volumes(7), (std::vector<int>{0, 0})) << "muted, still playing";
    EXPECT_EQ(Volumes(8), (std::vector<int>{128})) << "another source is left alone";
    // The middle value of 2 leaves the volumes alone: 128 * 0.5 is 64, and the one-shot's scale
    // halves that to 32.
    audio_->Mix(7, {0.5f, 2, false});
    EXPECT_EQ(Volumes(7), (std::vector<int>{64, 32})) << "the one-shot keeps its scale";
    audio_->SetListenerVolume(0.5f);
    EXPECT_EQ(Volumes(7), (std::vector<int>{32, 16}));
    EXPECT_EQ(Volumes(8), (std::vector<int>{64}));
    Play(9, 1, false);
    EXPECT_EQ(Volumes(9), (std::vector<int>{64})) << "a new play starts at the listener's volume";
}

TEST_F(SdlAudioTest, StopEndsEverySoundOfTheSourceOnly) {
    Play(7, 1, false);
    Play(7, 1, true);
    Play(8, 1, false);
    audio_->Stop(7);
    EXPECT_TRUE(audio_->ChannelsOf(7).empty());
    EXPECT_EQ(audio_->ChannelsOf(8).size(), 1u);
}

TEST_F(SdlAudioTest, AClipTheMixerCannotReadIsSkippedWithOneWarning) {
    // A WAV file whose length reads fine, in an encoding nobody knows.
    ASSERT_TRUE(host::Files::WriteAll(content_.File("Sounds/odd.wav"), SilentWav(1, 0x7777)));
    const host::AudioClip odd = host::AudioClip::Load("Sounds/odd");
    // A positive length shows that the host's own reader accepted the file, so the refusal tested
    // below is the mixer's.
    ASSERT_GT(odd.length(), 0);
    // Played twice, because the warning must come once for the clip and not once for each play.
    for (int i = 0; i < 2; ++i) audio_->Play(AudioPlayback{7, odd, {}, 1, false, false});
    audio_->Play(AudioPlayback{7, host::AudioClip::Load("Sounds/missing"), {}, 1, false, false});
    EXPECT_TRUE(audio_->ChannelsOf(7).empty());
    int warnings = 0;
    for (const std::string& line : log_.Texts(host::LogLevel::Warning))
        if (line.starts_with("Sound clip unplayable: Sounds/odd")) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace orrin::windowed
