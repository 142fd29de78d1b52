/*
 * AudioSource is tested on simulated time, with a backend that records calls where a sound device
 * would be. A source keeps its own clock from the frames and the pitch, and the AudioSystem turns
 * its state into Start, Stop and SetVolume calls on the backend. Tests compare both sides: what
 * the source reports, and what reached the recorder. One test uses a separate engine with the
 * default silent backend to show that clips end without any device.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

// Records what the audio system asks of a device.
class RecordingBackend : public AudioBackend {
public:
    // The arguments of one Start call, kept in call order, so started[0] is the first sound and
    // back() the latest.
    struct Started {
        const AudioClip* clip;
        double offset;
        float pitch, volume;
        bool loop;
    };
    std::vector<Started> started;
    std::vector<Voice> stopped;
    // Negative until SetVolume is first called, so a missing call cannot pass for a volume of 0.
    float lastVolume = -1;
    Voice Start(const AudioClip& clip, double offset, float pitch, float volume, bool loop) override {
        started.push_back({&clip, offset, pitch, volume, loop});
        // The size after the push, so voices count from 1 and 0 is left to mean no voice.
        return Voice(started.size());
    }
    void Stop(Voice v) override {
        // Stopping voice 0 is not recorded, so the size of stopped counts real voices only.
        if (v) stopped.push_back(v);
    }
    void SetPaused(Voice, bool) override {}
    void SetVolume(Voice, float v) override { lastVolume = v; }
    bool audible() const override { return true; }
};

class AudioSourceTest : public TestSupport::EngineFixture {
protected:
    AudioSourceTest() {
        auto b = std::make_unique<RecordingBackend>();
        // The raw pointer is taken before the move. The system owns the backend from then on, and
        // the tests only look into it.
        backend = b.get();
        engine.AddSystem<AudioSystem>(std::move(b));
    }
    AudioSource& Source(AudioClip* clip, bool loop = false) {
        return world().CreateObject("Sound").AddComponent<AudioSource>([&](AudioSource& s) {
            s.clip = clip;
            s.loop = loop;
            // Off, so that started holds only what a test asked for.
            s.playOnAwake = false;
        });
    }
    // Silent clips are enough here: the tests look at lengths and calls, not at samples.
    std::unique_ptr<AudioClip> second = AudioClip::Silent("Second", 1.0f);
    std::unique_ptr<AudioClip> beep = AudioClip::Silent("Beep", 0.25f);
    RecordingBackend* backend;
};

TEST_F(AudioSourceTest, AClipEndsAtItsLengthWithNoDevice) {
    auto bare = std::make_unique<Engine>();  // the silent backend, as headless runs have it
    bare->AddSystem<AudioSystem>();
    AudioSource& s = bare->world().CreateObject("Music").AddComponent<AudioSource>([&](AudioSource& a) {
        a.clip = second.get();
    });  // plays on awake
    EXPECT_TRUE(s.isPlaying());
    // 57 steps reach 0.95 of the one-second clip. Five more pass its end.
    for (int i = 0; i < 57; ++i) bare->Step(1.0f / 60);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.95f, 0.001f);
    for (int i = 0; i < 5; ++i) bare->Step(1.0f / 60);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0);  // an ended clip is back at its start
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAround) {
    AudioSource& s = Source(second.get(), true);
    s.Play();
    // 75 frames are 1.25 seconds, which wraps to 0.25 in the one-second clip.
    Frames(75);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.001f);
    EXPECT_EQ(backend->started.size(), 1u);  // the device loops by itself
    EXPECT_TRUE(backend->started[0].loop);
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopWithoutStoppingTheClip) {
    AudioSource& s = Source(second.get());
    s.volume = 0.8f;
    s.Play();
    Frames(6);
    s.PlayOneShot(beep.get(), 0.5f);
    s.PlayOneShot(beep.get());
    EXPECT_EQ(s.oneShotCount(), 2);
    EXPECT_FLOAT_EQ(backend->started.back().volume, 0.8f);
    // started[0] is the clip itself, so [1] is the first one-shot. Its scale multiplies the source
    // volume: 0.8 * 0.5 = 0.4. The second has no scale and keeps 0.8.
    EXPECT_FLOAT_EQ(backend->started[1].volume, 0.4f);
    Frames(6);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.2f, 0.001f);
    // The one-shots are now 22 frames old, 0.37 seconds against their 0.25. The clip is at 28
    // frames, 0.47 of its one second, and plays on.
    Frames(16);
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_TRUE(s.isPlaying());
    // Both stops belong to the one-shots; the clip's voice was not touched.
    EXPECT_EQ(backend->stopped.size(), 2u);
}

TEST_F(AudioSourceTest, TimeRunsWithPitchAndUnscaledTime) {
    AudioSource& s = Source(second.get());
    s.pitch = 2;
    s.Play();
    Time::SetTimeScale(0);  // sound goes on while the game is paused
    Frames(15);
    // 15 frames at double pitch: 0.25 * 2 = 0.5 seconds of the clip.
    EXPECT_NEAR(s.time(), 0.5f, 0.001f);
    s.pitch = 0.5f;
    Frames(1);
    EXPECT_EQ(backend->started.size(), 2u);  // a new pitch restarts the voice where the clip is
    // The offset includes the frame just run, already at the new pitch: half of 1/60 is 1/120.
    EXPECT_NEAR(backend->started[1].offset, 0.5f + 1.0f / 120, 0.001f);
    EXPECT_FLOAT_EQ(backend->started[1].pitch, 0.5f);
}

TEST_F(AudioSourceTest, PauseHoldsAndSettingTheTimeMovesTheClip) {
    AudioSource& s = Source(second.get());
    s.Play();
    Frames(12);
    s.Pause();
    // Half a second passes while paused. The clock must stay at the 12 frames, or 0.2 seconds, it
    // had reached.
    Frames(30);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.2f, 0.001f);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    s.SetTime(0.7f);
    // Moving a playing clip starts a new voice at the new offset, at once and without waiting for
    // a frame.
    EXPECT_NEAR(backend->started.back().offset, 0.7f, 1e-6);
    s.SetTime(42);  // clamped to the clip
    EXPECT_FLOAT_EQ(s.time(), 1);
    s.Stop();
    s.SetTime(0.4f);  // where the next Play starts
    s.Play();
    EXPECT_NEAR(s.time(), 0.4f, 1e-6);
    s.Play();  // playing already: from the start
    EXPECT_FLOAT_EQ(s.time(), 0);
}

TEST_F(AudioSourceTest, VolumeFollowsTheSourceTheListenerAndMute) {
    AudioSource& s = Source(second.get(), true);
    s.Play();
    AudioListener::SetVolume(0.5f);
    // Volumes reach the device when a frame runs, so each change is followed by one.
    Frames(1);
    EXPECT_FLOAT_EQ(backend->lastVolume, 0.5f);
    s.volume = 0.5f;
    Frames(1);
    // Source and listener multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(backend->lastVolume, 0.25f);
    s.mute = true;
    Frames(1);
    EXPECT_FLOAT_EQ(backend->lastVolume, 0);
    // The listener volume is static and would carry over into other tests if left at one half.
    AudioListener::SetVolume(1);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneAndDeactivationStopsAll) {
    AudioSource& s = Source(second.get());
    s.Play();
    s.PlayOneShot(beep.get());
    Frames(3);
    s.clip = beep.get();
    // The changed clip is noticed in the next frame. It ends the old clip without starting the new
    // one, and the one-shot keeps sounding.
    Frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0);
    EXPECT_EQ(s.oneShotCount(), 1);
    s.gameObject().SetActive(false);
    // Deactivation works at once, with no frame in between, and unlike the clip change it ends
    // one-shots too.
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_EQ(engine.GetSystem<AudioSystem>()->soundingSources(), 0);
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesTheSystem) {
    AudioSource& a = Source(second.get(), true);
    // Both sources loop, so neither can drop out of the count by reaching its end.
    AudioSource& b = Source(second.get(), true);
    a.Play();
    b.Play();
    world().Destroy(a.gameObject());
    Frames(2);
    EXPECT_EQ(engine.GetSystem<AudioSystem>()->soundingSources(), 1);
    EXPECT_TRUE(b.isPlaying());
}

}  // namespace
