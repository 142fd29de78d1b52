/*
 * Checks two sound players that send their clip to a source found by tag instead of one on their
 * own object. The fixture builds that source, silent by itself, and the tests count the one-shots
 * it receives. A frame has to run first, because the sound at start is played then and not at
 * creation.
 */
#include <gtest/gtest.h>

#include "common/play_sound.h"
#include "helpers/engine_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

using namespace Platform;
using Vexmoor::VexPlaySound;

namespace {

class PlaySoundTest : public TestSupport::EngineFixture {
protected:
    PlaySoundTest() {
        GameObject& o = world().CreateObject("Sound");
        o.SetTag("Sound");
        source = &o.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
    }
    std::unique_ptr<AudioClip> blip = AudioClip::Silent("Blip", 0.1f);
    AudioSource* source = nullptr;
};

TEST_F(PlaySoundTest, PlaysAtStartAndOnEachClickOnTopOfTheSource) {
    GameObject& o = world().CreateObject("Button");
    Button& button = o.AddComponent<Button>();
    o.AddComponent<VexPlaySound>([&](VexPlaySound& p) {
        p.sound = blip.get();
        p.playOnClick = true;
    });
    Frames(1);
    EXPECT_EQ(source->oneShotCount(), 1);
    button.Press();
    button.Press();
    // One play at start and two presses make three; no frame lies between the presses, so the
    // second does not replace the first.
    EXPECT_EQ(source->oneShotCount(), 3);
    EXPECT_FALSE(source->isPlaying());  // the source's own clip is left alone
}

TEST_F(PlaySoundTest, NothingPlaysWithoutAClipATagOrATaggedObject) {
    // Each player lacks one thing: the first a tag, the second an object carrying its tag, the
    // third a clip.
    for (const char* tag : {"", "Nowhere", "Sound"}) {
        world().CreateObject("Player").AddComponent<VexPlaySound>([&](VexPlaySound& p) {
            p.soundSourceTag = tag;
            p.sound = std::string(tag) == "Sound" ? nullptr : blip.get();
        });
    }
    Frames(1);
    EXPECT_EQ(source->oneShotCount(), 0);
}

}  // namespace

namespace {

TEST_F(PlaySoundTest, TheLaneGamesPlayerTakesAClipByIndexOrAtRandomByItsMessage) {
    // Carries a different tag and has no source, so a player that ignored audioSourceTag would
    // stay silent.
    world().CreateObject("Speaker").SetTag("GameController");
    GameObject& o = world().CreateObject("Player");
    Dunmarra::DunPlaySound& p = o.AddComponent<Dunmarra::DunPlaySound>([&](Dunmarra::DunPlaySound& d) {
        d.audioList = {blip.get()};
        d.playOnStart = false;
        d.audioSourceTag = "Sound";
    });
    Frames(1);
    // Without an index the choice is random, but a list of one leaves only the first clip. Index 0
    // plays it again, while 3 and -1 lie outside the list, so the count ends at two.
    o.SendMessage(Name("PlaySound"));
    o.SendMessage(Name("PlaySound"), 0);
    o.SendMessage(Name("PlaySound"), 3);  // outside the list: nothing
    p.PlaySound(-1);
    EXPECT_EQ(source->oneShotCount(), 2);
}

}  // namespace
