/*
 * Plays sounds through the engine and measures what comes out, then checks the sound files
 * themselves. LoopbackTest sets a device that hands its output back as samples, and Hear steps the
 * engine and renders that device in turn, so that loudness can be compared as numbers. AudioTest
 * alone sets no device, which leaves a source to end by time. The tests at the end need no engine
 * and read the files directly.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <span>

#include "SourceDirectory.h"
#include "engine/EngineTest.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Clock.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(kSourceDirectory) / "assets/audio";

// The root mean square of every `stride`th sample.
float Level(std::span<const float> samples, std::size_t first = 0, std::size_t stride = 1) {
    // The samples of the channels alternate, so in stereo a stride of 2 picks one side: first = 0
    // is the left, first = 1 the right. The sum is a double to keep small squares from getting
    // lost.
    double energy = 0;
    for (std::size_t i = first; i < samples.size(); i += stride) energy += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size() / stride)));
}

class AudioTest : public EngineTest {
protected:
    static AudioSource& Play(AudioSourceFields fields, Vec3 position = {}) {
        SceneObject& object = Scene::current().Create("Source");
        // The object is placed before the source is added, so a sound that starts on activation
        // starts at its place.
        object.setPosition(position);
        fields._playOnActivate = true;
        return object.Add<AudioSource>(fields);
    }

    const AudioClipRef _coin = AudioClip::Load(kSounds / "coin.ogg");
};

class LoopbackTest : public AudioTest {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a device.
        ASSERT_TRUE(_device);
        Audio::current().setDevice(_device);
    }

    std::vector<float> Hear(float seconds) {
        std::vector<float> heard;
        // Engine and device advance by the same step, so neither runs ahead of the other. One
        // second is 32 rounds, without rounding error.
        for (float time = 0; time < seconds; time += kStep) {
            Step();
            std::ranges::copy(_device->Render(kStep), std::back_inserter(heard));
        }
        return heard;
    }

    std::vector<float> HearCoin(Vec3 position, float volume = 1, bool spatial = true) {
        Play({._clip = _coin, ._volume = volume, ._spatial = spatial, ._minDistance = 10}, position);
        return Hear(1);
    }

    const std::shared_ptr<AudioDevice> _device = AudioDevice::OpenLoopback();
};

TEST_F(LoopbackTest, ASpatialSourceFadesWithDistanceAndVolume) {
    const float full = Level(HearCoin({0, 0, 3}));
    ASSERT_GT(full, 0.01f);
    EXPECT_NEAR(Level(HearCoin({0, 0, 10})) / full, 1, 0.02f);
    // Up to the minimum distance of 10 the sound is at full level, beyond it the level falls as 10
    // / distance: 10 / 40 = 0.25.
    EXPECT_NEAR(Level(HearCoin({0, 0, 40})) / full, 0.25f, 0.02f);
    EXPECT_NEAR(Level(HearCoin({0, 0, 3}, 0.4f)) / full, 0.4f, 0.02f);
    EXPECT_NEAR(Level(HearCoin({0, 0, 400}, 1, false)) / Level(HearCoin({}, 1, false)), 1, 0.02f);
}

TEST_F(LoopbackTest, WhatIsToTheListenersRightIsHeardOnTheRight) {
    SceneObject& ears = Scene::current().Create("Ears");
    ears.Add<AudioListener>();
    ears.setPosition({100, 0, 0});
    for (const float yaw : {0.0f, 90.0f}) {
        ears.setRotation(Yaw(yaw));
        // The coin lies 5 to the right in the listener's own space. After the turn by 90 degrees
        // that is along the world's z axis, so only a listener whose rotation counts still hears
        // it on the right.
        const auto heard = HearCoin(ears.TransformPoint({5, 0, 0}));
        EXPECT_GT(Level(heard, 1, 2), 2 * Level(heard, 0, 2)) << yaw;
    }
}

TEST_F(LoopbackTest, MusicGoesOnPastItsEndAndAfterAStall) {
    const AudioClipRef music = AudioClip::Load(kSounds / "music_menu.ogg");
    AudioSource& source = Play({._clip = music, ._loop = true});
    Hear(music->length() - 1);
    // The 32 pieces of 1/16 s cover two seconds, from about one second before the end of the clip
    // to one second after it. Each is measured alone, so that a short gap is not averaged away.
    for (int i = 0; i < 32; ++i) EXPECT_GT(Level(Hear(2 * kStep)), 0.01f) << i;

    // The device takes five seconds of sound while the engine makes no step, as in a long frame.
    _device->Render(5);
    EXPECT_GT(Level(Hear(0.25f)), 0.01f);

    source.object().SetActive(false);
    // Not measured: it gives the sound time to die away.
    Hear(0.25f);
    EXPECT_LT(Level(Hear(0.25f)), 0.0001f);
}

TEST_F(LoopbackTest, MoreSoundsThanVoicesNeitherClipNorSilenceLaterOnes) {
    for (int i = 0; i < 400; ++i) Play({._clip = _coin, ._volume = 0.1f});
    // Simply added up, 400 coins at volume 0.1 would reach up to 40 times the peak of one coin.
    EXPECT_THAT(std::ranges::max(Hear(1)), testing::AllOf(testing::Gt(0.5f), testing::Le(1.01f)));
    EXPECT_GT(Level(HearCoin({})), 0.01f);
}

TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsClipsLengthOfRealTime) {
    Clock::current().setTimeScale(0);
    const AudioSource& source = Play({._clip = _coin});
    // Run rounds up to whole steps. A clip of 16 steps has played 14 here and 17 after the next
    // three, so the end is met from both sides although game time stands still.
    Run(_coin->length() - 2 * kStep);
    EXPECT_TRUE(source.isPlaying());
    Step(3);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioClipTest, ABrokenFileIsNamed) {
    const support::TemporaryFolder folder;
    folder.Write("text.ogg", "no sound in here");
    std::filesystem::copy(kSounds / "win.ogg", folder.path() / "cut.ogg");
    std::filesystem::resize_file(folder.path() / "cut.ogg", 5000);
    for (const std::string name : {"text.ogg", "cut.ogg", "missing.ogg"}) {
        EXPECT_THAT([&] { AudioClip::Load(folder.path() / name); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
}

TEST(ShippedSoundsTest, NoneClipsAllAreEvenlyLoudAndMusicLoopsWithoutAGap) {
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        SCOPED_TRACE(entry.path().string());
        SoundFile file(entry.path());
        const std::vector<float> samples = file.Read(file.frames());
        // With a projection, max still returns the sample itself, which may be negative, hence the
        // outer abs.
        EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), 0.95f);

        const std::span<const float> all(samples);
        // A tenth of a second over all channels: 4410 samples for mono at 44100 Hz. A shorter
        // sound is one window.
        const auto window = std::min(all.size(), static_cast<std::size_t>(file.rate() * file.channels() / 10));
        float loudest = 0;
        for (std::size_t at = 0; at + window <= all.size(); at += window / 4) {
            loudest = std::max(loudest, Level(all.subspan(at, window)));
        }
        // From -21 to -11 dB, which is a root mean square of about 0.09 to 0.28.
        EXPECT_NEAR(20 * std::log10(loudest), -16, 5);

        if (!entry.path().filename().string().starts_with("music")) {
            EXPECT_EQ(file.channels(), 1) << "only a mono sound can be placed";
            continue;
        }
        EXPECT_GT(file.frames(), 60 * file.rate());
        EXPECT_GT(std::min(Level(all.first(window)), Level(all.last(window))), 0.01f);
        // In stereo, the first and the last sample of the left channel. A jump between them would
        // click at each loop.
        EXPECT_NEAR(all.front(), all[all.size() - 2], 0.03f);
    }
}

}  // namespace
}  // namespace engine
