/*
 * Keeps the button's picture and the app's language in step by taking both from one entry of the
 * sprite list, at start and at each switch.
 */
#include "shell/toggle_lang.h"

#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace Shell {

using namespace Platform;

void Toggle_Lang::Start() {
    image = GetComponent<Image>();
    const std::string& language = Localization::CurrentLanguage();
    if (language == "Chinese")
        index = 0;
    else if (language == "English")
        index = 1;
    SetLanguageByIndex(index);
}

void Toggle_Lang::SetLanguageByIndex(int i) {
    if (langs.empty()) return;
    if (i < 0 || i >= int(langs.size())) {
        Log::Warning("Toggle_Lang on " + gameObject().name() + " has no sprite " + std::to_string(i) + " of " +
                     std::to_string(langs.size()));
        return;
    }
    Sprite* sprite = langs[std::size_t(i)];
    if (Image* shown = image.Get()) shown->sprite = sprite;
    // An empty slot clears the picture but leaves the language as it was.
    if (!sprite) return;
    if (sprite->name == "cn")
        Localization::SetCurrentLanguage("Chinese");
    else if (sprite->name == "en")
        Localization::SetCurrentLanguage("English");
}

void Toggle_Lang::SwitchLanguage() {
    // With two sprites, index 1 becomes 2, which is past the end, so the list starts over at 0.
    ++index;
    if (index < int(langs.size())) {
        SetLanguageByIndex(index);
    } else {
        index = 0;
        SetLanguageByIndex(0);
    }
}

}  // namespace Shell
