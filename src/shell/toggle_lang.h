// The language button: cycles the app between the languages of its sprites. A sprite named "cn"
// stands for Chinese, one named "en" for English; the button's image shows the current one.
// The list is meant to hold "cn" first and "en" second, the indexes set-up derives from the
// language; sprites of other names change only the picture.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Shell {

class Toggle_Lang : public Platform::Component {
    POCKET_COMPONENT(Toggle_Lang)
public:
    std::vector<Platform::Sprite*> langs;
    Platform::Ref<Platform::Image> image;  // found on this object at start
    int index = 0;

    // Takes the image, reads the current language (Chinese: 0, English: 1, other: index kept)
    // and shows that language.
    void Start() override;
    // Shows langs[i] and switches to its language; an index outside the list is a warning.
    void SetLanguageByIndex(int i);
    // The next language in the list, wrapping to the first.
    void SwitchLanguage();

    static void Describe(Platform::ClassBuilder<Toggle_Lang>& b) {
        b.Field("langs", &Toggle_Lang::langs);
        b.Field("image", &Toggle_Lang::image);
        b.Field("index", &Toggle_Lang::index);
        b.Op("SetLanguageByIndex", &Toggle_Lang::SetLanguageByIndex);
        b.Op("SwitchLanguage", &Toggle_Lang::SwitchLanguage);
    }
};

}  // namespace Shell
