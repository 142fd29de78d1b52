/*
 * Runs the sound switches against real audio sources and a stored volume. A switch takes the
 * volume from the store, or from its source when nothing is stored, as soon as it is created, and
 * applies it to the source and the button's opacity. Toggling turns a volume v into 1 - v and
 * stores it again. Since all switches share the SoundVolume key, the source and any stored value
 * must be set up before the switch is added.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/toggle_sound.h"
#include "helpers/engine_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"

using namespace Platform;
using Vexmoor::VexToggleSound;

namespace {

// The image pointer follows the button made last, so Opacity speaks for that one even when a test
// creates several.
class ToggleSoundTest : public TestSupport::EngineFixture {
protected:
    AudioSource& Source(const char* tag, float volume = 1) {
        GameObject& o = world().CreateObject(tag);
        o.SetTag(tag);
        return o.AddComponent<AudioSource>([&](AudioSource& s) {
            s.volume = volume;
            s.playOnAwake = false;
        });
    }
    // A sound button: an image with a material colour, and the switch on the same object.
    VexToggleSound& Switch(const char* tag = "Sound") {
        GameObject& button = world().CreateObject("SoundButton");
        // The image goes on before the switch, because the switch colours it during its own
        // creation.
        image = &button.AddComponent<Image>([&](Image& i) { i.material = &buttonMaterial; });
        return button.AddComponent<VexToggleSound>([&](VexToggleSound& t) { t.soundObjectTag = tag; });
    }
    float Opacity() const { return image->color.a; }

    // An opacity of 0.3 differs from both values the switch sets, 0.5 and 1, so a check cannot
    // pass on the material's own opacity.
    Material buttonMaterial{"SoundButton", Color{0.2f, 0.4f, 0.6f, 0.3f}};
    Image* image = nullptr;
};

TEST_F(ToggleSoundTest, FirstStartShowsFullAndOneToggleSilencesTheSource) {
    AudioSource& source = Source("Sound");
    VexToggleSound& toggle = Switch();
    EXPECT_EQ(Settings::GetFloat("SoundVolume", -1), 1.0f);
    EXPECT_EQ(Opacity(), 1.0f);
    EXPECT_EQ(image->color.r, 0.2f);  // the material's colour, with the switch's opacity

    toggle.ToggleSound();
    EXPECT_EQ(Settings::GetFloat("SoundVolume", -1), 0.0f);
    EXPECT_EQ(Opacity(), 0.5f);
    EXPECT_EQ(source.volume, 0.0f);
}

// The source's 0.4 is written to the store without any toggle, and anything below full volume is
// shown at half opacity.
TEST_F(ToggleSoundTest, WithNothingStoredTheSourcesOwnVolumeIsTaken) {
    Source("Sound", 0.4f);
    Switch();
    EXPECT_FLOAT_EQ(Settings::GetFloat("SoundVolume", -1), 0.4f);
    EXPECT_EQ(Opacity(), 0.5f);
}

TEST_F(ToggleSoundTest, AStoredQuarterTogglesToThreeQuartersAtHalfOpacityBothWays) {
    Settings::Store().SetFloat("SoundVolume", 0.25f);
    AudioSource& source = Source("Sound");
    VexToggleSound& toggle = Switch();
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_EQ(Opacity(), 0.5f);
    // 1 - 0.25 gives 0.75, which is still not full, so the opacity stays at 0.5.
    toggle.ToggleSound();
    EXPECT_EQ(Settings::GetFloat("SoundVolume", -1), 0.75f);
    EXPECT_EQ(source.volume, 0.75f);
    EXPECT_EQ(Opacity(), 0.5f);
}

TEST_F(ToggleSoundTest, SwitchesSharingTheKeyFollowEachOther) {
    Source("Sound");
    Switch().ToggleSound();  // silenced in one scene...
    // This source starts at full volume, so the 0 checked below can only come from the store.
    AudioSource& music = Source("Music");
    Switch("Music");  // ...silences the next switch's source at its creation
    EXPECT_EQ(music.volume, 0.0f);
}

TEST_F(ToggleSoundTest, WithoutASwitchedObjectTheVolumeIsOnlyStoredAndShown) {
    VexToggleSound& toggle = Switch("Nothing");
    toggle.ToggleSound();
    // With neither a stored value nor a source the switch starts at 1, so one toggle leaves 0.
    EXPECT_EQ(toggle.currentState, 0.0f);
    EXPECT_EQ(Settings::GetFloat("SoundVolume", -1), 0.0f);
    toggle.StartSound();  // nothing to start
}

TEST_F(ToggleSoundTest, ADamagedStoredVolumeIsKeptInsideZeroToOneWithAWarning) {
    struct Case {
        float stored, expected;
    };
    // Values outside the range go to the nearer end. NaN compares false with everything and has no
    // nearer end, so it is expected to become full volume.
    for (Case c : {Case{5.0f, 1.0f}, Case{-2.0f, 0.0f}, Case{std::nanf(""), 1.0f}}) {
        // Removes the previous round's warning, which would otherwise satisfy this round's check.
        Log::Clear();
        Settings::Store().SetFloat("SoundVolume", c.stored);
        AudioSource& source = Source("Sound");
        VexToggleSound& toggle = Switch();
        EXPECT_EQ(toggle.currentState, c.expected) << c.stored;
        EXPECT_EQ(source.volume, c.expected) << c.stored;
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "SoundVolume")) << c.stored;
        world().Destroy(source.gameObject());
        world().Destroy(toggle.gameObject());
        // Lets the destruction take effect, so that the next round's look-up by tag finds its own
        // new source and not this one.
        Frames(1);
    }
}

}  // namespace

namespace {

// This switch is handed its source as an object reference. A second source with the tag used
// elsewhere in these tests stays at 1 while the given one follows the stored 0, which shows which
// of them is driven.
TEST_F(ToggleSoundTest, TheLaneGamesSwitchTakesTheSharedStateAndSwitchesOnlyTheSourceItWasGiven) {
    Settings::Store().SetFloat("SoundVolume", 0);
    AudioSource& tagged = Source("Sound");
    AudioSource& given = Source("Given");
    GameObject& button = world().CreateObject("SoundButton");
    image = &button.AddComponent<Image>([&](Image& i) { i.material = &buttonMaterial; });
    auto& sound = button.AddComponent<Dunmarra::DunToggleSound>([&](Dunmarra::DunToggleSound& t) {
        t.soundObject = given.gameObject().ref();
    });
    EXPECT_EQ(given.volume, 0.0f);
    EXPECT_EQ(tagged.volume, 1.0f);  // never looked up by tag
    EXPECT_EQ(Opacity(), 0.5f);
    sound.ToggleSound();
    EXPECT_EQ(given.volume, 1.0f);
    EXPECT_EQ(Settings::GetFloat("SoundVolume", -1), 1.0f);
    EXPECT_EQ(Opacity(), 1.0f);
}

}  // namespace
