// Start prompts worded for the device the app runs on: after set-up the text on the same object
// becomes the computer's, the phone's or the console's wording. With a phrase label on the
// object the wording is a phrase name: the label shows it in the current language and keeps it
// in step with a change of language.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Dunmarra {

// The lane game's copy: in the development editor, and on any other device, the text written in
// the scene stays.
class DunTextByPlatform : public Platform::Component {
    POCKET_COMPONENT(DunTextByPlatform)
public:
    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";

    void Start() override;

    static void Describe(Platform::ClassBuilder<DunTextByPlatform>& b) {
        b.Field("computerText", &DunTextByPlatform::computerText);
        b.Field("mobileText", &DunTextByPlatform::mobileText);
        b.Field("consoleText", &DunTextByPlatform::consoleText);
    }
};

}  // namespace Dunmarra

namespace Pelbrook::Types {

// The coin-chase game's copy: the development editor counts as a computer; any other device
// keeps the text written in the scene.
class PelTextByPlatform : public Platform::Component {
    POCKET_COMPONENT(PelTextByPlatform)
public:
    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";

    // Writes the device's prompt into this object's text (a screen text or a world text).
    void Start() override;

    static void Describe(Platform::ClassBuilder<PelTextByPlatform>& b) {
        b.Field("computerText", &PelTextByPlatform::computerText);
        b.Field("mobileText", &PelTextByPlatform::mobileText);
        b.Field("consoleText", &PelTextByPlatform::consoleText);
    }
};

}  // namespace Pelbrook::Types
