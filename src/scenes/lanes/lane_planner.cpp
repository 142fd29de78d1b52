/*
 * Chooses the lane bot's next hop or wait by simulating its options against a snapshot of the
 * nearby rows. Read fills rows_, start_ and the death line's front and speed; Plan then tries
 * every first action from start_, and Search follows each one through Wait and Hop until Value
 * scores the place reached. All times are seconds after the snapshot, so Read has to run before
 * Plan and again whenever the world has moved on.
 */
#include "scenes/lanes/lane_planner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_lane.h"
#include "lanes/dun_player.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "scenes/lanes/lane_scatter.h"
#include "scenes/lanes/lane_templates.h"

namespace Scenes {

using namespace Platform;
using Dunmarra::DunGameController;
using Dunmarra::DunLane;
using Dunmarra::DunPlayer;

namespace {

constexpr int kStrip = 4;             // playable places -4..4
// Four actions reach at most four rows ahead, and Value looks one further, so these twelve rows
// cover every state the search can visit.
constexpr int kRowsBehind = 3, kRowsAhead = 8;
constexpr float kRadius = 0.12f;      // the character's trigger sphere
constexpr float kMargin = 0.22f;      // room kept from a car's box
constexpr float kRideLimit = 4.4f;    // a rider beyond this cannot hop off onto the strip
constexpr float kCatchFraction = 0.47f;  // how far into a hop onto a river a log piece is met
constexpr float kSideCatchFraction = 0.35f;
constexpr float kWait = 0.25f;
constexpr int kDepth = 4;
// Below the values that real places score, so a best still equal to this means that no action was
// possible.
constexpr float kLost = -1e6f;
constexpr float kFrame = 1.0f / 60;

struct Action {
    int dx, dz;
};
// Plan keeps the first of equal values, so this order breaks ties: forward first, waiting last.
constexpr Action kActions[] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}, {0, 0}};

// The smallest |a + (b - a) s| over s in [0, 1]: how near a linear motion comes to 0.
float Nearest(float a, float b) {
    if ((a < 0) != (b < 0)) return 0;
    return std::min(std::fabs(a), std::fabs(b));
}

// A moving piece's trigger box along z now: its centre and half length.
void Span(const GameObject& piece, float& centre, float& half) {
    const BoxCollider* box = piece.GetComponent<BoxCollider>();
    const Vec3 forward = piece.forward();
    // The box centre is an offset in the piece's own frame, so it flips when the piece faces -z.
    // The train's -3.75 thus lies behind its nose in either direction.
    centre = piece.position().z + forward.z * (box ? box->center.z : 0);
    half = box ? box->size.z * 0.5f : 0.5f;
}

}  // namespace

void LanePlanner::Read(World& world, const DunGameController& controller, const GameObject& mover) {
    const Vec3 at = mover.position();
    startX_ = int(std::lround(at.x));
    firstRow_ = startX_ - kRowsBehind;
    rows_.resize(std::size_t(kRowsBehind + kRowsAhead + 1));
    for (Row& row : rows_) {
        row.kind = Kind::None;
        row.blocked = 0;
        row.trainDelay = -1;
        row.wrap = 0;
        row.movers.clear();
    }
    auto slot = [&](float x) -> Row* {
        const long i = std::lround(x) - firstRow_;
        return i >= 0 && i < long(rows_.size()) ? &rows_[std::size_t(i)] : nullptr;
    };

    world.FindComponents(DunLane::StaticClass(), scratch_);
    for (Component* c : scratch_) {
        const auto& lane = *static_cast<const DunLane*>(c);
        Row* row = slot(lane.gameObject().position().x);
        if (!row) continue;
        const float speed = lane.moveSpeed.x;
        // A pause between runs marks a rail. While the pause counts down, trainDelay holds the
        // time left; otherwise it stays at -1 and the train's own span decides.
        if (lane.moveDelay > 0) {
            row->kind = Kind::Rail;
            if (lane.moveDelayCount > 0) row->trainDelay = lane.moveDelayCount;
        } else {
            row->kind = lane.gameObject().name() == "River" ? Kind::River : Kind::Road;
            row->wrap = std::fabs(lane.laneEnd.z - lane.laneStart.z);
        }
        for (const ObjectRef& ref : lane.movingObjectsList) {
            const GameObject* moving = ref.Get();
            if (!moving || !moving->activeSelf()) continue;
            const float v = moving->forward().z * speed;
            if (row->kind == Kind::River) {
                // Each piece of a log becomes a mover of its own, because a rider attaches to one
                // piece and not to the whole log.
                for (const ObjectRef& child : moving->children())
                    if (const GameObject* piece = child.Get()) row->movers.push_back({piece->position().z, v, 0.5f});
            } else {
                Mover m{0, v, 0};
                Span(*moving, m.z, m.half);
                row->movers.push_back(m);
            }
        }
    }
    world.FindComponents(LaneScatter::StaticClass(), scratch_);
    for (Component* c : scratch_) {
        const auto& scatter = *static_cast<const LaneScatter*>(c);
        Row* row = slot(scatter.gameObject().position().x);
        if (!row) continue;
        row->kind = Kind::Grass;
        for (int place : scatter.taken)
            if (std::abs(place) <= kStrip) row->blocked |= std::uint16_t(1u << unsigned(place + kStrip));
    }
    // The finish lane is the last one made; no lane follows it.
    if (controller.victoryLane && controller.lanesCreated > controller.lanesToVictory)
        if (Row* row = slot(controller.nextLanePosition)) row->kind = Kind::Finish;

    const DunPlayer* player = mover.GetComponent<DunPlayer>();
    hopSpeed_ = (player ? player->speed : 2.8f) * DunPlayer::speedMultiplier;
    invulnerable_ = player && player->isInvulnerable;
    start_ = {startX_, at.z, 0, false, 0};
    if (player && player->attachedToObject) {
        // The rider moves with the piece under it.
        if (const Row* row = RowAt(startX_); row && row->kind == Kind::River) {
            float nearest = std::numeric_limits<float>::max();
            for (const Mover& m : row->movers)
                if (std::fabs(m.z - at.z) < nearest) {
                    nearest = std::fabs(m.z - at.z);
                    start_.v = m.v;
                }
            start_.riding = true;
        }
    }
    // Without a death line the front stays so far back that it affects neither AheadOfLine nor
    // Value.
    lineFront_ = -1e9f;
    lineSpeed_ = 0;
    if (const GameObject* line = controller.deathLineObject.Get()) {
        lineFront_ = line->position().x - kFrontBehind;
        // A line far short of its target is taken to close half the gap per second, so a gap of 6
        // gives at least 3 units per second.
        lineSpeed_ = std::max(controller.deathLineSpeed, 0.5f * (controller.deathLineTargetPosX - line->position().x));
    }
}

const LanePlanner::Row* LanePlanner::RowAt(int x) const {
    const int i = x - firstRow_;
    return i >= 0 && i < int(rows_.size()) ? &rows_[std::size_t(i)] : nullptr;
}

bool LanePlanner::Blocked(const Row& row, int z) const {
    return std::abs(z) > kStrip || (row.blocked >> unsigned(z + kStrip)) & 1u;
}

// Tells whether a character at z keeps its distance from the row's traffic between the times from
// and to. With a car of half length 0.625 the reach is 0.965: a car at -3 moving at 2 leaves place
// 0 clear from 0.5 to 1 s, ending 1 unit away, but not if the interval runs to 1.1 s, when it ends
// 0.8 away.
bool LanePlanner::Clear(const Row& row, float z, float from, float to) const {
    // While the train is paused, a time window stands in for its position. With a delay of 1.5 s,
    // everything from 1.3 to 4.7 s counts as danger.
    if (row.kind == Kind::Rail && row.trainDelay >= 0) return to < row.trainDelay - 0.2f || from > row.trainDelay + 3.2f;
    for (const Mover& m : row.movers) {
        const float reach = m.half + kRadius + kMargin;
        const float there = m.z + m.v * from - z, later = m.z + m.v * to - z;
        if (Nearest(there, later) < reach) return false;
        // A car about to leave comes back in at the other end of the path.
        if (row.wrap > 0) {
            // On a path 24 long, a car at 11 moving at 3 would be at 14 after a second, which is
            // -10 once it has wrapped.
            const float back = m.v > 0 ? -row.wrap : row.wrap;
            if (Nearest(there + back, later + back) < reach) return false;
        }
    }
    return true;
}

bool LanePlanner::AheadOfLine(int x, float t) const { return float(x) - kRadius > lineFront_ + lineSpeed_ * t + 0.35f; }

// Only the time moves on, except for a rider, whose z drifts with its log.
bool LanePlanner::Wait(const State& s, float seconds, State& out) const {
    const Row* row = RowAt(s.x);
    if (!row) return false;
    out = s;
    out.t = s.t + seconds;
    switch (row->kind) {
        case Kind::None: return false;
        case Kind::Grass:
        case Kind::Finish: break;
        case Kind::Road:
        case Kind::Rail:
            if (!Clear(*row, s.z, s.t, out.t)) return false;
            break;
        case Kind::River:
            if (!s.riding) {
                if (!invulnerable_) return false;
                break;
            }
            out.z = s.z + s.v * seconds;
            if (std::fabs(out.z) > kRideLimit) return false;
            break;
    }
    return AheadOfLine(out.x, out.t);
}

// A hop aims at a whole place, so a rider who has drifted to 1.4 and hops forward heads for 1 and
// moves slightly sideways too. Callers may use out only when the result is true, since some checks
// fail after it has been written.
bool LanePlanner::Hop(const State& s, int dx, int dz, State& out) const {
    const float zt = RoundHalfEven(s.z + float(dz));
    if (std::fabs(zt) > float(kStrip)) return false;
    const int x = s.x + dx;
    const Row* from = RowAt(s.x);
    const Row* to = RowAt(x);
    if (!from || !to || to->kind == Kind::None) return false;
    const float length = std::sqrt(float(dx * dx) + (zt - s.z) * (zt - s.z));
    // One place at speed 2.8 takes 0.9 / 2.8 + 1 / 60, about 0.34 s. The added frame also keeps a
    // hop from taking no time.
    const float hop = std::max(0.0f, length - 0.1f) / hopSpeed_ + kFrame;
    if (from->kind == Kind::Road || from->kind == Kind::Rail) {
        // Still in the row's danger until about half-way out (or all the way, along it).
        if (!Clear(*from, s.z, s.t, s.t + 0.5f * hop)) return false;
        if (dx == 0 && !Clear(*from, zt, s.t, s.t + hop + 0.05f)) return false;
    }
    out = {x, zt, s.t + hop, false, 0};
    switch (to->kind) {
        case Kind::None: return false;
        case Kind::Grass:
            if (Blocked(*to, int(zt))) return false;
            break;
        case Kind::Finish: break;
        case Kind::Road:
        case Kind::Rail:
            if (dx != 0 && !Clear(*to, zt, s.t + 0.45f * hop, s.t + hop + 0.05f)) return false;
            break;
        case Kind::River: {
            const float fraction = dx != 0 ? kCatchFraction : kSideCatchFraction;
            const float meet = s.t + fraction * hop;
            const float z = s.z + (zt - s.z) * fraction;
            const Mover* caught = nullptr;
            // Half a piece's length: only a piece under the character's centre at the meeting time
            // can catch it.
            float nearest = 0.5f;
            for (const Mover& m : to->movers) {
                // Along a log, the piece the rider stands on is not met again.
                if (dx == 0 && std::fabs(m.z + m.v * s.t - s.z) < 0.5f) continue;
                const float d = std::fabs(m.z + m.v * meet - z);
                if (d < nearest) {
                    nearest = d;
                    caught = &m;
                }
            }
            if (!caught) {
                if (!invulnerable_) return false;
                break;
            }
            // The plan puts the rider at the centre of the piece and lets it act from the moment
            // of contact, before the hop's full time is over.
            out.z = caught->z + caught->v * meet;
            out.t = meet;
            out.riding = true;
            out.v = caught->v;
            if (std::fabs(out.z) > kRideLimit) return false;
            break;
        }
    }
    return AheadOfLine(out.x, out.t);
}

// One row forward is worth 10, a second costs 1 and each place away from the middle 0.2, so two
// rows gained in 0.7 s at z 1 score 19.1. The deductions below are on the same scale: 20 undoes
// two rows.
float LanePlanner::Value(const State& s) const {
    float value = 10.0f * float(s.x - startX_) - s.t - 0.2f * std::fabs(s.z);
    const Row* row = RowAt(s.x);
    if (!row) return value;
    switch (row->kind) {
        case Kind::Finish: return value + 1000;
        case Kind::Road:
        case Kind::Rail:
            if (!Clear(*row, s.z, s.t, s.t + 0.45f)) value -= 20;
            break;
        case Kind::River:
            if (!s.riding) value -= invulnerable_ ? 2 : 40;
            else if (std::fabs(s.z + s.v * 0.7f) > kRideLimit) value -= 20;
            break;
        default: break;
    }
    // Standing in front of trees: worth less the further the nearest opening lies.
    if (const Row* ahead = RowAt(s.x + 1); ahead && ahead->kind == Kind::Grass) {
        const int z = int(std::lround(s.z));
        for (int d = 0; d <= 2 * kStrip; ++d)
            if (!Blocked(*ahead, z - d) || !Blocked(*ahead, z + d)) {
                value -= 1.5f * float(d);
                break;
            }
    }
    // Room before the death line.
    const float room = float(s.x) - (lineFront_ + lineSpeed_ * s.t);
    if (room < 2.5f) value -= (2.5f - room) * 6;
    return value;
}

// Returns the best value reachable with depth more actions. Places passed on the way are not
// scored themselves; they count only through where they lead. A finish row ends the branch early.
float LanePlanner::Search(const State& s, int depth, bool lastBack) const {
    if (depth == 0) return Value(s);
    if (const Row* row = RowAt(s.x); row && row->kind == Kind::Finish) return Value(s);
    float best = kLost;
    for (const Action& a : kActions) {
        // Two hops back in a row only lose ground.
        if (a.dx < 0 && lastBack) continue;
        State next{};
        const bool ok = a.dx == 0 && a.dz == 0 ? Wait(s, kWait, next) : Hop(s, a.dx, a.dz, next);
        if (ok) best = std::max(best, Search(next, depth - 1, a.dx < 0));
    }
    // A place every way out of which is lost is a trap.
    return best == kLost ? Value(s) - 30 : best;
}

// Runs the top level of the search itself, in order to remember which first action led to the best
// value. If none is possible, the step stays a wait with found false.
LanePlanner::Step LanePlanner::Plan() const {
    Step step;
    float best = kLost;
    for (const Action& a : kActions) {
        State next{};
        const bool ok = a.dx == 0 && a.dz == 0 ? Wait(start_, kWait, next) : Hop(start_, a.dx, a.dz, next);
        if (!ok) continue;
        const float value = Search(next, kDepth - 1, a.dx < 0);
        if (value > best) {
            best = value;
            step = {a.dx, a.dz, true};
        }
    }
    return step;
}

}  // namespace Scenes
