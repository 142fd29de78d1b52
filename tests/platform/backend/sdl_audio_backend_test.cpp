/*
 * The SDL backend is exercised directly through its voices, and then behind an AudioSystem with a
 * playing source. The driver hint has to be set before OpenSdlAudioBackend, which chooses its
 * device then. Start returns 0 when nothing can be played, and any other value names one
 * particular sound. The last test asks for a driver that does not exist, to see how the engine
 * goes on without sound.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "platform/backend/sdl_audio_backend.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

// Runs against SDL's dummy audio driver, which takes sound at the device's pace and plays nothing.
class SdlAudioBackendTest : public TestSupport::EngineFixture {
protected:
    // Done here and not in a constructor because ASSERT_NE needs a function it can return from.
    // The override priority makes the hint win over an SDL_AUDIODRIVER environment variable.
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        backend = OpenSdlAudioBackend();
        ASSERT_NE(backend, nullptr);
    }
    // Hints are global to the process, so the dummy driver would otherwise stay chosen for later
    // tests.
    void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    std::unique_ptr<AudioBackend> backend;
    // Real samples are needed: a clip made with AudioClip::Silent gets no voice from this backend.
    std::unique_ptr<AudioClip> tone = Synth::MakeClip("Tone", {.wave = Synth::Wave::Sine, .duration = 0.5f});
};

TEST_F(SdlAudioBackendTest, VoicesStartAtAnyOffsetPitchAndLoopAndStopOnlyThemselves) {
    EXPECT_TRUE(backend->audible());
    const AudioBackend::Voice plain = backend->Start(*tone, 0, 1, 0.5f, false);
    const AudioBackend::Voice looped = backend->Start(*tone, 0.3, 1.5f, 1, true);
    const AudioBackend::Voice high = backend->Start(*tone, 0.1, 2, 1, false);
    EXPECT_NE(plain, 0u);
    EXPECT_NE(looped, 0u);
    EXPECT_NE(high, 0u);
    // The tone is 0.5 seconds long, so at 0.6 there is nothing left to play.
    EXPECT_EQ(backend->Start(*tone, 0.6, 1, 1, false), 0u);  // past the end of a clip that does not loop
    auto silent = AudioClip::Silent("Silent", 1);
    EXPECT_EQ(backend->Start(*silent, 0, 1, 1, false), 0u);
    backend->SetPaused(looped, true);
    backend->SetVolume(looped, 0.2f);
    backend->SetPaused(looped, false);
    backend->Stop(plain);
    backend->Stop(plain);  // twice is harmless
    const AudioBackend::Voice again = backend->Start(*tone, 0, 1, 1, false);  // takes the freed channel
    // The channel is reused but the voice value is new. That lets the backend tell an old handle
    // from the sound now on the same channel.
    EXPECT_NE(again, plain);
    backend->SetVolume(plain, 1);  // a stale voice changes nothing
    backend->Stop(plain);
    backend->Stop(looped);
    backend->Stop(high);
    backend->Stop(again);
}

TEST_F(SdlAudioBackendTest, ManySoundsAtOnceSkipWhatNoChannelTakes) {
    std::vector<AudioBackend::Voice> voices;
    // Looping keeps each sound alive, so no channel comes free while the 40 are being started.
    for (int i = 0; i < 40; ++i) voices.push_back(backend->Start(*tone, 0, 1, 1, true));
    // 32 sounds find a channel and 40 - 32 = 8 get voice 0. The eight refusals share one warning.
    EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 8);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    // Includes the zero voices, which Stop has to accept.
    for (AudioBackend::Voice v : voices) backend->Stop(v);
}

TEST_F(SdlAudioBackendTest, SourcesPlayThroughTheDeviceOnTheSameTimeline) {
    // The system takes the backend over, so the fixture's pointer is empty from here on.
    engine.AddSystem<AudioSystem>(std::move(backend));
    AudioSource& s = world().CreateObject("Music").AddComponent<AudioSource>([&](AudioSource& a) { a.clip = tone.get(); });
    s.PlayOneShot(tone.get());
    Frames(15);
    s.pitch = 0.5f;
    Frames(15);
    EXPECT_TRUE(s.isPlaying());
    // 15 frames at pitch 1 give 0.25 and 15 at half pitch give 0.125. The time comes from the
    // frames and the pitch, not from how far the device has got.
    EXPECT_NEAR(s.time(), 0.375f, 0.001f);
    // The remaining 0.125 seconds take 15 frames at half pitch, so 40 are ample for the clip and
    // the one-shot.
    Frames(40);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 0);
}

using SdlAudioDeviceTest = TestSupport::EngineFixture;

// Uses the plain engine fixture, because SetUp above would open a working device first.
TEST_F(SdlAudioDeviceTest, WithNoDeviceThereIsOneWarningAndNoBackend) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    std::unique_ptr<AudioBackend> backend = OpenSdlAudioBackend();
    // Reset before the checks, so a failure in them cannot leave the bad driver name behind.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "sound is off"));
    EXPECT_FALSE(AudioSystem(std::move(backend)).backend().audible());  // the silent backend stands in
}

}  // namespace
