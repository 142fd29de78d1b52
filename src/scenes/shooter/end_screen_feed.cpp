/*
 * Starts an end screen's show once per component and, after a victory, offers the next stage if
 * enough stars are stored. OnEnable notes the earlier best, Update waits for the controller to
 * report the end and compares the score with it, and NextStageOpen decides both the button and the
 * load.
 */
#include "scenes/shooter/end_screen_feed.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/storage/settings.h"
#include "platform/ui/event_system.h"
#include "scenes/kit/end_screen.h"
#include "scenes/shooter/stage_names.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/stage_best.h"
#include "shooter/vex_keys.h"
#include "shooter/vex_stored.h"

namespace Scenes {

using namespace Platform;

namespace {

std::string VictoryKey(int stage) { return std::string(kStageNames[stage].scene) + Vexmoor::Keys::kVictoryHighScoreSuffix; }

// The score is rounded first, halves to even, then cut down to whole stars: two and a half times
// kScoreForStar earns 2, and a negative score 0.
int StarsFor(float score) {
    return std::clamp(int(std::floor(RoundHalfEven(score) / float(kScoreForStar))), 0, kMaxStars);
}

}  // namespace

void EndScreenFeed::OnEnable() {
    // The screens are built before the controller: without one given, the scene's own.
    if (!controller) controller = Vexmoor::VexGameController::instance;
    const Vexmoor::VexGameController* c = controller.Get();
    // Once the show has played, enabling the screen again leaves the noted best alone.
    if (!c || played_) return;
    // Either end beats the stage's one best only when it beats both of its records.
    bestBefore_ = std::max(c->highScore, Vexmoor::StageBest(kStageNames[stageIndex].scene));
}

void EndScreenFeed::Update() {
    if (!controller) controller = Vexmoor::VexGameController::instance;
    Vexmoor::VexGameController* c = controller.Get();
    Kit::EndScreenShow* s = show.Get();
    if (played_ || !c || !s || !c->isGameOver) return;
    played_ = true;
    const int score = int(RoundHalfEven(c->score));
    s->Play(score, c->moneyCredited(), victory ? StarsFor(c->score) : 0, c->score > bestBefore_);
    GameObject* slot = nextSlot.Get();
    if (!slot || !victory || !NextStageOpen()) return;
    slot->SetActive(true);
    if (EventSystem* events = EventSystem::current(); events && nextButton) events->SetSelectedGameObject(nextButton.Get());
}

bool EndScreenFeed::NextStageOpen() const {
    const int next = stageIndex + 1;
    if (next >= kStageCount) return false;
    int stars = 0;
    // A stage with no stored victory adds 0, so stages worth 3, 2 and 0 stars make 5 towards the
    // next one's threshold.
    for (int i = 0; i < kStageCount; ++i) stars += StarsFor(Settings::GetFloat(VictoryKey(i), 0));
    return stars >= kStarsToUnlock[next];
}

void EndScreenFeed::NextStage() {
    // The check also keeps stageIndex + 1 below kStageCount for the lines that follow.
    if (!NextStageOpen()) return;
    Vexmoor::Stored::CurrentStage().Choose(stageIndex + 1);
    SceneManager::LoadScene(kStageNames[stageIndex + 1].scene);
}

}  // namespace Scenes
