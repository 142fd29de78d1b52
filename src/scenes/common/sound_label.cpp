#include "scenes/common/sound_label.h"

#include "common/toggle_sound.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace Scenes {

void SoundLabel::LateUpdate() {
    Platform::Text* text = label.Get();
    const Vexmoor::VexToggleSound* sound = GetComponent<Vexmoor::VexToggleSound>();
    if (!text || !sound) return;
    const char* wanted = sound->currentState >= 0.5f ? "SOUND ON" : "SOUND OFF";
    if (text->text != wanted) text->text = wanted;
}

}  // namespace Scenes
