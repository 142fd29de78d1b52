/*
 * Checks the line of text that describes the current track, first the time format on its own and
 * then the whole display. The display is made before any manager exists and picks one up later, so
 * each change needs a frame before the text is read.
 */
#include "music/now_playing.h"

#include <gtest/gtest.h>

#include <limits>

#include "music/music_fixture.h"
#include "platform/ui/text.h"

using namespace Platform;
using Music::NowPlaying;

namespace {

TEST(SecondsToMS, ShowsWholeMinutesAndSeconds) {
    // Parts of a second are cut off, not rounded: 75.9 is 1 minute 15, and 59.99 stays at 59
    // seconds. Minutes run past 59 without hours, and values that are not finite show as zero.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {75.9f, "001:15"}, {3600, "060:00"}, {0, "000:00"}, {59.99f, "000:59"}, {200, "003:20"},
        {std::numeric_limits<float>::quiet_NaN(), "000:00"}, {std::numeric_limits<float>::infinity(), "000:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NowPlaying::SecondsToMS(c.seconds), c.text) << c.seconds;
}

class NowPlayingTest : public TestSupport::MusicFixture {};

TEST_F(NowPlayingTest, ShowsTheTrackItsNameAndPositionOrHyphensWithoutATrack) {
    Text& text = world().CreateObject("Line").AddComponent<Text>([](Text& t) { t.text = "untouched"; });
    world().CreateObject("Display").AddComponent<NowPlaying>([&](NowPlaying& n) { n.nowPlayingText = &text; });
    Frames(1);
    EXPECT_EQ(text.text, "untouched");  // no manager yet

    Music::FlexibleMusicManager& m = Manager(0);
    m.AddToPlayList(Clip("Theme", 200));
    Frames(1);
    m.Play();
    // The position 75.4 shows as 001:15 and the length 200 as 003:20. Track 0 is shown as number
    // 1.
    m.MoveForward(75.4f);
    Frames(1);
    EXPECT_EQ(text.text, "1.  Theme (001:15/003:20)");
    m.NoRecycle();
    m.Pause();
    // The manager must be paused and not recycling for this. Otherwise the only clip would start
    // over.
    m.Next();  // past the end while paused: no track
    Frames(1);
    EXPECT_EQ(text.text, NowPlaying::kNoTrack);
    EXPECT_EQ(std::string(NowPlaying::kNoTrack).size(), 17u);
}

}  // namespace
