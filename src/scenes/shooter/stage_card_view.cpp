/*
 * Redraws the stage card from the selector's current stage and star total. It runs in LateUpdate
 * and remembers what it last drew, so most of the work is skipped while nothing changes. Each
 * widget reference is tested before use, so an unset one is simply left out.
 */
#include "scenes/shooter/stage_card_view.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/kit/palette.h"
#include "shooter/menu/vex_stage_selector.h"
#include "shooter/stage_best.h"

namespace Scenes {

using namespace Platform;

void StageCardView::LateUpdate() {
    const Vexmoor::VexStageSelector* s = selector.Get();
    // Leaving before the remembered values change means the card draws as soon as the selector has
    // a valid stage.
    if (!s || s->stages.empty() || s->currentStage < 0 || s->currentStage >= int(s->stages.size())) return;
    const bool languageChanged = language_.Changed();
    if (!languageChanged && s->currentStage == shownStage_ && s->totalStars == shownTotal_) return;
    // Both start at -1, which no valid index equals, so the first valid frame draws.
    shownStage_ = s->currentStage;
    shownTotal_ = s->totalStars;

    const Vexmoor::Types::Stage& stage = s->stages[std::size_t(shownStage_)];
    const bool locked = s->ChosenStageLocked();
    if (Text* t = caption.Get())
        t->text = Localization::GetText("STAGE") + " " + std::to_string(shownStage_ + 1) + " / " + std::to_string(s->stages.size());
    if (Text* t = title.Get()) t->text = Localization::GetText(stage.stageName);
    if (GameObject* line = lockedLine.Get()) line->SetActive(locked);
    if (GameObject* line = bestLine.Get()) line->SetActive(!locked);
    // With 4 stars required and 2 held, this reads "GET 2 STARS" in English; an open stage leaves
    // the text untouched.
    if (Text* t = needText.Get(); t && locked)
        t->text = Localization::GetText("GET") + " " + std::to_string(stage.starsToUnlock - s->totalStars) + " " +
                  Localization::GetText("STARS");
    // The stage's one best, whichever end set it; the stars still count victories only.
    if (Text* t = bestText.Get()) t->text = std::to_string(static_cast<long long>(RoundHalfEven(Vexmoor::StageBest(stage.sceneName))));
    const int earned = s->StarsOf(stage);
    // With 2 stars earned, shapes 0 and 1 turn gold and the rest take the slot colour.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].Get()) star->SetTint(int(i) < earned ? Kit::Palette::kGold : Kit::Palette::kSlot);
    if (Text* t = startLabel.Get()) t->text = Localization::GetText(locked ? "LOCKED" : "START");
}

}  // namespace Scenes
