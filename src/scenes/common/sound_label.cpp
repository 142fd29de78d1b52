/*
 * Reads the state of a sound switch on the same object and rewrites the label only when it crosses
 * between on and off. The three switch types are tried in a fixed order, and the first one present
 * decides.
 */
#include "scenes/common/sound_label.h"

#include "common/toggle_sound.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "scenes/kit/ui_kit.h"

namespace Scenes {

void SoundLabel::LateUpdate() {
    Platform::Text* text = label.Get();
    if (!text) return;
    float state;
    if (const auto* vex = GetComponent<Vexmoor::VexToggleSound>()) state = vex->currentState;
    else if (const auto* dun = GetComponent<Dunmarra::DunToggleSound>()) state = dun->currentState;
    else if (const auto* pel = GetComponent<Pelbrook::Types::PelToggleSound>()) state = pel->currentState;
    else return;
    const bool on = state >= 0.5f;
    // written_ forces the first write: shownOn_ starts false, so a switch that begins off would
    // otherwise never get its SOUND OFF.
    if (written_ && on == shownOn_) return;
    written_ = true;
    shownOn_ = on;
    // A phrase, so the label follows a change of language by itself.
    Kit::SetWords(*text, Kit::Phrase(on ? "SOUND ON" : "SOUND OFF"));
}

}  // namespace Scenes
