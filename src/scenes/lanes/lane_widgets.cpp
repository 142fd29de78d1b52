#include "scenes/lanes/lane_widgets.h"

#include <algorithm>
#include <string>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_player.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"

namespace Scenes {

using namespace Platform;
using Dunmarra::DunGameController;

void CoinCounter::Start() {
    if (Text* t = label.Get()) t->text = std::to_string(count);
}

void CoinCounter::CountCoin(int value) {
    if (value > 0 && count <= 1000000000 - value) count += value;
    if (Text* t = label.Get()) t->text = std::to_string(count);
}

void HeartsRow::LateUpdate() {
    const DunGameController* controller = DunGameController::instance.Get();
    if (!controller || controller->lives == shown_) return;
    shown_ = controller->lives;
    const int lives = std::max(0, shown_);
    for (std::size_t i = 0; i < hearts.size(); ++i)
        if (GameObject* heart = hearts[i].Get()) heart->SetActive(int(i) < lives);
    if (Text* t = extra.Get()) t->text = lives > int(hearts.size()) ? "+" + std::to_string(lives - int(hearts.size())) : "";
}

void FirstHopHint::LateUpdate() {
    if (const DunGameController* controller = DunGameController::instance.Get(); controller && controller->score > 0)
        gameObject().SetActive(false);
}

void HopDust::LateUpdate() {
    const auto* player = GetComponent<Dunmarra::DunPlayer>();
    if (!player) return;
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
    if (!controller || !controller->isGameOver || counted_ == controller->gameObject().ref()) return;
    counted_ = controller->gameObject().ref();
    const GameObject* character = controller->CurrentPlayerObject();
    const auto* player = character ? character->GetComponent<Dunmarra::DunPlayer>() : nullptr;
    if (player && player->isVictorious) ++wins;
    else ++gamesOver;
}

}  // namespace Scenes
