/*
 * Runs particle effects on the CPU. Simulate first ages and moves the living particles, then
 * advances the cycle clock and turns the time passed into rate and burst emission, which goes
 * through Emit to EmitOne. The clock, the fractional carry and the burst counters belong together
 * and are reset by Restart, so timed emission needs Play first, while Emit works without it.
 * Colour and size over lifetime are computed when asked for and never written back to the
 * particle.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/field_traits.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Platform {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = 9.81f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A uniform z with a uniform angle covers the sphere evenly; the max guards the root against a
// slightly negative value from rounding.
Vec3 RandomUnitVector() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float phi = Random::Range(0.0f, 2 * kPi);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}
}  // namespace

// Equal ends draw no random number, so a constant range leaves the random sequence where it was.
float ParticleRange::Draw() const { return min == max ? min : Random::Range(min, max); }

std::string ParticleRange::ToString() const {
    return min == max ? FormatFloat(min) : "(" + FormatFloat(min) + ".." + FormatFloat(max) + ")";
}

std::string ParticleBurst::ToString() const {
    return "(time:" + FormatFloat(time) + ", count:" + std::to_string(count) + ", cycles:" + std::to_string(cycles) +
           ", interval:" + FormatFloat(interval) + ")";
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Restart() {
    // A delay of 2 starts the clock at -2, and Simulate emits nothing until it passes zero.
    cycleTime_ = -std::max(0.0f, startDelay);
    rateCarry_ = 0;
    burstCyclesDone_.assign(bursts.size(), 0);
}

void ParticleSystem::Play() {
    // A non-looping system that has finished emitting but still has living particles passes this
    // test and starts over, keeping those particles.
    if (playing_ && emitting_) return;
    if (particles_.capacity() < std::size_t(std::max(0, maxParticles))) particles_.reserve(std::size_t(std::max(0, maxParticles)));
    Restart();
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // More than the free room would only be refused one by one.
    const int room = std::max(0, maxParticles - int(particles_.size()));
    for (int i = 0, n = std::min(count, room); i < n; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (int(particles_.size()) >= maxParticles) return;
    Vec3 direction(0, 0, 1), offset(0);
    switch (shape) {
        case ParticleShape::Cone: {
            const float spread = std::clamp(shapeAngle, 0.0f, 90.0f) * kPi / 180;
            const float a = Random::Range(0.0f, 2 * kPi);
            // The square root spreads the start points evenly over the disc; a plain uniform
            // radius would crowd them at the centre.
            const float r = shapeRadius * std::sqrt(Random::Value());
            offset = {r * std::cos(a), r * std::sin(a), 0};
            // The tilt grows with the distance from the axis: with radius 1 and angle 25, a start
            // at 0.5 leans 12.5 degrees. A zero radius would divide by zero, so the tilt is drawn
            // instead.
            const float tilt = shapeRadius > 0 ? spread * r / shapeRadius : Random::Range(0.0f, spread);
            direction = {std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt)};
            break;
        }
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            direction = RandomUnitVector();
            if (shape == ParticleShape::Hemisphere) direction.z = std::abs(direction.z);
            offset = direction * (shapeRadius * Random::Value());
            break;
        }
        case ParticleShape::Point: direction = RandomUnitVector(); break;
    }
    Particle p;
    p.velocity = direction * startSpeed.Draw();
    p.position = offset;
    // World particles take the object's position and rotation once, at birth, so later moves of
    // the object leave them behind.
    if (simulationSpace == ParticleSpace::World) {
        const GameObject& o = gameObject();
        const Quat rotation = o.rotation();
        p.position = o.position() + rotation * offset;
        p.velocity = rotation * p.velocity;
    }
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(startLifetime.Draw(), 1e-3f);
    p.size = startSize.Draw();
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move the living particles first, so that new ones start at their birth place.
    Vec3 gravity(0, -kGravity * gravityModifier, 0);
    // Gravity points down in the world, so it is turned into the object's frame for particles
    // stored in that frame.
    if (simulationSpace == ParticleSpace::Local) gravity = glm::inverse(gameObject().rotation()) * gravity;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still handled
            // in this step. Removal is cheap but does not keep the particles in order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }

    if (emitting_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        const float length = std::max(duration, 1e-3f);
        if (cycleTime_ > 0) {
            // Only time after the delay counts: from -0.05 with a dt of 0.1, just 0.05 seconds
            // emit.
            const float activeDt = std::min(dt, cycleTime_ - std::max(before, 0.0f));
            rateCarry_ += std::max(0.0f, rateOverTime) * activeDt;
            // The fraction waits for later steps: at rate 10 and dt 0.016 each step adds 0.16, so
            // the seventh reaches 1.12, emits one and keeps 0.12.
            const int n = int(rateCarry_);
            rateCarry_ -= float(n);
            Emit(n);
            for (std::size_t b = 0; b < bursts.size() && b < burstCyclesDone_.size(); ++b) {
                const ParticleBurst& burst = bursts[b];
                int& done = burstCyclesDone_[b];
                // The loop catches up on repeats that fell within one step: with time 0, interval
                // 0.01 and 3 cycles, a clock at 0.016 fires two and leaves the third.
                while (done < std::max(1, burst.cycles) &&
                       burst.time + float(done) * std::max(burst.interval, 0.0f) <= std::min(cycleTime_, length)) {
                    Emit(burst.count);
                    ++done;
                }
            }
        }
        if (cycleTime_ >= length) {
            if (looping) {
                // Subtracting keeps the overshoot, so 5.01 in a 5 second cycle goes on from 0.01.
                // The start delay is not repeated.
                cycleTime_ -= length;
                burstCyclesDone_.assign(bursts.size(), 0);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ParticleColor(const Particle& p) const {
    if (!colorOverLifetime) return p.color;
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return Multiply(p.color, Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t));
}

float ParticleSystem::ParticleSize(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // With an end multiplier of 0, a particle halfway through its life has half its start size.
    return p.size * (1 + (sizeOverLifetimeEnd - 1) * t);
}

}  // namespace Platform
