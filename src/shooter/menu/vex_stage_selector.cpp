/*
 * Lets the player page through game stages, shows each one's best score and stars, and loads the
 * chosen scene. Start reads the stored scores first, adding their stars into totalStars, then
 * restores the stored choice and calls ChangeStage(0) to draw it. Later paging goes through
 * ChangeStage, which stores the choice and compares totalStars with the stage's price in stars to
 * decide between its title and a locked notice. Update only keeps the title of an unlocked stage
 * current.
 */
#include "shooter/menu/vex_stage_selector.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/saturate.h"
#include "platform/localization/localization.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shooter/vex_keys.h"
#include "shooter/vex_stored.h"

namespace Vexmoor {

using Platform::Localization;
using Platform::Settings;

namespace {

// A best score read from storage: a damaged value (not a number, infinite or below 0) counts as
// no score at all rather than as endless stars.
float SaneScore(float stored, const std::string& key) {
    if (std::isfinite(stored) && stored >= 0) return stored;
    Platform::Log::Warning("Stored \"" + key + "\" is not a score; counting it as 0");
    return 0;
}

// Stop comes before Play so that a press during a running clip starts it over.
void RestartClip(const Platform::Ref<Platform::Button>& button) {
    Platform::Button* b = button.Get();
    if (!b) return;
    if (auto* animation = b->GetComponent<Platform::Animation>()) {
        animation->Stop();
        animation->Play();
    }
}

}  // namespace

// Whole stars earned, held between 0 and maximumStars: with scoreForStar 100 and maximumStars 3, a
// score of 250 gives 2 and 1000 gives 3. A scoreForStar of 0 or less grants the maximum and avoids
// the division. The clamp runs on the double, before the cast, because a huge quotient would not
// fit an int.
int VexStageSelector::StarsOf(const Types::Stage& stage) const {
    if (scoreForStar <= 0) return std::max(maximumStars, 0);
    const double whole = std::floor(double(stage.highscore) / scoreForStar);
    return int(std::clamp(whole, 0.0, double(std::max(maximumStars, 0))));
}

// Indexes without a check, so callers must first make sure that stages is not empty and
// currentStage is in range.
bool VexStageSelector::ChosenStageLocked() const {
    return totalStars < stages[std::size_t(currentStage)].starsToUnlock;
}

void VexStageSelector::Start() {
    StartRoutine(ShowStarText(), Platform::Name("ShowStarText"));
    const Platform::Ref<VexStageSelector> self(this);
    if (auto* next = buttonNextStage.Get())
        next->onClick.AddListener([self] { if (auto* s = self.Get()) s->ChangeStage(1); });
    if (auto* prev = buttonPrevStage.Get())
        prev->onClick.AddListener([self] { if (auto* s = self.Get()) s->ChangeStage(-1); });
    if (auto* start = buttonStartGame.Get())
        start->onClick.AddListener([self] { if (auto* s = self.Get()) s->StartRoutine(Platform::Name("StartGame")); });
    if (auto* bar = starBar.Get()) {
        // The full size must be taken before the first ChangeStage, which resizes the bar and
        // computes its width from this value.
        const Platform::Rect r = bar->rect();
        starBarSize = {r.width, r.height};
    }
    if (stages.empty()) {
        Platform::Log::Warning("The stage selector has no stages");
        return;
    }
    for (Types::Stage& stage : stages) {
        const std::string key = stage.sceneName + Keys::kVictoryHighScoreSuffix;
        stage.highscore = Platform::RoundHalfEven(SaneScore(Settings::GetFloat(key, 0), key));
        // Needs the highscore set just above; the total must be complete before ChangeStage(0)
        // tests the lock.
        totalStars += StarsOf(stage);
    }
    currentStage = Stored::CurrentStage(stageSettingKey).Get(currentStage);
    if (currentStage < 0 || currentStage >= int(stages.size())) {
        Platform::Log::Warning("Stored \"" + stageSettingKey + "\" names no stage; choosing the first");
        currentStage = 0;
    }
    ChangeStage(0);
}

void VexStageSelector::Update() {
    if (stages.empty() || !starTextObject || ChosenStageLocked()) return;
    // The title is looked up again only when the stage or the language changed, which is enough
    // to follow a change of language at once.
    const std::string* language = &Localization::CurrentLanguage();
    if (language == titleLanguage_ && currentStage == titleStage_) return;
    ShowTitle();
}

void VexStageSelector::ShowTitle() {
    Platform::Text* text = starTextObject.Get();
    if (!text) return;
    text->text = Localization::GetText(stages[std::size_t(currentStage)].stageName);
    titleLanguage_ = &Localization::CurrentLanguage();
    titleStage_ = currentStage;
}

// A step past either end lands on the opposite end, whatever its size: with 5 stages, index 3 plus
// 4 gives 0, not 2. A step of 0 redraws the current stage. Locked stages are stored as the choice
// too.
void VexStageSelector::ChangeStage(int changeValue) {
    if (stages.empty()) return;
    const int last = int(stages.size()) - 1;
    currentStage = Platform::SaturatingAdd(currentStage, changeValue);
    if (currentStage > last) currentStage = 0;
    if (currentStage < 0) currentStage = last;
    Stored::CurrentStage(stageSettingKey).Choose(currentStage);

    const Types::Stage& stage = stages[std::size_t(currentStage)];
    const int stars = StarsOf(stage);
    if (auto* bar = starBar.Get()) {
        // The share of the full width: 200 wide with 5 stars at most and 2 earned gives 80.
        const float width = maximumStars > 0 ? starBarSize.x / float(maximumStars) * float(stars) : 0.0f;
        bar->SetSizeWithCurrentAnchors(Platform::RectAxis::Horizontal, width);
        bar->SetSizeWithCurrentAnchors(Platform::RectAxis::Vertical, starBarSize.y);
    }
    if (auto* text = highScoreText.Get()) text->text = std::to_string(Platform::SaturateTo<long long>(stage.highscore));

    Platform::Button* start = buttonStartGame.Get();
    if (ChosenStageLocked()) {
        if (start) start->interactable = false;
        if (auto* text = starTextObject.Get()) {
            text->text = Localization::GetText("GET") + " " + std::to_string(Platform::SaturatingSub(stage.starsToUnlock, totalStars)) + " " +
                         Localization::GetText("STARS");
            // No stage has index -1, so Update sees the title as outdated should the stage unlock
            // while it is shown.
            titleStage_ = -1;
        }
    } else {
        if (start) start->interactable = true;
        ShowTitle();
    }

    if (changeValue > 0) RestartClip(buttonNextStage);
    if (changeValue < 0) RestartClip(buttonPrevStage);
}

Platform::Routine VexStageSelector::ShowStarText() {
    co_await Platform::NextFrame();
    if (!stages.empty() && starTextObject && !ChosenStageLocked()) ShowTitle();
}

Platform::Routine VexStageSelector::StartGame() {
    if (auto* start = buttonStartGame.Get())
        if (auto* animation = start->GetComponent<Platform::Animation>()) animation->Play();
    if (Platform::GameObject* effect = transition.Get()) gameObject().world().Instantiate(*effect);
    co_await Platform::WaitForSeconds(1);
    // The button is bound even when there are no stages, so the list is checked before indexing.
    if (stages.empty()) co_return;
    Platform::SceneManager::LoadScene(stages[std::size_t(currentStage)].sceneName);
}

}  // namespace Vexmoor
