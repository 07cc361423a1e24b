/*
 * Checks WAVE length reading, clip loading and how audio sources play, without real sound output.
 * WAVE files are built in memory, written into a temporary content folder and loaded by resource
 * path; a recording backend then keeps the plays, mix changes and stops that sources send it. Time
 * moves only through Step, in frames of 0.1 s, so the end of a sound is tested by counting frames.
 * The content root, clip cache, backend and listener volume are shared static state, which the
 * fixture or the test puts back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/device/audio_backend.h"
#include "host/device/audio_clip.h"
#include "host/device/audio_listener.h"
#include "host/device/audio_source.h"
#include "host/device/wav.h"
#include "host/resources.h"
#include "host/serializer.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using host::AudioClip;
using host::AudioSource;
using host::LogLevel;

// The bytes of a WAVE file, built up by chained changes to a 0.5 s 16-bit stereo one.
struct Wav {
    // The defaults give 22050 frames at 44100 per second, which is 0.5 s.
    uint32_t sampleRate = 44100;
    uint16_t channels = 2;
    uint16_t bitsPerSample = 16;
    uint32_t frames = 22050;
    std::string chunkBeforeFormat;  // an odd-sized chunk, to exercise the padding
    bool withFormat = true;
    bool withData = true;
    std::optional<uint32_t> dataSize;  // streaming writers leave it unknown
    // Replaces the rate computed from the other fields, so a test can write a header that
    // contradicts itself.
    std::optional<uint32_t> byteRate;

    Wav& Format(uint32_t rate, uint16_t channelCount, uint16_t bits) {
        sampleRate = rate;
        channels = channelCount;
        bitsPerSample = bits;
        return *this;
    }
    // The comma operator does the assignment first and then returns the object, so calls can be
    // chained.
    Wav& Frames(uint32_t count) { return frames = count, *this; }
    Wav& ChunkFirst(std::string body) { return chunkBeforeFormat = std::move(body), *this; }
    Wav& NoFormat() { return withFormat = false, *this; }
    Wav& NoData() { return withData = false, *this; }
    Wav& DataSize(uint32_t size) { return dataSize = size, *this; }
    Wav& ByteRate(uint32_t rate) { return byteRate = rate, *this; }
    std::string Bytes() const;
};

// Appends the lowest `bytes` bytes of `value`, least significant first, as WAVE requires. 44100 is
// 0xAC44, so four bytes come out as 44 AC 00 00.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

// Writes id, size and body. An explicit `size` changes only the header field, never the body.
void PutChunk(std::string& out, const char* id, const std::string& body, std::optional<uint32_t> size = {}) {
    out += id;
    Put(out, size.value_or(static_cast<uint32_t>(body.size())), 4);
    out += body;
    // Chunks start on even offsets. The padding byte is not counted in the size: "odd" is written
    // with size 3 but takes 4 bytes, and a reader that ignores this misses the next chunk.
    if (body.size() % 2) out.push_back('\0');
}

std::string Wav::Bytes() const {
    const Wav& spec = *this;
    // Bytes per frame over all channels: 2 * 16 / 8 = 4 for the defaults. That makes the byte rate
    // 44100 * 4 = 176400 and the data 22050 * 4 = 88200 bytes, again 0.5 s.
    const uint16_t blockAlign = spec.channels * spec.bitsPerSample / 8;
    std::string format;
    // Format code 1 is uncompressed PCM.
    Put(format, 1, 2);
    Put(format, spec.channels, 2);
    Put(format, spec.sampleRate, 4);
    Put(format, spec.byteRate.value_or(spec.sampleRate * blockAlign), 4);
    Put(format, blockAlign, 2);
    Put(format, spec.bitsPerSample, 2);

    std::string chunks;
    if (!spec.chunkBeforeFormat.empty()) PutChunk(chunks, "LIST", spec.chunkBeforeFormat);
    if (spec.withFormat) PutChunk(chunks, "fmt ", format);
    if (spec.withData) PutChunk(chunks, "data", std::string(spec.frames * blockAlign, '\0'), spec.dataSize);
    std::string file = "RIFF";
    // The RIFF size covers the "WAVE" tag, 4 bytes, and the chunks, but not the first 8 bytes of
    // the file.
    Put(file, static_cast<uint32_t>(4 + chunks.size()), 4);
    return file + "WAVE" + chunks;
}

TEST(WavLengthTest, ReadsThePlayingTimeFromTheFormatAndDataChunks) {
    // With the data size unknown, the length has to come from the bytes really present. Cutting at
    // 20 bytes leaves the 12-byte file header and the format chunk's id and size, but nothing of
    // its body.
    const struct {
        const char* what;
        std::string bytes;
        std::optional<double> seconds;
    } cases[] = {
        {"16-bit stereo", Wav().Bytes(), 0.5},
        {"8-bit mono", Wav().Format(8000, 1, 8).Frames(12000).Bytes(), 1.5},
        {"a padded chunk first", Wav().ChunkFirst("odd").Bytes(), 0.5},
        {"unknown data size", Wav().DataSize(0xffffffff).Bytes(), 0.5},
        {"no format chunk", Wav().NoFormat().Bytes(), std::nullopt},
        {"no data chunk", Wav().NoData().Bytes(), std::nullopt},
        {"byte rate of 0", Wav().ByteRate(0).Bytes(), std::nullopt},
        {"not RIFF", "OggS" + Wav().Bytes().substr(4), std::nullopt},
        {"cut in the header", Wav().Bytes().substr(0, 20), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        auto seconds = host::WavLength(in);
        // Stops on a mismatch, so both values exist when they are dereferenced below.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.what;
        if (seconds) {
            EXPECT_DOUBLE_EQ(*seconds, *c.seconds) << c.what;
        }
    }
}

// An engine, a content folder holding sounds, and a recording sound device.
class AudioTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // Remembered because the root is global and must be put back for other tests.
        previousRoot = host::Resources::Root();
        host::Resources::SetRoot(content.path());
        Write("Sounds/click.wav", Wav().Bytes());                                    // 0.5 s
        Write("Audio/theme.wav", Wav().Format(22050, 2, 16).Frames(44100).Bytes());  // 2 s
        Write("Sounds/broken.wav", "not a wave file");
        audio = &host::Audio::UseRecording();
    }
    void TearDown() override {
        // Clips are cached by resource path, and the next test uses the same paths in another
        // folder, so a kept clip would point to a deleted file.
        host::AudioClip::ClearCache();
        host::Resources::SetRoot(previousRoot);
        host::Audio::UseRecording();
    }

    void Write(const std::string& file, const std::string& bytes) {
        std::filesystem::path path = content.File(file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    AudioSource* Speaker() {
        // The clip is set only after the component is added, so playOnAwake finds nothing to start
        // and each test begins playback itself.
        auto* source = host::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = AudioClip::Load("Sounds/click");
        return source;
    }

    // Frames of 0.1 s from now.
    void ExpectPlayingUntil(const AudioSource& source, int stillPlayingAfter, int doneAfter) {
        // Both counts start at the call, so the second step covers only the difference: 4 and 6
        // mean four frames, then two more.
        Step(stillPlayingAfter);
        EXPECT_TRUE(source.isPlaying()) << "after " << stillPlayingAfter << " frames";
        Step(doneAfter - stillPlayingAfter);
        EXPECT_FALSE(source.isPlaying()) << "after " << doneAfter << " frames";
    }

    testsupport::TempDir content;
    std::string previousRoot;
    host::RecordingAudio* audio = nullptr;
};

// A long headless run plays a click per tap; the recording keeps only the latest.
TEST(RecordingAudioTest, KeepsTheLatestOfALongRunAndNoMoreThanTwiceTheBound) {
    host::RecordingAudio audio;
    // The extra 3 keeps the run from ending on an exact multiple of the bound.
    const int count = 5 * static_cast<int>(host::RecordingAudio::kKept) + 3;
    for (int i = 0; i < count; ++i) {
        host::AudioPlayback playback;
        playback.source = i;
        audio.Play(playback);
        audio.Mix(i, {});
        audio.Stop(i);
    }
    // The lists may grow past the bound before they are trimmed, but never beyond twice its size.
    for (size_t size : {audio.plays().size(), audio.mixes().size(), audio.stops().size()}) {
        EXPECT_GE(size, host::RecordingAudio::kKept);
        EXPECT_LE(size, 2 * host::RecordingAudio::kKept);
    }
    EXPECT_EQ(audio.plays().back().source, count - 1);
    // Sources are numbered from 0, so this holds only if the oldest entries were dropped. Were 103
    // of 503 plays kept, the first would be source 400.
    EXPECT_EQ(audio.plays().front().source, count - static_cast<int>(audio.plays().size()));
    EXPECT_EQ(audio.stops().back(), count - 1);
}

TEST_F(AudioTest, AClipIsLoadedOnceByResourcePath) {
    AudioClip clip = AudioClip::Load("Sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip.path(), "Sounds/click");
    EXPECT_EQ(clip.name(), "click");
    EXPECT_EQ(clip.file(), content.File("Sounds/click.wav"));
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::Load("Audio/theme").length(), 2.0f);
    // Loading the path again gives an equal clip, while a default-made one tests as false.
    EXPECT_EQ(AudioClip::Load("Sounds/click"), clip);
    EXPECT_FALSE(AudioClip());
}

TEST_F(AudioTest, AMissingOrUnreadableClipIsLoggedOnceAndHasNoLength) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sounds/missing", "Sound clip not found: Sounds/missing"},
        {"Sounds/broken", "Sound clip is not a readable WAV file: Sounds/broken"},
    };
    for (const auto& [path, warning] : cases) {
        log.Clear();
        AudioClip clip = AudioClip::Load(path);
        // The failure is remembered like a success: the second load must not log again.
        AudioClip::Load(path);
        EXPECT_EQ(clip.path(), path);
        EXPECT_EQ(clip.file(), "");
        EXPECT_EQ(clip.length(), 0);
        EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{warning});
    }
}

TEST_F(AudioTest, ScenesAuthorASourceWithItsClipsResourcePath) {
    AudioSource source;
    std::string error;
    ASSERT_TRUE(
        host::FromJsonOverwrite(R"({"clip": "Audio/theme", "volume": 0.5, "loop": true})", source, &error))
        << error;
    EXPECT_FLOAT_EQ(source.clip.length(), 2.0f);
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_TRUE(source.loop);
    // Keys absent from the JSON keep their defaults, here pitch, mute and playOnAwake. The clip is
    // written back as its resource path.
    EXPECT_EQ(
        host::ToJson(source),
        R"({"clip":"Audio/theme","volume":0.5,"pitch":1.0,"mute":false,"loop":true,"playOnAwake":true})");

    // null clears the clip, whereas a value of another type is refused with an error that names
    // the field.
    ASSERT_TRUE(host::FromJsonOverwrite(R"({"clip": null})", source));
    EXPECT_FALSE(source.clip);
    EXPECT_FALSE(host::FromJsonOverwrite(R"({"clip": 3})", source, &error));
    EXPECT_EQ(error, "clip: expected a sound clip's resource path");
}

TEST_F(AudioTest, PlayOneShotRecordsTheSourcesMixScaledByTheShot) {
    const struct {
        float volume, scale, pitch;
        bool mute;
        // Source volume times shot scale, so 0.5 * 0.5 = 0.25. Muting does not zero it: the muted
        // case still records 0.8 and carries the mute as a separate flag.
        float heardVolume;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, false, 1.0f},
        {0.5f, 0.5f, 1.2f, false, 0.25f},
        {0.8f, 1.0f, 0.9f, true, 0.8f},
    };
    for (const auto& c : cases) {
        AudioSource* source = Speaker();
        source->volume = c.volume;
        source->pitch = c.pitch;
        source->mute = c.mute;
        source->PlayOneShot(AudioClip::Load("Audio/theme"), c.scale);
        ASSERT_FALSE(audio->plays().empty());
        const auto& play = audio->plays().back();
        EXPECT_EQ(play.source, source->instanceID());
        EXPECT_EQ(play.clip, "Audio/theme");
        EXPECT_FLOAT_EQ(play.volume, c.heardVolume);
        EXPECT_EQ(play.pitch, c.pitch);
        EXPECT_EQ(play.muted, c.mute);
        EXPECT_TRUE(play.oneShot);
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(AudioTest, APlayEndsOnceTheClipsLengthHasPassedInGameTimeAtItsPitch) {
    // The clip lasts 0.5 s divided by the size of the pitch, so pitch 2 ends it after 0.25 s,
    // between frames 2 and 3, and -1 counts like 1. A time scale of 0.5 makes a frame worth 0.05
    // s, which moves the end to frame 10. Where the end falls on a whole frame, the counts lie on
    // either side of it, so rounding cannot decide the result.
    const struct {
        float pitch, timeScale;
        int stillPlayingAfter, doneAfter;  // frames of 0.1 s
    } cases[] = {
        {1, 1, 4, 6}, {2, 1, 2, 3}, {0.5f, 1, 9, 11}, {-1, 1, 4, 6}, {1, 0.5f, 9, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
        host::Time::SetTimeScale(c.timeScale);
        for (bool oneShot : {false, true}) {
            AudioSource* source = Speaker();
            source->pitch = c.pitch;
            SCOPED_TRACE(oneShot ? "one-shot" : "main clip");
            oneShot ? source->PlayOneShot(source->clip) : source->Play();
            ExpectPlayingUntil(*source, c.stillPlayingAfter, c.doneAfter);
        }
    }
}

TEST_F(AudioTest, AOneShotKeepsTheSourcePlayingPastItsMainClip) {
    AudioSource* source = Speaker();
    source->Play();
    source->PlayOneShot(AudioClip::Load("Audio/theme"));
    // The main clip is over after 5 frames; the one-shot lasts 2 s, so the source is still playing
    // at frame 10 and done by 21.
    ExpectPlayingUntil(*source, 10, 21);
}

TEST_F(AudioTest, ALoopingClipPlaysUntilStopped) {
    AudioSource* source = Speaker();
    source->loop = true;
    source->Play();
    // Three seconds, or six rounds of the clip.
    Step(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(audio->plays().back().loop);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->stops(), std::vector<int>{source->instanceID()});

    source->loop = false;
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(audio->plays().back().loop) << "a one-shot never loops";
}

TEST_F(AudioTest, TurningLoopingOffLetsTheCurrentRoundFinish) {
    AudioSource* source = Speaker();
    source->loop = true;
    source->Play();
    Step(7);  // 0.2 s into the second round
    source->loop = false;
    // After 0.7 s, 0.3 s of the second round remain: two more frames reach 0.9 s and four reach
    // 1.1 s, with the round ending at 1.0 s.
    ExpectPlayingUntil(*source, 2, 4);
}

TEST_F(AudioTest, MixChangesReachThePlayingSoundsOncePerChange) {
    AudioSource* source = Speaker();
    source->Play();
    // A frame without changes first: the opening mix travels with the play itself and must not be
    // recorded as a change.
    Step();
    source->mute = true;
    source->volume = 0;
    // Two fields changed before one frame give a single mix, and the second frame, with nothing
    // new, adds none.
    Step(2);
    ASSERT_EQ(audio->mixes().size(), 1u);
    EXPECT_EQ(audio->mixes()[0].source, source->instanceID());
    EXPECT_EQ(audio->mixes()[0].mix, (host::AudioMix{0, 1, true}));

    // Eight frames have now passed since Play, 0.8 s against a clip of 0.5 s, so the pitch change
    // below has no playing sound to reach.
    Step(5);  // the clip is over
    source->pitch = 2;
    Step();
    EXPECT_EQ(audio->mixes().size(), 1u);
}

TEST_F(AudioTest, ASourcePlaysOnlyWhileLiveAndWithAClip) {
    AudioSource* source = Speaker();
    // Otherwise enabling the source again further down would start the clip and add a second play.
    source->playOnAwake = false;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->stops(), std::vector<int>{source->instanceID()});

    source->Play();
    source->SetEnabled(true);
    source->clip = AudioClip();
    source->Play();
    source->PlayOneShot(AudioClip());
    // Only the first Play got through: the others were refused for a disabled source or an empty
    // clip, with one warning each.
    EXPECT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        (std::vector<std::string>{"Can not play a disabled audio source on Speaker",
                                  "No sound clip to play on Speaker", "No sound clip to play on Speaker"}));
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenTheSourceGoesLive) {
    auto* object = host::SceneObject::Create("Music");
    // Keeps the source from going live until its clip and loop are set; activation then starts it
    // at once with both.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = AudioClip::Load("Audio/theme");
    source->loop = true;
    EXPECT_TRUE(audio->plays().empty());

    object->SetActive(true);
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].clip, "Audio/theme");
    EXPECT_TRUE(audio->plays()[0].loop);

    auto* quiet = host::SceneObject::Create("Quiet")->AddComponent<AudioSource>();
    quiet->playOnAwake = false;
    quiet->clip = source->clip;
    quiet->SetEnabled(false);
    // Going live again with playOnAwake off starts nothing, although the clip is set.
    quiet->SetEnabled(true);
    EXPECT_EQ(audio->plays().size(), 1u);
}

TEST_F(AudioTest, TheListenerVolumeIsClampedAndGivenToEveryBackend) {
    host::AudioListener::SetVolume(2);
    EXPECT_EQ(host::AudioListener::volume(), 1);
    host::AudioListener::SetVolume(0.25f);
    EXPECT_EQ(audio->listenerVolume(), 0.25f);
    // A backend chosen later still gets the current volume, since the listener's value is kept
    // apart from the backend.
    EXPECT_EQ(host::Audio::UseRecording().listenerVolume(), 0.25f);
    // The volume is global, so full volume is restored for the tests that follow.
    host::AudioListener::SetVolume(1);
}

}  // namespace
