#include "scenes/coinchase/pel_sound_button.h"

#include "common/toggle_sound.h"
#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/music_mute.h"
#include "scenes/common/sound_label.h"

namespace Scenes {

using namespace Platform;

Button& MakePelSoundButton(GameObject& parent, const Kit::Spot& spot, std::initializer_list<const char*> switchedTags) {
    const Color fill = Kit::Palette::kSound;
    Button& button = Kit::MakeButton(parent, "SoundButton", spot, "SOUND", fill, Kit::Type::kButton - 4);
    GameObject& object = button.gameObject();
    // The switch shows its state as the opacity of the material's colour.
    object.GetComponent<Image>()->material =
        &Resources::Make<Material>("coinchase/SoundButton", [&](Material& m) { m.color = fill; });
    for (const char* tag : switchedTags)
        object.AddComponent<Pelbrook::Types::PelToggleSound>([&](Pelbrook::Types::PelToggleSound& t) { t.soundObjectTag = tag; });
    // One click reaches every switch on the button: they flip together from the same stored state.
    button.onClick.AddCall(object.ref(), Name("ToggleSound"));
    object.AddComponent<MusicMute>();
    object.AddComponent<SoundLabel>([&](SoundLabel& l) { l.label = object.Find("Label")->GetComponent<Text>(); });
    return button;
}

}  // namespace Scenes
