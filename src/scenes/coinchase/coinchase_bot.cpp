// The coin-chase game's autoplay bot. It lets the how-to card go, then steers Pip towards the
// nearest item (a power-up token first when critters close in), bending its way around the
// critters that have climbed out of their rings and away from the fence; while Pip wears the red
// aura it hunts the critters instead. By seed it steers with the pointer (held on a point a step
// ahead of Pip, never on a button) or with the arrow keys. A paused game is resumed; after the
// end it waits.
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/pel_enemy.h"
#include "coinchase/pel_item.h"
#include "coinchase/pel_player.h"
#include "coinchase/types/game_area.h"
#include "platform/autoplay/autoplay_registry.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "scenes/coinchase/garden_widgets.h"

namespace Scenes {
namespace {

using namespace Platform;
using namespace Pelbrook;

constexpr float kDanger = 3.2f;     // critters closer than this push Pip away
constexpr float kLookAhead = 0.6f;  // seconds: where a walking critter will be
constexpr float kCrowded = 3.2f;    // a critter this close makes power-ups the goal
constexpr float kFenceMargin = 0.8f;

class CoinChaseBot : public AutoplayBot {
public:
    explicit CoinChaseBot(std::uint64_t seed) : random_(seed ^ 0xc01dc0feULL), usePointer_(seed % 2 == 1) {}

    void BeforeFrame(Input& input, float dt) override {
        PelGameController* controller = PelGameController::instance.Get();
        if (!controller) return;
        World& world = controller->gameObject().world();
        // A moment to read the card, as a person would, before the first press.
        if (reading_ > 0) {
            reading_ -= dt;
            return;
        }
        if (HowToCard* card = world.FindObjectOfType<HowToCard>(); card || controller->isPaused) {
            // Submit lets the how-to card go; the pause key resumes a paused game.
            Release(input);
            const Name button(card ? "Submit" : controller->pauseButton);
            input.FeedButton(button, !pressed_);
            pressed_ = !pressed_;
            return;
        }
        if (pressed_) {
            input.FeedButton(Name("Submit"), false);
            input.FeedButton(Name(controller->pauseButton), false);
            pressed_ = false;
        }
        GameObject* character = controller->playerObject.Get();
        if (controller->isGameOver || !character || !character->activeInHierarchy() || controller->startDelay > 0) {
            Release(input);
            return;
        }
        think_ -= dt;
        if (think_ <= 0) {
            think_ = std::uniform_real_distribution<float>(0.05f, 0.15f)(random_);
            heading_ = Heading(world, *controller, *character);
        }
        if (usePointer_) Point(input, *character);
        else Keys(input);
    }

private:
    // Where to go: towards the goal, bent away from walking critters (where they will be in a
    // moment) and from the fence.
    Vec3 Heading(World& world, const PelGameController& controller, const GameObject& character) {
        const Vec3 at = character.position();
        const PelPlayer* pip = character.GetComponent<PelPlayer>();
        const bool hunting = pip && pip->isKiller;
        world.FindComponents(PelEnemy::StaticClass(), scratch_);
        threats_.clear();
        Vec3 push(0);
        float nearestCritter = std::numeric_limits<float>::max();
        Vec3 prey(0);
        for (Component* c : scratch_) {
            const auto* e = static_cast<const PelEnemy*>(c);
            if (e->isSpawning || e->isDead || e->gameObject().destroyed()) continue;
            const GameObject& o = e->gameObject();
            const Vec3 soon = o.position() + o.forward() * (e->moveSpeed * kLookAhead);
            threats_.push_back(soon);
            for (Vec3 p : {o.position(), soon}) {
                Vec3 away = at - p;
                away.y = 0;
                const float d = glm::length(away);
                if (d < nearestCritter) {
                    nearestCritter = d;
                    prey = o.position();
                }
                if (d < kDanger && d > 1e-4f) push += away / d * std::pow((kDanger - d) / kDanger, 2.0f) * 4.0f;
            }
        }
        if (hunting && nearestCritter < 8) return Direction(prey - at);

        const GameObject* goal = Goal(world, at, nearestCritter < kCrowded);
        Vec3 wanted = goal ? Direction(goal->position() - at) : Vec3(0);
        const Rect& area = controller.gameAreaLimits;
        if (at.x < Types::LeftEdge(area) + kFenceMargin) wanted.x += 0.6f;
        if (at.x > Types::RightEdge(area) - kFenceMargin) wanted.x -= 0.6f;
        if (at.z < Types::BottomEdge(area) + kFenceMargin) wanted.z += 0.6f;
        if (at.z > Types::TopEdge(area) - kFenceMargin) wanted.z -= 0.6f;
        if (pip && pip->isImmortal) push = Vec3(0);  // the shield lets it walk through
        return Direction(wanted + push);
    }

    // The nearest item, counting an item near a walking critter as farther away.
    const GameObject* Goal(World& world, Vec3 at, bool crowded) {
        world.FindComponents(PelItem::StaticClass(), scratch_);
        const GameObject* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (Component* c : scratch_) {
            const auto* item = static_cast<const PelItem*>(c);
            if (item->isPickedUp || item->gameObject().destroyed()) continue;
            const Vec3 where = item->gameObject().position();
            float d = glm::length(where - at);
            for (Vec3 threat : threats_)
                if (const float near = glm::length(threat - where); near < kDanger) d += (kDanger - near) * 4;
            if (crowded && IsPowerUp(*item)) d *= 0.4f;
            if (d < bestScore) {
                bestScore = d;
                best = &item->gameObject();
            }
        }
        return best;
    }

    static bool IsPowerUp(const PelItem& item) {
        for (const Types::TouchFunction& f : item.touchFunctions)
            if (f.functionName == "ActivatePowerup") return true;
        return false;
    }

    static Vec3 Direction(Vec3 v) {
        v.y = 0;
        const float length = glm::length(v);
        return length > 1e-4f ? v / length : Vec3(0);
    }

    // Holds the pointer on a point a step ahead of Pip, unless a button lies under it.
    void Point(Input& input, const GameObject& character) {
        Camera* camera = Camera::main();
        if (!camera || heading_ == Vec3(0)) {
            Hold(input, false);
            return;
        }
        const Vec3 screen = camera->WorldToScreenPoint(character.position() + heading_ * 1.5f);
        const Vec2 point(screen.x, screen.y);
        if (screen.z <= 0 || OverButton(character.world(), point)) {
            Hold(input, false);
            return;
        }
        input.FeedPointer(point);
        Hold(input, true);
    }

    void Keys(Input& input) {
        Key(input, 0, KeyCode::Right, heading_.x > 0.35f);
        Key(input, 1, KeyCode::Left, heading_.x < -0.35f);
        Key(input, 2, KeyCode::Up, heading_.z > 0.35f);
        Key(input, 3, KeyCode::Down, heading_.z < -0.35f);
    }

    void Key(Input& input, int slot, KeyCode key, bool down) {
        if (keys_[slot] == down) return;
        input.FeedKey(key, down);
        keys_[slot] = down;
    }

    void Hold(Input& input, bool down) {
        if (down == held_) return;
        input.FeedMouseButton(0, down);
        held_ = down;
    }

    void Release(Input& input) {
        Hold(input, false);
        for (int i = 0; i < 4; ++i) Key(input, i, i == 0 ? KeyCode::Right : i == 1 ? KeyCode::Left : i == 2 ? KeyCode::Up : KeyCode::Down, false);
    }

    bool OverButton(World& world, Vec2 point) {
        world.FindComponents(Button::StaticClass(), buttons_);
        for (Component* c : buttons_)
            if (const Graphic* g = static_cast<Button*>(c)->targetGraphic.Get(); g && g->HitTest(point)) return true;
        return false;
    }

    std::mt19937_64 random_;
    bool usePointer_;
    std::vector<Component*> scratch_, buttons_;
    std::vector<Vec3> threats_;  // walking critters, a moment ahead
    Vec3 heading_{0};
    float think_ = 0;
    float reading_ = 0.6f;
    bool held_ = false;
    bool pressed_ = false;
    bool keys_[4] = {false, false, false, false};
};

std::unique_ptr<AutoplayBot> MakeCoinChaseBot(std::uint64_t seed) { return std::make_unique<CoinChaseBot>(seed); }

const AutoplayRegistration registration(Keys::kGameScene, &MakeCoinChaseBot);

}  // namespace
}  // namespace Scenes
