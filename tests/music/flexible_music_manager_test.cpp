/*
 * Exercises the music manager over silent clips, and in the last part over real sound files, by
 * calling its controls and letting simulated time pass. Results are read from three places: the
 * manager's own state, the audio source it drives, and the control messages a recorder on the same
 * object writes down. Fades need time to run, so many tests wait for one to end before the next
 * step. Only one manager can live at a time, so a test that needs several in turn destroys each
 * before making the next.
 */
#include "music/flexible_music_manager.h"

#include <gtest/gtest.h>

#include "helpers/sound_files.h"
#include "helpers/temp_folder.h"
#include "music/music_fixture.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_system.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"

using namespace Platform;
using Music::FlexibleMusicManager;
using Strings = std::vector<std::string>;

namespace {

class MusicManagerTest : public TestSupport::MusicFixture {
protected:
    // A started manager playing track 0, messages forgotten.
    FlexibleMusicManager& Playing(int count) {
        FlexibleMusicManager& m = Manager(count, true);
        Frames(1);
        // Starting sends messages of its own, which would otherwise stand before those a test
        // wants to compare.
        recorder->heard.clear();
        return m;
    }
};

TEST_F(MusicManagerTest, StartingWithPlayOnAwakePlaysTheFirstClipAtOnceWithoutAFade) {
    FlexibleMusicManager& m = Manager(3, true);
    Frames(1);
    EXPECT_EQ(recorder->heard, (Strings{"ChangeTrack", "Pause", "Play"}));
    EXPECT_TRUE(m.IsPlaying());
    EXPECT_EQ(m.CurrentTrackNumber(), 0);
    EXPECT_EQ(m.fadeTime, 0);
    EXPECT_FLOAT_EQ(Source(m).volume, 0.5f);
    EXPECT_TRUE(Source(m).isPlaying());
    // The manager starts the music itself, so the source must not also start by its own switch.
    EXPECT_FALSE(Source(m).playOnAwake);
}

TEST_F(MusicManagerTest, NextOnTheLastClipWithoutRecycleStartsOverFromTrackZeroWithAFadeIn) {
    FlexibleMusicManager& m = Playing(3);
    // The manager is playing here, so running past the end begins again at track 0. While paused,
    // the same step ends in track -1, as the table in the next test shows.
    m.NoRecycle();
    m.Next();
    m.Next();
    // Lets the fades of the first two changes run out before the messages are cleared.
    Seconds(2);
    recorder->heard.clear();
    m.Next();
    EXPECT_EQ(recorder->heard,
              (Strings{"Pause", "Pause", "ChangeTrack", "Pause", "ChangeTrack", "Play", "ChangeTrack", "Pause"}));
    EXPECT_EQ(m.CurrentTrackNumber(), 0);
    EXPECT_TRUE(m.IsPlaying());
    EXPECT_GT(m.fadeTime, 0);
    EXPECT_EQ(Source(m).clip, m.GetPlayListClip(0));
    EXPECT_FLOAT_EQ(Source(m).time(), 0);
}

TEST_F(MusicManagerTest, TrackChangesWrapWithRecycleAndEndInNoTrackWithoutIt) {
    const struct {
        const char* name;
        bool recycle;
        bool next;  // else Previous
        int from, to;
    } cases[] = {
        {"previous from the first wraps to the last", true, false, 0, 2},
        {"next from the last wraps to the first", true, true, 2, 0},
        {"previous from the first without recycle", false, false, 0, -1},
        {"next from the last while paused without recycle", false, true, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made without play on awake, so each change happens while paused and must not start the
        // music.
        FlexibleMusicManager& m = Manager(3);
        Frames(1);
        m.trackNumber = c.from;
        m.recycle = c.recycle;
        c.next ? m.Next() : m.Previous();
        EXPECT_EQ(m.CurrentTrackNumber(), c.to);
        EXPECT_FALSE(m.IsPlaying());
        // A second manager would remove itself while this one lives, so it has to be gone before
        // the next case.
        world().Destroy(m.gameObject());
        Frames(1);
    }
}

TEST_F(MusicManagerTest, PauseFadesOutAndPlayResumesWhereItPausedFadingInOnlyOverARunningFade) {
    FlexibleMusicManager& m = Playing(1);
    Seconds(42);
    m.Pause();
    // The place is saved when the pause begins, not when the fade-out ends.
    EXPECT_FLOAT_EQ(m.saveTime, Source(m).time());
    const float paused = m.saveTime;
    Seconds(0.5f);
    EXPECT_TRUE(Source(m).isPlaying());  // fading out: the music still sounds, lower
    EXPECT_LT(Source(m).volume, 0.5f);
    m.Play();  // over the running fade-out: a fade-in from there
    EXPECT_GT(m.fadeTime, 0);
    // The source ran on for half a second during the fade, and Play takes it back to the saved
    // place.
    EXPECT_FLOAT_EQ(Source(m).time(), paused);

    m.Pause();
    Seconds(1.5f);
    EXPECT_FALSE(Source(m).isPlaying());  // the fade-out is over: stopped, at the place to resume
    EXPECT_FLOAT_EQ(Source(m).time(), m.saveTime);
    const float second = m.saveTime;
    m.Play();  // from silence: at once, at full volume
    EXPECT_EQ(m.fadeTime, 0);
    EXPECT_FLOAT_EQ(Source(m).volume, 0.5f);
    EXPECT_FLOAT_EQ(Source(m).time(), second);
}

TEST_F(MusicManagerTest, PausingWhileMutedFadesOutAndPlayAfterUnmutingResumesThere) {
    FlexibleMusicManager& m = Playing(1);
    m.ToggleMute();
    Seconds(42);
    m.Pause();
    const float paused = m.saveTime;
    EXPECT_NEAR(paused, 42, 0.05);
    Seconds(2);
    // A muted source still goes through the fade-out and is stopped at its end, at the saved
    // place.
    EXPECT_FALSE(Source(m).isPlaying());
    EXPECT_FLOAT_EQ(Source(m).time(), paused);
    m.ToggleMute();
    m.Play();
    Frames(1);
    EXPECT_TRUE(Source(m).isPlaying());
    EXPECT_NEAR(Source(m).time(), paused, 0.05);
}

TEST_F(MusicManagerTest, PlayingWhileMutedKeepsPlayingSilently) {
    FlexibleMusicManager& m = Playing(2);
    m.ToggleMute();
    m.Pause();
    m.Play();  // over the running fade-out: a fade-in to volume 0
    // Long enough for the fade to end. Reaching volume 0 at the end of a fade-in must not be taken
    // for a finished fade-out, which would stop the source.
    Seconds(3);
    EXPECT_TRUE(Source(m).isPlaying());
    EXPECT_EQ(m.CurrentTrackNumber(), 0);
    EXPECT_FLOAT_EQ(Source(m).volume, 0);
}

TEST_F(MusicManagerTest, ASecondPauseKeepsThePlaceToResume) {
    FlexibleMusicManager& m = Playing(1);
    Seconds(42);
    m.Pause();
    const float paused = m.saveTime;
    // Paused again during the fade, and once more below after the source has stopped. Neither may
    // replace the saved place.
    m.Pause();
    EXPECT_FLOAT_EQ(m.saveTime, paused);
    Seconds(2);
    m.Pause();
    m.Play();
    EXPECT_FLOAT_EQ(Source(m).time(), paused);
    // Guards against both times being 0, which would satisfy the comparison above.
    EXPECT_GT(paused, 41);
}

TEST_F(MusicManagerTest, AZeroFadeOutStopsAtOnceAndPlayResumesThere) {
    FlexibleMusicManager& m = Playing(1);
    EXPECT_TRUE(m.SetFadeOut(0).empty());
    Seconds(10);
    m.Pause();
    // No frame has run since Pause, so the stop happens inside the call itself.
    EXPECT_FALSE(Source(m).isPlaying());
    EXPECT_FLOAT_EQ(Source(m).time(), m.saveTime);
    const float paused = m.saveTime;
    Seconds(1);
    EXPECT_FALSE(Source(m).isPlaying());
    m.Play();
    EXPECT_TRUE(Source(m).isPlaying());
    EXPECT_FLOAT_EQ(Source(m).time(), paused);
}

TEST_F(MusicManagerTest, ATrackOutsideAShrunkListHasNoClipAndNothingBreaks) {
    FlexibleMusicManager& m = Playing(4);
    m.trackNumber = 3;
    // Indexes outside the list, above and below, remove nothing.
    m.RemoveFromPlayList(7);
    m.RemoveFromPlayList(-1);
    EXPECT_EQ(m.GetPlayListLength(), 4);
    // Removing the last clip leaves track number 3 pointing past a list of three, so there is no
    // current clip.
    m.RemoveFromPlayList(3);
    EXPECT_EQ(m.NowPlaying(), nullptr);
    m.Pause();
    m.Play();  // the fade loads nothing for a missing clip
    Seconds(2);
    m.ClearPlayList();
    EXPECT_EQ(m.NowPlaying(), nullptr);
    // Stepping and shuffling must also cope with a list of length 0, where there is nothing to
    // wrap around to.
    m.Next();
    m.Previous();
    m.Shuffle();
    Seconds(2);
    EXPECT_EQ(m.CurrentTrackNumber(), -1);
}

TEST_F(MusicManagerTest, PlayTrackStartsThatClipAndIgnoresAnIndexOutsideTheList) {
    FlexibleMusicManager& m = Playing(3);
    Seconds(5);
    m.PlayTrack(2);
    EXPECT_EQ(recorder->heard, (Strings{"Pause", "ChangeTrack", "Play"}));
    EXPECT_EQ(m.CurrentTrackNumber(), 2);
    EXPECT_TRUE(m.IsPlaying());
    // The new clip begins at its start, not at the 5 seconds the old one had reached.
    EXPECT_FLOAT_EQ(Source(m).time(), 0);
    // With three clips, 3 is the first index past the end. A refused index leaves the current
    // track alone.
    m.PlayTrack(3);
    m.PlayTrack(-1);
    EXPECT_EQ(m.CurrentTrackNumber(), 2);
}

TEST_F(MusicManagerTest, SeekingIsClampedToTheClipAndWaitsForPlayWhilePaused) {
    FlexibleMusicManager& m = Manager(1);
    Frames(1);
    m.MoveForward(95);  // nothing has played yet: no clip in the source, nothing to move
    EXPECT_FLOAT_EQ(m.TimeInSeconds(), 0);
    // Playing and pausing at once puts the clip into the source with the saved place still at 0.
    m.Play();
    m.Pause();
    // Waits out the fade-out, so that the seeks below work on a stopped source.
    Seconds(1.1f);
    m.MoveForward(95);
    EXPECT_FLOAT_EQ(m.saveTime, 95);
    EXPECT_FLOAT_EQ(m.TimeInSeconds(), 95);
    // 95 + 10 = 105 is held to the clip's 100 seconds, and 100 - 250 below is held to 0.
    m.MoveForward(10);
    EXPECT_FLOAT_EQ(m.TimeInSeconds(), 100);
    m.MoveBackward(250);
    EXPECT_FLOAT_EQ(m.TimeInSeconds(), 0);
    m.MoveForward(30);
    m.Play();
    EXPECT_FLOAT_EQ(m.TimeInSeconds(), 30);
    m.MoveForward(10);  // playing: fades out and in again, on from the new place
    EXPECT_FLOAT_EQ(m.TimeInSeconds(), 40);
    EXPECT_TRUE(m.IsPlaying());
}

TEST_F(MusicManagerTest, ShuffleMovesEveryClipAndTwoClipsAlwaysSwap) {
    FlexibleMusicManager& m = Manager(2);
    Frames(1);
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        Random::Seed(seed);
        // Drops the three clips the previous seed added, leaving two again.
        m.playList.resize(2);
        AudioClip* first = m.GetPlayListClip(0);
        m.Shuffle();
        // With two clips, the only order that moves both is the swap, whatever the seed.
        EXPECT_EQ(m.GetPlayListClip(1), first);
        for (int i = 0; i < 3; ++i) m.AddToPlayList(Clip("More", 1));
        const std::vector<AudioClip*> before = m.playList;
        m.Shuffle();
        // Clips are compared by pointer, since the added ones share a name.
        for (int i = 0; i < 5; ++i) EXPECT_NE(m.GetPlayListClip(i), before[std::size_t(i)]);
    }
    // A single clip has no other place to go, so it stays.
    m.playList.resize(1);
    AudioClip* only = m.GetPlayListClip(0);
    m.Shuffle();
    EXPECT_EQ(m.GetPlayListClip(0), only);
}

TEST_F(MusicManagerTest, FadeTimesOutsideZeroToTenAreRefusedWithTheirValue) {
    FlexibleMusicManager& m = Manager(1);
    // The upper bound itself is accepted. A refused value comes back in the text, and the field
    // keeps what it had.
    EXPECT_EQ(m.SetFadeOut(10), "");
    EXPECT_FLOAT_EQ(m.fadeOutTime, 10);
    EXPECT_EQ(m.SetFadeOut(10.5f), "Fade out time out of range: 10.5");
    EXPECT_EQ(m.SetFadeIn(-1), "Fade in time out of range: -1");
    EXPECT_FLOAT_EQ(m.fadeOutTime, 10);
    EXPECT_FLOAT_EQ(m.fadeInTime, 0.5f);
    // The sender of a message gets no returned text, so the refusal is looked for in the log.
    m.gameObject().SendMessage(Name("SetFadeIn"), Arg(11.0f));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Fade in time out of range: 11"));
}

TEST_F(MusicManagerTest, VolumeIsClampedAndMutingTwiceRestoresIt) {
    FlexibleMusicManager& m = Manager(1);
    // 1.7 is held to 1, and 1 - 3 is held to 0.
    m.SetVolume(1.7f);
    EXPECT_FLOAT_EQ(m.volume, 1);
    m.VolumeDown(3);
    EXPECT_FLOAT_EQ(m.volume, 0);
    m.SetVolume(0.3f);
    // Muting sets the volume to 0 and remembers 0.3 for the second toggle.
    m.ToggleMute();
    EXPECT_FLOAT_EQ(m.volume, 0);
    EXPECT_TRUE(m.IsMuted());
    m.ToggleMute();
    EXPECT_FLOAT_EQ(m.volume, 0.3f);
    // Only muting is announced. The volume changes before it send nothing.
    EXPECT_EQ(recorder->heard, (Strings{"Mute", "UnMute"}));
}

TEST_F(MusicManagerTest, AnEndedClipAdvancesAndRepeatLoopsIt) {
    FlexibleMusicManager& m = Manager(0);
    m.AddToPlayList(Clip("Short", 1));
    m.AddToPlayList(Clip("Other", 1));
    // Can still be set here, because it is read when the manager starts, in the first frame.
    m.playOnAwake = true;
    Frames(1);
    // Past the end of the first one-second clip and about 0.2 seconds into the second.
    Seconds(1.2f);
    EXPECT_EQ(m.CurrentTrackNumber(), 1);
    EXPECT_TRUE(m.IsPlaying());
    m.Repeat();
    // More than three lengths of the clip, so without repeat it would have moved on.
    Seconds(3.5f);
    EXPECT_EQ(m.CurrentTrackNumber(), 1);
    EXPECT_TRUE(Source(m).loop);
    m.NoRepeat();
    m.NoAutoAdvance();
    // The clip ends within this time. With neither repeat nor advance, the manager pauses on the
    // same track.
    Seconds(1.5f);
    EXPECT_EQ(m.CurrentTrackNumber(), 1);
    EXPECT_TRUE(m.IsPaused());
}

TEST_F(MusicManagerTest, AtTimeScaleZeroTheFadeOutStandsStill) {
    FlexibleMusicManager& m = Playing(1);
    Time::SetTimeScale(0);
    m.Pause();
    Seconds(3);
    EXPECT_TRUE(Source(m).isPlaying());
    // The fade runs on scaled time, so after 3 seconds at scale 0 the volume has not moved. It
    // finishes once the scale is back at 1.
    EXPECT_FLOAT_EQ(Source(m).volume, 0.5f);
    Time::SetTimeScale(1);
    Seconds(1.1f);
    EXPECT_FALSE(Source(m).isPlaying());
}

TEST_F(MusicManagerTest, ControlMessagesGoWhereTheSwitchesSayAndAreLogged) {
    FlexibleMusicManager& m = Manager(1);
    GameObject& child = world().CreateObject("Child", &m.gameObject());
    auto& below = child.AddComponent<TestSupport::MessageRecorder>();
    // Sending downward comes on top of the default sending, so the child hears one message and the
    // manager's own object two.
    m.sendControlMessagesDownward = true;
    m.logControlMessages = true;
    m.Pause();
    EXPECT_EQ(recorder->heard, (Strings{"Pause", "Pause"}));  // once per switch that reaches it
    EXPECT_EQ(below.heard, (Strings{"Pause"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Control Message: \"MusicManager_Pause\""));
}

TEST_F(MusicManagerTest, ALaterManagerRemovesItselfAndTheFirstIsFoundAgain) {
    FlexibleMusicManager& first = Manager(1);
    FlexibleMusicManager& second = Manager(1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Duplicate singleton Music (FlexibleMusicManager) created; destroying it now"));
    // The duplicate is destroyed in this frame, so its reference must not be used afterwards.
    Frames(1);
    EXPECT_EQ(FlexibleMusicManager::instance(), &first);
    EXPECT_TRUE(first.gameObject().persistent());
    (void)second;
}

TEST_F(MusicManagerTest, LoadingFromResourcesAddsEachClipOnce) {
    Resources::Add<AudioClip>("musictest/A", AudioClip::Silent("A", 1));
    Resources::Add<AudioClip>("musictest/B", AudioClip::Silent("B", 1));
    FlexibleMusicManager& m = Manager(0);
    EXPECT_EQ(m.LoadClipsFromResources("musictest"), 2);
    // The folder load skips clips already in the list. Loading one clip by name, below, adds it
    // even when it is there.
    EXPECT_EQ(m.LoadClipsFromResources("musictest"), 0);
    EXPECT_TRUE(m.LoadClipFromResources("musictest/A"));
    EXPECT_EQ(m.GetPlayListLength(), 3);
    EXPECT_FALSE(m.LoadClipFromResources("musictest/Missing"));
    EXPECT_EQ(m.GetPlayListLength(), 3);
}

// A sound device as far as the clips see it: starting a voice reads the clip's samples.
class SampleReadingBackend : public AudioBackend {
public:
    // Reading the samples is what makes a clip decode. Voices count up from 1, so 0 can stand for
    // nothing started.
    Voice Start(const AudioClip& clip, double, float, float, bool) override {
        return clip.samples().empty() ? 0 : ++voices_;
    }
    void Stop(Voice) override {}
    void SetPaused(Voice, bool) override {}
    void SetVolume(Voice, float) override {}
    bool audible() const override { return true; }

private:
    Voice voices_ = 0;
};

class MusicFilesTest : public TestSupport::EngineFixture {
protected:
    MusicFilesTest() {
        engine.AddSystem<AudioSystem>(std::make_unique<SampleReadingBackend>());
        std::filesystem::create_directories(folder.File("music"));
        // 11025 samples at 22050 per second make each file half a second long.
        for (const char* name : {"Dawn", "Dusk", "Noon"}) TestSupport::WriteOgg(folder.File(std::string("music/") + name + ".ogg"), 11025, 1, 22050);
        Resources::SetAssetDirectory(folder.path());
    }
    ~MusicFilesTest() override {
        // Resources are shared by the whole process, so clips and folder are reset before the
        // temporary files go away.
        Resources::Clear();
        Resources::SetAssetDirectory({});
    }
    static int Decoded(const FlexibleMusicManager& m) {
        int n = 0;
        for (const AudioClip* clip : m.playList) n += clip->decoded();
        return n;
    }
    TestSupport::TempFolder folder;
};

TEST_F(MusicFilesTest, TracksAreDecodedOnlyWhenADeviceFirstPlaysThem) {
    GameObject& o = world().CreateObject("Music");
    o.AddComponent<AudioSource>();
    FlexibleMusicManager& m = o.AddComponent<FlexibleMusicManager>();
    // Later lines index into the list, so the test stops here if the clips are not found.
    ASSERT_EQ(m.LoadClipsFromResources("music"), 3);
    Frames(2);
    EXPECT_EQ(Decoded(m), 0);
    EXPECT_FLOAT_EQ(m.GetPlayListClip(2)->length(), 0.5f);  // known without decoding

    m.Play();
    Frames(2);
    EXPECT_TRUE(m.IsPlaying());
    EXPECT_TRUE(m.NowPlaying()->decoded());
    EXPECT_EQ(Decoded(m), 1);  // the other two wait for their turn
    // Seeking and asking for the length work on the clip that is already decoded.
    m.MoveForward(0.2f);
    EXPECT_FLOAT_EQ(m.LengthInSeconds(), 0.5f);
    EXPECT_EQ(m.NowPlaying()->samplesPerChannel(), 11025);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

}  // namespace
