// The lane bot's look-ahead. It reads the rows around the character once (the obstacles on
// grass, every car, log piece and train with its speed, each rail's pause, the death line) and
// then searches a few steps ahead in game time: hops in the four directions and short waits,
// each checked against where the traffic will be while the character passes, so it times road
// crossings, rides logs towards an opening and hops off before the edge, waits out trains and
// keeps ahead of the death line. The first step of the plan that gets furthest soonest is
// the answer.
//
// Model. A car is a span along z that moves linearly (and wraps once at the path's end); the
// character is in a row's danger from about half-way into its hop there until half-way out. A
// hop onto a river meets a log piece when about half done and the rider then moves with it. A
// rail's train runs when its pause is over. The death line's front advances at the line's own
// speed. The search is depth-limited; all reading and searching reuses its buffers.
#pragma once

#include <cstdint>
#include <vector>

namespace Platform {
class Component;
class GameObject;
class World;
}  // namespace Platform
namespace Dunmarra {
class DunGameController;
}

namespace Scenes {

class LanePlanner {
public:
    struct Step {
        int dx = 0, dz = 0;  // the hop (+x forward, +z left); both 0: wait
        bool found = false;  // false: no safe plan was seen, the step is a guess
    };

    // Reads the world around `mover` (the character in play).
    void Read(Platform::World& world, const Dunmarra::DunGameController& controller, const Platform::GameObject& mover);
    // The first step of the best plan from the character's place now.
    Step Plan() const;

private:
    enum class Kind : std::uint8_t { None, Grass, Road, River, Rail, Finish };
    struct Mover {
        float z, v, half;  // centre now, speed along z, half length
    };
    struct Row {
        Kind kind = Kind::None;
        std::uint16_t blocked = 0;   // grass: bit z + strip half width set where an obstacle stands
        float trainDelay = -1;       // rail: seconds until the train runs; < 0 while it runs
        float wrap = 0;              // road: the path's length, where a car comes back
        std::vector<Mover> movers;   // cars, the running train, log pieces
    };
    struct State {
        int x;
        float z, t;
        bool riding;
        float v;  // the ride's speed along z
    };

    const Row* RowAt(int x) const;
    bool Blocked(const Row& row, int z) const;
    bool Clear(const Row& row, float z, float from, float to) const;
    bool AheadOfLine(int x, float t) const;
    bool Wait(const State& s, float seconds, State& out) const;
    bool Hop(const State& s, int dx, int dz, State& out) const;
    float Value(const State& s) const;
    float Search(const State& s, int depth, bool lastBack) const;

    std::vector<Row> rows_;
    std::vector<Platform::Component*> scratch_;
    int firstRow_ = 0;  // the x of rows_[0]
    State start_{};
    int startX_ = 0;
    float hopSpeed_ = 2.8f;
    float lineFront_ = -1e9f, lineSpeed_ = 0;
    bool invulnerable_ = false;
};

}  // namespace Scenes
