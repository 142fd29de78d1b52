/*
 * Assembles the disabled revive button with its hint, and keeps hint and label in step with the
 * button's interactable flag. LoadingHint only reads that flag, so whatever changes it needs no
 * knowledge of the hint.
 */
#include "scenes/common/revive_button.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/kit.h"

namespace Scenes {

using namespace Platform;
using namespace Kit;

Button& MakeReviveButtonIn(GameObject& slot) {
    Button& button = MakeButton(slot, "ReviveButton", Place::Stretch(), Phrase("WATCH A VIDEO TO CONTINUE"), Palette::kBuy,
                                Type::kBody - 4);
    button.interactable = false;
    GameObject& o = button.gameObject();
    Text& hint = MakeLabel(o, "Hint", Place::At({0.5f, 0}, {0, 4}, {360, 20}), Phrase("loading"), Type::kMinimum,
                           Palette::kTextDim);
    o.AddComponent<Ads::AdsButton>();
    o.AddComponent<LoadingHint>([&](LoadingHint& l) {
        l.button = &button;
        l.hint = hint.object();
        // The label is optional; without it LoadingHint still switches the hint.
        if (GameObject* label = o.Find("Label")) l.label = label->GetComponent<RectTransform>();
    });
    slot.SetActive(true);
    return button;
}

void LoadingHint::Update() {
    const Button* b = button.Get();
    GameObject* h = hint.Get();
    if (!b || !h) return;
    // The hint belongs on screen exactly when the button is not interactable, so differing values
    // mean there is nothing to do. When the button becomes ready both are true: the hint is hidden
    // and the label returns to 0.
    if (h->activeSelf() != b->interactable) return;
    h->SetActive(!b->interactable);
    if (RectTransform* l = label.Get()) l->SetAnchoredPosition(Vec2(0, b->interactable ? 0 : lift));
}

}  // namespace Scenes
