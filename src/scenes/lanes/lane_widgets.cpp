/*
 * Components that watch the running lane game and pass what they find to labels, hearts, dust and
 * the end show, beside the pick-ups' own spin. The game's state is fetched afresh from
 * DunGameController::instance at each use and may be absent, so its readers check for it first.
 * Several keep the last value they handled, such as shown_, played_ or wasMoving_, and act on a
 * change rather than on each frame.
 */
#include "scenes/lanes/lane_widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_player.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"
#include "scenes/kit/end_screen.h"

namespace Scenes {

using namespace Platform;
using Dunmarra::DunGameController;

void EarnedCoins::LateUpdate() {
    const DunGameController* controller = DunGameController::instance.Get();
    // shown_ starts at -1 and the clamped score is at least 0, so the first pass writes the label,
    // as +0 even without a controller.
    const int earned = controller ? std::max(controller->score, 0) : 0;
    if (earned == shown_) return;
    shown_ = earned;
    if (Text* t = label.Get()) t->text = "+" + std::to_string(earned);
}

void HeartsRow::LateUpdate() {
    const DunGameController* controller = DunGameController::instance.Get();
    if (!controller || controller->lives == shown_) return;
    shown_ = controller->lives;
    // With three hearts, 5 lives light them all and write +2; 2 lives light two and clear the
    // extra text.
    const int lives = std::max(0, shown_);
    for (std::size_t i = 0; i < hearts.size(); ++i)
        if (GameObject* heart = hearts[i].Get()) heart->SetActive(int(i) < lives);
    if (Text* t = extra.Get()) t->text = lives > int(hearts.size()) ? "+" + std::to_string(lives - int(hearts.size())) : "";
}

void PickupSpin::Start() {
    if (!model)
        if (GameObject* child = gameObject().Find("Model")) model = child->ref();
}

void PickupSpin::Update() {
    GameObject* m = model.Get();
    if (!m || !(period > 0)) return;
    phase_ += Time::deltaTime() / period;
    // Dropping whole turns keeps phase_ below 1 even after a frame longer than a period. At phase
    // 0.25 with a bob of 0.12 the model has turned 90 degrees and stands 0.06 high.
    phase_ -= std::floor(phase_);
    constexpr float kTurn = 6.2831853f;
    m->SetLocalEulerAngles(Vec3(0, 360 * phase_, 0));
    m->SetLocalPosition(Vec3(0, bob * 0.5f * (1 - std::cos(kTurn * phase_)), 0));
}

void BestLine::LateUpdate() {
    if (!language_.Changed()) return;
    if (Text* t = label.Get()) t->text = Localization::GetText("BEST") + " " + std::to_string(best);
}

void PhraseOnStart::Start() {
    if (Text* t = GetComponent<Text>(); t && !GetComponent<PhraseLabel>()) PhraseLabel::Attach(*t);
}

void LaneEndScreenFeed::OnEnable() {
    played_ = false;
    if (const DunGameController* controller = DunGameController::instance.Get()) bestBefore_ = controller->highScore;
}

void LaneEndScreenFeed::Update() {
    const DunGameController* controller = DunGameController::instance.Get();
    Kit::EndScreenShow* s = show.Get();
    if (played_ || !controller || !s || !controller->isGameOver) return;
    played_ = true;
    s->Play(controller->score, controller->coinsCredited(), 0, controller->score > bestBefore_);
}

void FirstHopHint::LateUpdate() {
    if (const DunGameController* controller = DunGameController::instance.Get(); controller && controller->score > 0)
        gameObject().SetActive(false);
}

void HopDust::LateUpdate() {
    const auto* player = GetComponent<Dunmarra::DunPlayer>();
    if (!player) return;
    // Compares with the previous frame, so wasMoving_ is stored after this test. A hop that ends
    // attached to an object puffs no dust.
    if (wasMoving_ && !player->isMoving && !player->attachedToObject)
        if (ParticleSystem* p = dust.Get()) p->Play();
    wasMoving_ = player->isMoving;
}

void LaneSessionStats::Ensure(World& world) {
    if (world.FindObjectOfType<LaneSessionStats>()) return;
    GameObject& stats = world.CreateObject("LaneStats");
    stats.AddComponent<LaneSessionStats>();
    world.DontDestroyOnLoad(stats);
}

void LaneSessionStats::LateUpdate() {
    const DunGameController* controller = DunGameController::instance.Get();
    // Holds the tally to one count per controller, however many frames isGameOver stays set, and
    // also when a revived game ends again.
    if (!controller || !controller->isGameOver || counted_ == controller->gameObject().ref()) return;
    counted_ = controller->gameObject().ref();
    const GameObject* character = controller->CurrentPlayerObject();
    const auto* player = character ? character->GetComponent<Dunmarra::DunPlayer>() : nullptr;
    if (player && player->isVictorious) ++wins;
    else ++gamesOver;
}

}  // namespace Scenes
