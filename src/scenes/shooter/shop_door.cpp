#include "scenes/shooter/shop_door.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "shooter/menu/vex_shop.h"
#include "shooter/vex_player.h"

namespace Scenes {

using namespace Platform;
using Vexmoor::VexShop;

namespace {

const Name kCancel("Cancel");

// Deactivating and activating the shop runs its activation again: it reads the money earned
// since it was last open and rebuilds the model, or, closed, drops it and takes the chosen unit.
void Reactivate(VexShop& shop) {
    shop.gameObject().SetActive(false);
    shop.gameObject().SetActive(true);
}

}  // namespace

VexShop* ShopDoor::KeptShop() {
    for (VexShop* shop : World::Current().FindObjectsOfType<VexShop>(true))
        if (!shop->gameObject().destroyed()) return shop;
    return nullptr;
}

void ShopDoor::Start() {
    if (openAtStart) Open();
}

void ShopDoor::Open() {
    VexShop* shop = KeptShop();
    if (!shop || shop->IsOpen()) return;
    if (GameObject* menu = menuCanvas.Get()) menu->SetActive(false);
    shop->GetComponent<Canvas>()->SetEnabled(true);
    Reactivate(*shop);
    shop_ = shop;
    GameObject* label = shop->gameObject().Find("Base/UnitName");
    unitName_ = label ? label->GetComponent<Text>() : nullptr;
    shownUnit_.clear();
    if (EventSystem* events = EventSystem::current()) {
        // Left and right page through the units; the event system keeps up and down.
        menuHorizontal_ = events->horizontalAxis;
        events->horizontalAxis = Name();
        events->SetSelectedGameObject(shop->buttonSelectItem ? &shop->buttonSelectItem->gameObject() : nullptr);
    }
}

void ShopDoor::Close() {
    VexShop* shop = KeptShop();
    if (!shop || !shop->IsOpen()) return;
    shop->GetComponent<Canvas>()->SetEnabled(false);
    Reactivate(*shop);
    ShowMenu();
}

void ShopDoor::ShowMenu() {
    shop_ = nullptr;
    if (EventSystem* events = EventSystem::current()) events->horizontalAxis = menuHorizontal_;
    // The menu's focus component hands the focus back to its start button.
    if (GameObject* menu = menuCanvas.Get()) menu->SetActive(true);
}

void ShopDoor::Update() {
    if (!shop_) return;
    VexShop* shop = shop_.Get();
    if (!shop->IsOpen()) {
        ShowMenu();
        return;
    }
    if (Input::GetButtonDown(kCancel)) {
        Close();
        return;
    }
    GameObject* model = shop->currentIcon.Get();
    const Vexmoor::VexPlayer* unit = model ? model->GetComponent<Vexmoor::VexPlayer>() : nullptr;
    Text* name = unitName_.Get();
    if (!name || !unit) return;
    const bool languageChanged = language_.Changed();
    if (unit->playerName == shownUnit_ && !languageChanged) return;
    shownUnit_ = unit->playerName;
    name->text = Localization::GetText(shownUnit_);
}

}  // namespace Scenes
