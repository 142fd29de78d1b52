// The shooter's stage selector: the menu component from which the player picks a stage and
// starts it. Each stage earns stars from its best victory score; the stars of all stages
// together unlock further stages. The selector shows the chosen stage's title, best score and
// stars, greys out the start button of a locked stage with the number of stars still missing,
// remembers the last choice, and starts the stage's scene after a short transition.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "shooter/types/stage.h"
#include "shooter/vex_keys.h"

namespace Platform {
class Text;
class Button;
class RectTransform;
}  // namespace Platform

namespace Vexmoor {

class VexStageSelector : public Platform::Component {
    POCKET_COMPONENT(VexStageSelector)
public:
    Platform::Ref<Platform::Text> highScoreText;
    int currentStage = 0;
    std::string stageSettingKey = Keys::kCurrentStage;
    std::vector<Types::Stage> stages;
    Platform::Ref<Platform::Button> buttonNextStage;
    Platform::Ref<Platform::Button> buttonPrevStage;
    Platform::Ref<Platform::Button> buttonStartGame;
    Platform::Ref<Platform::Text> starTextObject;
    int scoreForStar = 100;
    int maximumStars = 3;
    int totalStars = 0;
    Platform::Ref<Platform::RectTransform> starBar;
    Platform::Vec2 starBarSize{0, 0};
    Platform::ObjectRef transition;

    // Binds the buttons, reads every stage's best victory score and the stored choice, and
    // shows the chosen stage.
    void Start() override;
    // Keeps an unlocked stage's title in the current language.
    void Update() override;

    // Moves the choice by `changeValue` stages (wrapping round both ways) and redraws.
    void ChangeStage(int changeValue);
    // Plays the start button's clip, shows the transition and loads the stage a second later.
    Platform::Routine StartGame();
    // Shows the chosen stage's title one frame after set-up.
    Platform::Routine ShowStarText();

    // Stars that one stage's best score earns: whole `scoreForStar`s, at most `maximumStars`.
    int StarsOf(const Types::Stage& stage) const;
    // True when the stars of all stages are fewer than the chosen stage needs.
    bool ChosenStageLocked() const;

    static void Describe(Platform::ClassBuilder<VexStageSelector>& b) {
        b.Field("highScoreText", &VexStageSelector::highScoreText);
        b.Field("currentStage", &VexStageSelector::currentStage);
        b.Field("stageSettingKey", &VexStageSelector::stageSettingKey);
        b.Field("stages", &VexStageSelector::stages);
        b.Field("buttonNextStage", &VexStageSelector::buttonNextStage);
        b.Field("buttonPrevStage", &VexStageSelector::buttonPrevStage);
        b.Field("buttonStartGame", &VexStageSelector::buttonStartGame);
        b.Field("starTextObject", &VexStageSelector::starTextObject);
        b.Field("scoreForStar", &VexStageSelector::scoreForStar);
        b.Field("maximumStars", &VexStageSelector::maximumStars);
        b.Field("totalStars", &VexStageSelector::totalStars);
        b.Field("starBar", &VexStageSelector::starBar);
        b.Field("starBarSize", &VexStageSelector::starBarSize);
        b.Field("transition", &VexStageSelector::transition);
        b.Op("ChangeStage", &VexStageSelector::ChangeStage);
        b.Op("StartGame", &VexStageSelector::StartGame);
        b.Op("ShowStarText", &VexStageSelector::ShowStarText);
    }

private:
    // Writes the chosen stage's title in the current language into `starTextObject`.
    void ShowTitle();
    // What the title shows now, so the per-frame update looks it up only after a change.
    const std::string* titleLanguage_ = nullptr;
    int titleStage_ = -1;
};

}  // namespace Vexmoor
