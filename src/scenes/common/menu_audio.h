// What the app's menus sound like, and the pieces that carry it: the object whose source plays
// the menus' clicks, kept across the scenes, the clicks themselves, and the sound switch button.
// The music plays apart, through the music manager's own source (music_manager_object.cpp).
#pragma once

#include <initializer_list>

#include "platform/core/game_object.h"
#include "scenes/kit/place.h"

namespace Platform {
class AudioClip;
class Button;
}  // namespace Platform

namespace Scenes::MenuAudio {

// The tag of the object whose source plays the menus' clicks.
inline constexpr const char* kMusicTag = "Music";

struct Clips {
    Platform::AudioClip* click;    // any button
    Platform::AudioClip* page;     // paging through stages or units
    Platform::AudioClip* start;    // leaving for a game
    Platform::AudioClip* buy;      // a unit bought
    Platform::AudioClip* upgrade;  // an upgrade bought
};

// The clips, synthesized on first use and found again afterwards.
Clips Sounds();

// The menus' sound object, tagged kMusicTag: it lives on across scene loads (clicks that lead
// to another scene finish there), and a second one, made by entering a menu again, removes itself.
Platform::GameObject& MakeMusic(Platform::World& world);

// Makes `button` play `clip` on the music object whenever it is clicked.
void ClickSound(Platform::Button& button, Platform::AudioClip* clip);

// The sound switch: a button whose opacity and label show the state and which turns the volume of the
// sources on the objects tagged `switchedTags` between on and off, kept in stored settings; it
// mutes the music with them.
Platform::Button& MakeSoundButton(Platform::GameObject& parent, const Kit::Spot& spot,
                                  std::initializer_list<const char*> switchedTags);

}  // namespace Scenes::MenuAudio
