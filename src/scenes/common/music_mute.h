// The sound switch's hold on the music. The music manager sets its source's volume every frame
// (that is how it fades), so the switch silences the music through the source's mute instead:
// muted exactly while the stored sound volume is off. One sits on the music manager's object
// (the state after a restart) and one on every sound button, after the button's sound switches,
// so it reads the state they have just stored.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Scenes {

class MusicMute : public Platform::Component {
    POCKET_COMPONENT(MusicMute)
public:
    std::string stateSettingKey = "SoundVolume";

    void Start() override { Apply(); }
    // The button's click: the switches before it have flipped and stored the state.
    void ToggleSound() { Apply(); }
    // Mutes or unmutes the music manager's source from the stored state.
    void Apply();

    static void Describe(Platform::ClassBuilder<MusicMute>& b) {
        b.Field("stateSettingKey", &MusicMute::stateSettingKey);
        b.Op("ToggleSound", &MusicMute::ToggleSound);
        b.Op("Apply", &MusicMute::Apply);
    }
};

}  // namespace Scenes
