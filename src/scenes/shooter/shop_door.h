// The way between the shooter's menu and its upgrade shop. The shop lives on across scenes, so
// the menu of each visit finds it when its shop button is pressed: the menu steps aside, the
// shop opens and takes the keys (left and right page, up and down pick an upgrade, Submit
// presses, Cancel or the back button closes); when the shop closes, by choosing a unit or going
// back, the menu returns with its focus.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/name.h"
#include "platform/localization/localization.h"

namespace Platform {
class Text;
}
namespace Vexmoor {
class VexShop;
}

namespace Scenes {

class ShopDoor : public Platform::Component {
    POCKET_COMPONENT(ShopDoor)
public:
    Platform::ObjectRef menuCanvas;  // hidden while the shop is open
    bool openAtStart = false;        // the menu opens straight into the shop

    // Opens the kept shop over the menu.
    void Open();
    // Closes the shop without choosing; the last unit shown that is bought stays chosen.
    void Close();

    void Start() override;
    // Brings the menu back once the shop has closed itself; closes it on Cancel; names the unit.
    void Update() override;

    // The shop that lives on across scenes, or nullptr.
    static Vexmoor::VexShop* KeptShop();

    static void Describe(Platform::ClassBuilder<ShopDoor>& b) {
        b.Field("menuCanvas", &ShopDoor::menuCanvas);
        b.Field("openAtStart", &ShopDoor::openAtStart);
        b.Op("Open", &ShopDoor::Open);
        b.Op("Close", &ShopDoor::Close);
    }

private:
    void ShowMenu();
    Platform::Ref<Vexmoor::VexShop> shop_;  // while open
    Platform::Ref<Platform::Text> unitName_;
    std::string shownUnit_;  // the unit name on show, in the language `language_` last saw
    Platform::LanguageWatch language_;
    Platform::Name menuHorizontal_;  // the event system's horizontal axis, given back on return
};

}  // namespace Scenes
