// The lane game's autoplay bot. Whenever the character (or, after a death, the respawn marker)
// stands still, it looks at the lanes around it as a player would: the obstacles on grass, where
// each car and log will be over the next second, whether a rail's signal shows. It hops forward
// when the next row stays clear, else aside (towards the middle first) or back when its own row
// turns dangerous, and waits otherwise; it rides logs and hops off before the edge, waits out
// trains, and does not dawdle once the death line draws near. A paused game is resumed; after an
// end it waits a moment and starts the next game with the focused button.
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_lane.h"
#include "lanes/dun_player.h"
#include "platform/autoplay/autoplay_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "scenes/lanes/lane_names.h"
#include "scenes/lanes/lane_scatter.h"
#include "scenes/lanes/lane_templates.h"

namespace Scenes {
namespace {

using namespace Platform;
using Dunmarra::DunGameController;
using Dunmarra::DunLane;
using Dunmarra::DunPlayer;

constexpr int kStrip = 4;           // playable places -4..4
constexpr float kHopTime = 0.36f;   // a hop at the default speed
constexpr float kLinger = 0.75f;    // how long a landing place has to stay safe
const Name kHorizontal{"Horizontal"}, kVertical{"Vertical"}, kSubmit{"Submit"}, kCancel{"Cancel"};

enum class Kind { None, Grass, Road, River, Rail, Finish };

struct Row {
    Kind kind = Kind::None;
    const DunLane* lane = nullptr;
    const LaneScatter* scatter = nullptr;
};

struct Hop {
    int dx, dz;
    Name axis;
    float value;
};
// Forward +x, back -x, left +z, right -z; "Horizontal" > 0 hops right.
const Hop kForward{1, 0, kVertical, 1}, kBack{-1, 0, kVertical, -1}, kLeft{0, 1, kHorizontal, -1},
    kRight{0, -1, kHorizontal, 1};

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
        World& world = mover->world();
        ReadLanes(world);
        const bool ghost = !mover->CompareTag(Name("Player"));
        const Hop* hop = ghost ? SteerMarker(*mover, *controller) : Choose(*mover, *controller);
        if (!hop) {
            idle_ += dt;
            return;
        }
        idle_ = 0;
        input.FeedAxis(hop->axis, hop->value);
        heldAxis_ = hop->axis;
        hesitate_ = std::uniform_real_distribution<float>(0.0f, 0.12f)(random_);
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

    void ReadLanes(World& world) {
        rows_.clear();
        world.FindComponents(DunLane::StaticClass(), scratch_);
        for (Component* c : scratch_) {
            auto* lane = static_cast<DunLane*>(c);
            const std::string& name = lane->gameObject().name();
            const Kind kind = name == "River" ? Kind::River : name == "Rail" ? Kind::Rail : Kind::Road;
            Put(lane->gameObject().position().x, Row{kind, lane, nullptr});
        }
        world.FindComponents(LaneScatter::StaticClass(), scratch_);
        for (Component* c : scratch_) {
            auto* scatter = static_cast<LaneScatter*>(c);
            Put(scatter->gameObject().position().x, Row{Kind::Grass, nullptr, scatter});
        }
        if (GameObject* finish = world.Find("Finish")) Put(finish->position().x, Row{Kind::Finish, nullptr, nullptr});
    }
    void Put(float x, Row row) {
        const int i = int(std::lround(x)) + kOffset;
        if (i < 0) return;
        if (std::size_t(i) >= rows_.size()) rows_.resize(std::size_t(i) + 1);
        rows_[std::size_t(i)] = row;
    }
    Row At(int x) const {
        const int i = x + kOffset;
        return i >= 0 && std::size_t(i) < rows_.size() ? rows_[std::size_t(i)] : Row{};
    }

    // Where a moving piece's trigger box lies along z at `t` seconds from now: its centre and half length.
    static bool Span(const DunLane& lane, const GameObject& piece, float t, float& centre, float& half) {
        const BoxCollider* box = piece.GetComponent<BoxCollider>();
        const Vec3 forward = piece.forward();
        const float velocity = forward.z * lane.moveSpeed.x;
        const float lift = box ? box->center.z : 0;
        centre = piece.position().z + forward.z * lift + velocity * t;
        half = box ? box->size.z * 0.5f : 0.5f;
        return true;
    }

    bool RoadClear(const DunLane& lane, float z, float from, float to) const {
        for (const ObjectRef& ref : lane.movingObjectsList) {
            const GameObject* car = ref.Get();
            if (!car || !car->activeSelf()) continue;
            for (float t = from; t <= to; t += 0.05f) {
                float centre, half;
                Span(lane, *car, t, centre, half);
                if (std::fabs(centre - z) < half + 0.55f) return false;
            }
        }
        return true;
    }

    // A log piece under place `z` when the hop gets there, that stays on the strip a while.
    bool LogUnder(const DunLane& lane, float z, float at) const {
        for (const ObjectRef& ref : lane.movingObjectsList) {
            const GameObject* log = ref.Get();
            if (!log) continue;
            const float velocity = log->forward().z * lane.moveSpeed.x;
            for (const ObjectRef& child : log->children()) {
                const GameObject* piece = child.Get();
                if (!piece) continue;
                const float pz = piece->position().z;
                // A hop lands on any piece its path crosses, so near is enough; the piece must not
                // carry the rider off the strip soon after.
                const float arrive = pz + velocity * at, later = pz + velocity * (at + 0.6f);
                if (std::fabs(arrive - z) < 0.55f && std::fabs(later) < float(kStrip) + 0.2f) return true;
            }
        }
        return false;
    }

    bool RailClear(const DunLane& lane, float within) const {
        if (const GameObject* warning = lane.warningEffect.Get(); warning && warning->activeSelf()) return false;
        for (const ObjectRef& ref : lane.movingObjectsList)
            if (const GameObject* train = ref.Get(); train && train->activeSelf()) return false;
        return lane.moveDelayCount > within;
    }

    // Whether standing at (x, z), reached `arrive` seconds from now, stays safe for `linger`.
    bool Safe(int x, float z, float arrive, float linger) const {
        if (std::fabs(z) > float(kStrip) + 0.01f) return false;
        const Row row = At(x);
        switch (row.kind) {
            case Kind::None: return false;
            case Kind::Finish: return true;
            case Kind::Grass: return !row.scatter->Blocked(int(std::lround(z)));
            case Kind::Road: return RoadClear(*row.lane, z, std::max(0.0f, arrive - 0.15f), arrive + linger);
            case Kind::River: return LogUnder(*row.lane, z, arrive * 0.5f);
            case Kind::Rail: return RailClear(*row.lane, arrive + linger + 0.6f);
        }
        return false;
    }

    bool HopSafe(const GameObject& mover, const Hop& hop) const {
        const Vec3 at = mover.position();
        const int x = int(std::lround(at.x)) + hop.dx;
        const float z = std::round(at.z + float(hop.dz));
        return Safe(x, z, kHopTime, kLinger);
    }

    bool StaySafe(const GameObject& mover, const DunPlayer& player) const {
        const Vec3 at = mover.position();
        const int x = int(std::lround(at.x));
        const Row row = At(x);
        if (row.kind == Kind::River) {
            // Riding: safe while the log keeps the rider on the strip for a while.
            if (!player.attachedToObject) return false;
            const GameObject* piece = player.attachedToObject.Get();
            const float velocity = piece && row.lane ? piece->forward().z * row.lane->moveSpeed.x : 0;
            return std::fabs(at.z + velocity * 1.0f) < float(kStrip) - 0.2f;
        }
        if (row.kind == Kind::Grass || row.kind == Kind::Finish) return true;
        return Safe(x, at.z, 0, 1.0f);
    }

    const Hop* Choose(const GameObject& mover, const DunGameController& controller) {
        const DunPlayer& player = *mover.GetComponent<DunPlayer>();
        const Vec3 at = mover.position();
        const Hop* aside[2] = {&kLeft, &kRight};
        // Towards the middle first.
        if (at.z > 0) std::swap(aside[0], aside[1]);
        // Carried off the strip (an invulnerable rider is not taken there): straight back onto it.
        if (std::fabs(at.z) > float(kStrip) + 0.5f) return aside[0];
        if (HopSafe(mover, kForward)) return &kForward;
        // Stuck for long: a player would try something rather than wait for ever.
        if (idle_ > 6) return &kForward;
        const bool stay = StaySafe(mover, player);
        if (player.attachedToObject && std::fabs(at.z) > 2.5f && HopSafe(mover, *aside[0])) return aside[0];
        const GameObject* line = controller.deathLineObject.Get();
        const bool hurried = (line && line->position().x - kFrontBehind > at.x - 3.5f) || idle_ > 3;
        // With the grass ahead blocked here, walk towards its nearest opening.
        if (const Hop* toward = TowardOpening(mover); toward && HopSafe(mover, *toward)) return toward;
        if (!stay || hurried) {
            for (const Hop* side : aside)
                if (HopSafe(mover, *side)) return side;
        }
        if (!stay && HopSafe(mover, kBack)) return &kBack;
        return nullptr;
    }

    const Hop* TowardOpening(const GameObject& mover) const {
        const Vec3 at = mover.position();
        const int x = int(std::lround(at.x)), z = int(std::lround(at.z));
        const Row ahead = At(x + 1);
        if (ahead.kind != Kind::Grass || !ahead.scatter->Blocked(z)) return nullptr;
        for (int d = 1; d <= 2 * kStrip; ++d)
            for (int side : {-1, 1}) {
                const int open = z + side * d;
                if (std::abs(open) > kStrip || ahead.scatter->Blocked(open)) continue;
                return side > 0 ? &kLeft : &kRight;
            }
        return nullptr;
    }

    // The marker goes to the nearest open grass place ahead of the death line (it cannot be hurt
    // on the way).
    const Hop* SteerMarker(const GameObject& marker, const DunGameController& controller) const {
        const Vec3 at = marker.position();
        const int x = int(std::lround(at.x)), z = int(std::lround(at.z));
        if (std::abs(z) > kStrip) return z > 0 ? &kRight : &kLeft;
        // Out of the storm first: everything behind the death line's front is taken.
        if (const GameObject* line = controller.deathLineObject.Get(); line && float(x) < line->position().x - kFrontBehind + 1.5f)
            return &kForward;
        auto open = [&](int row) {
            const Row r = At(row);
            return r.kind == Kind::Finish || (r.kind == Kind::Grass && !r.scatter->Blocked(z));
        };
        if (open(x)) return nullptr;
        for (int d = 1; d <= 6; ++d) {
            if (open(x - d)) return &kBack;
            if (open(x + d)) return &kForward;
        }
        return &kBack;
    }

    static constexpr int kOffset = 16;  // rows behind the start
    std::mt19937_64 random_;
    std::vector<Component*> scratch_;
    std::vector<Row> rows_;
    Name heldAxis_, heldButton_;
    float hesitate_ = 0;
    float endWait_ = 0;
    float idle_ = 0;  // seconds spent standing, waiting for a way
};

std::unique_ptr<AutoplayBot> MakeLaneBot(std::uint64_t seed) { return std::make_unique<LaneBot>(seed); }

const AutoplayRegistration level1(kLaneLevels[0].scene, &MakeLaneBot);
const AutoplayRegistration endless(kLaneLevels[1].scene, &MakeLaneBot);

}  // namespace
}  // namespace Scenes
