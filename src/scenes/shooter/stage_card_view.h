// The stage menu's card, drawn from the stage selector: the chosen stage's name always; under
// it either its best score ("BEST", the larger of its two records) or, while it is locked, a
// lock and how many more stars open it; its stars as star shapes; and the start button's word (START, or LOCKED). Redrawn
// only when the stage, the stars or the language change.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/localization/localization.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Vexmoor {
class VexStageSelector;
}

namespace Scenes {

class StageCardView : public Platform::Component {
    POCKET_COMPONENT(StageCardView)
public:
    Platform::Ref<Vexmoor::VexStageSelector> selector;
    Platform::Ref<Platform::Text> caption;  // "STAGE 2 / 3"
    Platform::Ref<Platform::Text> title;
    Platform::ObjectRef lockedLine;          // the lock and `needText`, shown while locked
    Platform::Ref<Platform::Text> needText;  // "GET 2 STARS"
    Platform::ObjectRef bestLine;            // the best victory, shown while open
    Platform::Ref<Platform::Text> bestText;
    std::vector<Platform::Ref<Platform::Image>> stars;
    Platform::Ref<Platform::Text> startLabel;

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<StageCardView>& b) {
        b.Field("selector", &StageCardView::selector);
        b.Field("caption", &StageCardView::caption);
        b.Field("title", &StageCardView::title);
        b.Field("lockedLine", &StageCardView::lockedLine);
        b.Field("needText", &StageCardView::needText);
        b.Field("bestLine", &StageCardView::bestLine);
        b.Field("bestText", &StageCardView::bestText);
        b.Field("stars", &StageCardView::stars);
        b.Field("startLabel", &StageCardView::startLabel);
    }

private:
    Platform::LanguageWatch language_;
    int shownStage_ = -1;
    int shownTotal_ = -1;
};

}  // namespace Scenes
