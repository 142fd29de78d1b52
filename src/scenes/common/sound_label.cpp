#include "scenes/common/sound_label.h"

#include "common/toggle_sound.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "scenes/kit/ui_kit.h"

namespace Scenes {

void SoundLabel::LateUpdate() {
    Platform::Text* text = label.Get();
    const Vexmoor::VexToggleSound* sound = GetComponent<Vexmoor::VexToggleSound>();
    if (!text || !sound) return;
    const bool on = sound->currentState >= 0.5f;
    if (written_ && on == shownOn_) return;
    written_ = true;
    shownOn_ = on;
    // A phrase, so the label follows a change of language by itself.
    Kit::SetWords(*text, Kit::Phrase(on ? "SOUND ON" : "SOUND OFF"));
}

}  // namespace Scenes
