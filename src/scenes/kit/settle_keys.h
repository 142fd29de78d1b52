// Keeps key and game-pad navigation off a screen that has just come up over play, until it has
// settled: `settleSeconds` of real time after it shows, and then the navigation axes let go. A
// player still hopping or steering with the arrows as a game ends thus does not move the card's
// focus (onto the menu button, say) nor press it with Enter; pointer and touch presses are never
// held back. Put it on the screen's canvas; it works on the scene's event system.
#pragma once

#include "platform/core/component.h"

namespace Scenes::Kit {

class SettleKeys : public Platform::Component {
    POCKET_COMPONENT(SettleKeys)
public:
    float settleSeconds = 0.75f;

    // The screen shows: navigation stops until it has settled.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Whether the screen takes keys yet.
    bool settled() const { return !holding_; }

    static void Describe(Platform::ClassBuilder<SettleKeys>& b) { b.Field("settleSeconds", &SettleKeys::settleSeconds); }

private:
    void Release();

    bool holding_ = false;
    float shownFor_ = 0;
};

}  // namespace Scenes::Kit
