// The shooter's autoplay bot: it holds the fire button and keeps the pointer on the nearest enemy
// that has finished rising out of the ground, leading it a little and aiming with a seeded
// wobble, as a steady player would. Points under a button are passed over (a press there would
// hit the pause button instead). A paused game is resumed; after the end it waits.
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "platform/autoplay/autoplay_registry.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "scenes/shooter/stage_names.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_player.h"

namespace Scenes {
namespace {

using namespace Platform;
using namespace Vexmoor;

constexpr float kShotSpeed = 16;  // the stages' shot speed, for leading moving targets

class ShooterBot : public AutoplayBot {
public:
    explicit ShooterBot(std::uint64_t seed) : random_(seed ^ 0x5eed5eedULL) {}

    void BeforeFrame(Input& input, float dt) override {
        retarget_ -= dt;
        VexGameController* controller = VexGameController::instance.Get();
        if (!controller || controller->isGameOver) {
            Hold(input, false);
            return;
        }
        if (controller->isPaused) {
            Hold(input, false);
            input.FeedButton(Name(controller->pauseButton), !pausePressed_);
            pausePressed_ = !pausePressed_;
            return;
        }
        if (pausePressed_) {
            input.FeedButton(Name(controller->pauseButton), false);
            pausePressed_ = false;
        }
        VexPlayer* player = controller->playerObject.Get();
        Camera* camera = Camera::main();
        if (!player || player->gameObject().isTemplate() || !camera) {
            Hold(input, false);
            return;
        }
        if (retarget_ <= 0 || !target_) {
            target_ = Nearest(controller->gameObject().world(), *player, *camera);
            retarget_ = std::uniform_real_distribution<float>(0.25f, 0.5f)(random_);
            wobble_ = Vec3(Wobble(), 0, Wobble());
        }
        if (!target_) {
            Hold(input, false);
            return;
        }
        Vec2 point;
        if (!ScreenPoint(*target_, *player, *camera, point)) {
            target_ = nullptr;
            Hold(input, false);
            return;
        }
        input.FeedPointer(point);
        Hold(input, true);
    }

private:
    float Wobble() { return std::uniform_real_distribution<float>(-0.3f, 0.3f)(random_); }

    void Hold(Input& input, bool down) {
        if (down == held_) return;
        input.FeedMouseButton(0, down);
        held_ = down;
    }

    // Where to point for `enemy`: ahead of it by the shot's flight time, with this aim's wobble.
    bool ScreenPoint(GameObject& enemy, const VexPlayer& player, const Camera& camera, Vec2& out) const {
        const VexEnemy* e = enemy.GetComponent<VexEnemy>();
        const Vec3 from = player.gameObject().position();
        Vec3 at = enemy.position();
        if (e && !e->isSpawning) {
            const float flight = glm::length(at - from) / kShotSpeed;
            at += enemy.forward() * (e->moveSpeed * VexEnemy::speedMultiplier * flight);
        }
        at += wobble_;
        at.y = 0;
        const Vec3 screen = camera.WorldToScreenPoint(at);
        if (screen.z <= 0) return false;
        out = Vec2(screen.x, screen.y);
        return !OverButton(enemy.world(), out);
    }

    // Whether a live button (the pause button) lies under a window point, as last laid out.
    bool OverButton(World& world, Vec2 point) const {
        world.FindComponents(Button::StaticClass(), buttons_);
        for (Component* c : buttons_)
            if (const Graphic* g = static_cast<Button*>(c)->targetGraphic.Get(); g && g->HitTest(point)) return true;
        return false;
    }

    ObjectRef Nearest(World& world, const VexPlayer& player, const Camera& camera) {
        const Vec3 from = player.gameObject().position();
        ObjectRef best;
        float bestDistance = std::numeric_limits<float>::max();
        world.FindComponents(VexEnemy::StaticClass(), scratch_);
        for (Component* c : scratch_) {
            auto* e = static_cast<VexEnemy*>(c);
            if (e->gameObject().destroyed()) continue;
            // Enemies still rising count as farther: the ones already walking come first.
            const float d = glm::length(e->gameObject().position() - from) + (e->isSpawning ? 4.0f : 0.0f);
            Vec2 point;
            if (d < bestDistance && ScreenPoint(e->gameObject(), player, camera, point)) {
                bestDistance = d;
                best = e->gameObject().ref();
            }
        }
        return best;
    }

    std::mt19937_64 random_;
    std::vector<Component*> scratch_;
    mutable std::vector<Component*> buttons_;
    ObjectRef target_;
    Vec3 wobble_{0};
    float retarget_ = 0;
    bool held_ = false;
    bool pausePressed_ = false;
};

std::unique_ptr<AutoplayBot> MakeShooterBot(std::uint64_t seed) { return std::make_unique<ShooterBot>(seed); }

const AutoplayRegistration level1(kStageNames[0].scene, &MakeShooterBot);
const AutoplayRegistration level2(kStageNames[1].scene, &MakeShooterBot);
const AutoplayRegistration level3(kStageNames[2].scene, &MakeShooterBot);

}  // namespace
}  // namespace Scenes
