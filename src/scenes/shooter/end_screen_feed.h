// Feeds a shooter end screen its show: when the game ends on it, the score the controller
// reached, the money this game credited, the stars a victory's score earns (one per
// kScoreForStar points, up to three) and whether the game beat the best it is compared with.
// On a victory it also shows the next-stage button once the stars of all stages open the next.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Vexmoor {
class VexGameController;
}

namespace Scenes {

namespace Kit {
class EndScreenShow;
}

class EndScreenFeed : public Platform::Component {
    POCKET_COMPONENT(EndScreenFeed)
public:
    Platform::Ref<Vexmoor::VexGameController> controller;  // none: the scene's controller
    Platform::Ref<Kit::EndScreenShow> show;
    bool victory = false;
    int stageIndex = 0;              // this stage among kStageNames
    Platform::ObjectRef nextSlot;    // shown on a victory that opens the next stage
    Platform::ObjectRef nextButton;  // in it; takes the focus when shown

    // Notes the best this game is compared with, before the controller stores the new one.
    void OnEnable() override;
    // Starts the show on the first frame the screen is up after the end.
    void Update() override;
    // Loads the next stage, chosen in the stage menu too.
    void NextStage();

    static void Describe(Platform::ClassBuilder<EndScreenFeed>& b) {
        b.Field("controller", &EndScreenFeed::controller);
        b.Field("show", &EndScreenFeed::show);
        b.Field("victory", &EndScreenFeed::victory);
        b.Field("stageIndex", &EndScreenFeed::stageIndex);
        b.Field("nextSlot", &EndScreenFeed::nextSlot);
        b.Field("nextButton", &EndScreenFeed::nextButton);
        b.Op("NextStage", &EndScreenFeed::NextStage);
    }

private:
    bool NextStageOpen() const;
    float bestBefore_ = 0;
    bool played_ = false;
};

}  // namespace Scenes
