// The lane game's autoplay bot. Whenever the character (or, after a death, the respawn marker)
// stands still, the planner looks a few steps ahead over the lanes around it, as a player
// would, and the bot makes the first step of the best plan: a hop, or a moment's wait. A paused
// game is resumed; after an end it waits a moment and starts the next game with the focused
// button. The marker, which nothing can hurt, is steered to open grass ahead of the death line.
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_player.h"
#include "platform/autoplay/autoplay_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "scenes/lanes/lane_names.h"
#include "scenes/lanes/lane_planner.h"
#include "scenes/lanes/lane_scatter.h"
#include "scenes/lanes/lane_templates.h"

namespace Scenes {
namespace {

using namespace Platform;
using Dunmarra::DunGameController;
using Dunmarra::DunPlayer;

constexpr int kStrip = 4;             // playable places -4..4
constexpr float kReplanWait = 0.05f;  // after a wait, the next look
constexpr float kGiveUp = 1.5f;       // seconds without any safe plan before a hop on luck
const Name kHorizontal{"Horizontal"}, kVertical{"Vertical"}, kSubmit{"Submit"}, kCancel{"Cancel"};

class LaneBot : public AutoplayBot {
public:
    explicit LaneBot(std::uint64_t seed) : random_(seed ^ 0x1a4e5b07ULL) {}

    void BeforeFrame(Input& input, float dt) override {
        Release(input);
        DunGameController* controller = DunGameController::instance.Get();
        if (!controller) return;
        if (controller->isGameOver) {
            endWait_ += dt;
            if (endWait_ > 2.5f) {
                Press(input, kSubmit);
                endWait_ = 0;
            }
            return;
        }
        endWait_ = 0;
        if (controller->isPaused) {
            Press(input, kCancel);
            return;
        }
        GameObject* mover = controller->MoveTarget();
        const DunPlayer* player = mover ? mover->GetComponent<DunPlayer>() : nullptr;
        if (!player || player->isMoving || player->moveDelay > 0 || player->isVictorious) return;
        if (hesitate_ > 0) {
            hesitate_ -= dt;
            return;
        }
        int dx = 0, dz = 0;
        if (!mover->CompareTag(Name("Player"))) {
            if (!SteerMarker(*mover, *controller, dx, dz)) return;
        } else {
            planner_.Read(mover->world(), *controller, *mover);
            const LanePlanner::Step step = planner_.Plan();
            lost_ = step.found ? 0 : lost_ + dt;
            dx = step.dx;
            dz = step.dz;
            if (!step.found && lost_ > kGiveUp) dx = 1;
            if (dx == 0 && dz == 0) {
                hesitate_ = kReplanWait;
                return;
            }
        }
        // "Vertical" > 0 hops forward (+x); "Horizontal" > 0 hops right (-z).
        heldAxis_ = dx != 0 ? kVertical : kHorizontal;
        input.FeedAxis(heldAxis_, dx != 0 ? float(dx) : float(-dz));
        hesitate_ = std::uniform_real_distribution<float>(0.0f, 0.08f)(random_);
    }

private:
    void Press(Input& input, Name button) {
        input.FeedButton(button, true);
        heldButton_ = button;
    }
    void Release(Input& input) {
        if (heldAxis_ != Name()) input.FeedAxis(heldAxis_, 0);
        if (heldButton_ != Name()) input.FeedButton(heldButton_, false);
        heldAxis_ = heldButton_ = Name();
    }

    const LaneScatter* GrassAt(World& world, int x) {
        world.FindComponents(LaneScatter::StaticClass(), scratch_);
        for (Component* c : scratch_)
            if (std::lround(c->gameObject().position().x) == x) return static_cast<const LaneScatter*>(c);
        return nullptr;
    }

    // The marker goes to the nearest open grass place ahead of the death line (it cannot be hurt
    // on the way), forward rather than back.
    bool SteerMarker(const GameObject& marker, const DunGameController& controller, int& dx, int& dz) {
        const Vec3 at = marker.position();
        const int x = int(std::lround(at.x)), z = int(std::lround(at.z));
        dx = dz = 0;
        if (std::abs(z) > kStrip) {
            dz = z > 0 ? -1 : 1;
            return true;
        }
        // Out of the storm first: everything behind the death line's front is taken.
        if (const GameObject* line = controller.deathLineObject.Get(); line && float(x) < line->position().x - kFrontBehind + 1.5f) {
            dx = 1;
            return true;
        }
        World& world = marker.world();
        auto open = [&](int row) {
            const LaneScatter* grass = GrassAt(world, row);
            return grass && !grass->Blocked(z);
        };
        if (open(x)) return false;
        for (int d = 1; d <= 6; ++d) {
            if (open(x + d)) {
                dx = 1;
                return true;
            }
            if (open(x - d)) {
                dx = -1;
                return true;
            }
        }
        dx = -1;
        return true;
    }

    std::mt19937_64 random_;
    LanePlanner planner_;
    std::vector<Component*> scratch_;
    Name heldAxis_, heldButton_;
    float hesitate_ = 0;
    float endWait_ = 0;
    float lost_ = 0;  // seconds the planner found no safe way
};

std::unique_ptr<AutoplayBot> MakeLaneBot(std::uint64_t seed) { return std::make_unique<LaneBot>(seed); }

const AutoplayRegistration level1(kLaneLevels[0].scene, &MakeLaneBot);
const AutoplayRegistration endless(kLaneLevels[1].scene, &MakeLaneBot);

}  // namespace
}  // namespace Scenes
