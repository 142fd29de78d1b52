// Simple particle effects (sparks, smoke puffs, pick-up bursts). The system emits particles from
// a shape at its object, at a rate over time and in timed bursts, for `duration` seconds (again
// and again when looping); each particle flies at its start speed, falls with gravity, and
// fades through the colour over its lifetime. The simulation runs in game time in Update, drawing
// from the seeded Platform::Random, so it runs the same with and without a window.
//
// Play starts emitting (a system already playing goes on); Stop ends emitting and lets the
// living particles finish; Clear removes them. isEmitting is true while new particles come;
// isPlaying from Play until Stop, or until a finished non-looping system has no particle left.
#pragma once

#include <string>
#include <vector>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

class Material;

// A value drawn uniformly between two constants for each particle (both equal: a constant).
struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float Draw() const;
    std::string ToString() const;
};

// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
    std::string ToString() const;
};

enum class ParticleShape { Cone, Sphere, Hemisphere, Point };
enum class ParticleSpace { Local, World };

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Component {
    POCKET_COMPONENT(ParticleSystem)
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    Color startColor;
    float gravityModifier = 0;  // times 9.81 units/s² downwards
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;   // cone half-angle in degrees, around the object's forward (+z)
    float shapeRadius = 1;   // particles start this far from the centre at most
    bool colorOverLifetime = false;
    Color colorOverLifetimeStart;  // multiplies the start colour at birth ...
    Color colorOverLifetimeEnd{1, 1, 1, 0};  // ... blending to this at death
    float sizeOverLifetimeEnd = 1;  // size multiplier reached at death (1: constant)
    Material* material = nullptr;   // none: soft round dots blended by alpha

    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles at once, whether or not the system plays.
    void Emit(int count);
    bool isEmitting() const { return emitting_; }
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a particle now, with the over-lifetime changes applied.
    Color ParticleColor(const Particle& p) const;
    float ParticleSize(const Particle& p) const;

    void OnEnable() override;
    void Update() override;
    // Advances the simulation by `dt` seconds (Update does it with the frame time).
    void Simulate(float dt);

    static void Describe(ClassBuilder<ParticleSystem>& b) {
        b.EngineComponent();
        b.Field("duration", &ParticleSystem::duration);
        b.Field("looping", &ParticleSystem::looping);
        b.Field("playOnAwake", &ParticleSystem::playOnAwake);
        b.Field("startDelay", &ParticleSystem::startDelay);
        b.Field("startLifetime", &ParticleSystem::startLifetime);
        b.Field("startSpeed", &ParticleSystem::startSpeed);
        b.Field("startSize", &ParticleSystem::startSize);
        b.Field("startColor", &ParticleSystem::startColor);
        b.Field("gravityModifier", &ParticleSystem::gravityModifier);
        b.Field("maxParticles", &ParticleSystem::maxParticles);
        b.Field("simulationSpace", &ParticleSystem::simulationSpace);
        b.Field("rateOverTime", &ParticleSystem::rateOverTime);
        b.Field("bursts", &ParticleSystem::bursts);
        b.Field("shape", &ParticleSystem::shape);
        b.Field("shapeAngle", &ParticleSystem::shapeAngle);
        b.Field("shapeRadius", &ParticleSystem::shapeRadius);
        b.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
        b.Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart);
        b.Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
        b.Field("sizeOverLifetimeEnd", &ParticleSystem::sizeOverLifetimeEnd);
        b.Field("material", &ParticleSystem::material);
        b.Op("Play", &ParticleSystem::Play);
        b.Op("Stop", &ParticleSystem::Stop);
        b.Op("Clear", &ParticleSystem::Clear);
        b.Op("Emit", &ParticleSystem::Emit);
    }

private:
    void EmitOne();
    void Restart();

    std::vector<Particle> particles_;
    std::vector<int> burstCyclesDone_;
    float cycleTime_ = 0;   // seconds into the current cycle (negative during the start delay)
    float rateCarry_ = 0;   // fractional particles owed by the rate
    bool emitting_ = false;
    bool playing_ = false;
};

}  // namespace Platform
