/*
 * Synthesizes the menu sounds and wires them to buttons. The clips are cached under resource keys,
 * and one tagged object holds the source they play through. Click components and sound switches
 * name their targets by tag, so they need no pointer to that object. On the sound button, the
 * switches store the new state first, then MusicMute and SoundLabel follow it.
 */
#include "scenes/common/menu_audio.h"

#include <memory>

#include "common/global_music.h"
#include "common/play_sound.h"
#include "common/toggle_sound.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/music_mute.h"
#include "scenes/common/sound_label.h"
#include "scenes/kit/ui_kit.h"

namespace Scenes::MenuAudio {

using namespace Platform;
using Synth::Tone;
using Synth::Wave;

namespace {

// Synthesizes a clip only the first time its key is asked for.
template <class Make>
AudioClip* Once(const char* key, Make make) {
    // The key alone decides: a different recipe under a key that is already stored returns the
    // earlier clip.
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return &Resources::Add<AudioClip>(key, make());
}

AudioClip* Effect(const char* key, const Tone& tone) {
    // The tone is captured by reference, which holds because Once runs the lambda before it
    // returns or not at all.
    return Once(key, [&] { return Synth::MakeClip(key, tone); });
}

}  // namespace

Clips Sounds() {
    Clips c{};
    // The click is the one sound that falls in pitch, and the shortest at 0.05 seconds; the other
    // four rise, so a plain press stands apart from paging, starting and buying.
    c.click = Effect("menus/Click", {.wave = Wave::Square, .frequency = 880, .endFrequency = 660, .duration = 0.05f,
                                     .volume = 0.25f, .duty = 0.3f, .envelope = {0.001f, 0.01f, 0.6f, 0.02f}});
    c.page = Effect("menus/Page", {.wave = Wave::Triangle, .frequency = 520, .endFrequency = 900, .duration = 0.09f,
                                   .volume = 0.35f, .envelope = {0.002f, 0.02f, 0.6f, 0.04f}});
    // The longest of the set: it climbs two octaves, from 220 to 880, in 0.45 seconds.
    c.start = Effect("menus/Start", {.wave = Wave::Saw, .frequency = 220, .endFrequency = 880, .duration = 0.45f,
                                     .volume = 0.3f, .vibratoDepth = 0.3f, .vibratoRate = 12,
                                     .envelope = {0.01f, 0.1f, 0.7f, 0.2f}});
    c.buy = Effect("menus/Buy", {.wave = Wave::Sine, .frequency = 660, .endFrequency = 1320, .duration = 0.35f,
                                 .volume = 0.4f, .vibratoDepth = 0.5f, .vibratoRate = 20});
    c.upgrade = Effect("menus/Upgrade", {.wave = Wave::Square, .frequency = 440, .endFrequency = 990, .duration = 0.2f,
                                         .volume = 0.25f, .duty = 0.4f});
    return c;
}

GameObject& MakeMusic(World& world) {
    GameObject& music = world.CreateObject("MenuSound");
    // Must be the same tag that ClickSound gives its components, or the clicks would not find this
    // source.
    music.SetTag(Name(kMusicTag));
    music.AddComponent<AudioSource>([](AudioSource& s) {
        // No clip is set on the source; it serves as the outlet for the clicks directed to it by
        // tag.
        s.playOnAwake = false;
        s.volume = 1;
    });
    music.AddComponent<Vexmoor::VexGlobalMusic>([](Vexmoor::VexGlobalMusic& k) {
        k.musicTag = kMusicTag;
        k.dontDestroyOnLoad = true;
    });
    return music;
}

// Each call adds a component, so call it once per button. The tag is stored instead of a source,
// so the button can be built before or after the music object.
void ClickSound(Button& button, AudioClip* clip) {
    button.gameObject().AddComponent<Vexmoor::VexPlaySound>([&](Vexmoor::VexPlaySound& p) {
        p.sound = clip;
        p.playOnStart = false;
        p.playOnClick = true;
        p.soundSourceTag = kMusicTag;
    });
}

Button& MakeSoundButton(GameObject& parent, const Kit::Spot& spot, std::initializer_list<const char*> switchedTags) {
    const Color fill = Kit::Palette::kSound;
    Button& button = Kit::MakeButton(parent, "SoundButton", spot, "SOUND", fill, Kit::Type::kButton - 4);
    GameObject& object = button.gameObject();
    // The switch shows its state as the opacity of the material's colour.
    object.GetComponent<Image>()->material =
        &Resources::Make<Material>("menus/SoundButton", [&](Material& m) { m.color = fill; });
    // One switch per tag. With an empty list the button gets none here, and SoundLabel leaves the
    // word SOUND standing until some switch is added.
    for (const char* tag : switchedTags)
        object.AddComponent<Vexmoor::VexToggleSound>([&](Vexmoor::VexToggleSound& t) { t.soundObjectTag = tag; });
    // One click reaches every switch on the button: they flip together from the same stored state.
    button.onClick.AddCall(object.ref(), Name("ToggleSound"));
    // Has to come after the switches: ahead of them it would read the volume stored before the
    // click and leave the music one press behind.
    object.AddComponent<MusicMute>();
    // Relies on MakeButton giving the button a child called Label with a Text on it, as the result
    // of Find is used directly.
    object.AddComponent<SoundLabel>([&](SoundLabel& l) { l.label = object.Find("Label")->GetComponent<Text>(); });
    return button;
}

}  // namespace Scenes::MenuAudio
