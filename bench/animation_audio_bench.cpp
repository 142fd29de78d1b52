// Per-frame cost of the animation and audio services as the number of objects grows, to show it
// stays linear: a frame of N objects each playing a looping clip of position, rotation and scale
// (and N animators with a state machine), a frame of N looping audio sources on the silent
// backend, and rendering half a minute of music with the synthesizer.
#include <benchmark/benchmark.h>

#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

using namespace Platform;

// Times whole engine steps with N objects sharing one looping clip whose position, rotation and
// scale are all keyed, so every object has three curves to play.
void BM_AnimationFrame(benchmark::State& state) {
    Log::SetEcho(false);
    // The components hold only a pointer to this clip. It is declared before the engine because
    // locals are destroyed in reverse order, so it outlives the world that refers to it.
    AnimationClip bob;
    bob.name = "Bob";
    bob.wrapMode = WrapMode::Loop;
    bob.PositionKeys().Key(0, Vec3(0)).Key(0.5f, Vec3(0, 1, 0)).Key(1, Vec3(0)).Smooth();
    bob.RotationKeys().Key(0, Vec3(0)).Key(1, Vec3(0, 360, 0));
    bob.ScaleKeys().Key(0, Vec3(1)).Key(0.5f, Vec3(1.2f)).Key(1, Vec3(1));
    Engine engine;
    engine.AddSystem<AnimationSystem>();
    for (int i = 0; i < state.range(0); ++i)
        engine.world().CreateObject("Coin").AddComponent<Animation>([&](Animation& a) { a.clip = &bob; });
    for (auto _ : state) engine.Step(1.0f / 60);
    // Counts one item per object per frame, so the runs with 500 and 2000 objects can be compared
    // directly: equal items per second means linear growth.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimationFrame)->Arg(500)->Arg(2000);

void BM_AnimatorFrame(benchmark::State& state) {
    Log::SetEcho(false);
    AnimatorController controller;
    controller.AddFloat("Speed");
    auto base = controller.AddLayer("Base Layer");
    base.AddState("Spawn", 1);
    base.AddState("Walk", 1).Loop();
    base.AddState("Run", 1).Loop();
    base.AddTransition("Spawn", "Walk");
    // Both comparisons with 2 are strict, so a Speed of exactly 2 meets neither condition.
    base.AddTransition("Walk", "Run").When("Speed", ConditionMode::Greater, 2);
    base.AddTransition("Run", "Walk").When("Speed", ConditionMode::Less, 2);
    Engine engine;
    engine.AddSystem<AnimationSystem>();
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i)
        animators.push_back(&engine.world().CreateObject("Enemy").AddComponent<Animator>(
            [&](Animator& a) { a.controller = &controller; }));
    float speed = 0;
    for (auto _ : state) {
        // A sawtooth: Speed climbs by 0.1 a frame until it is past 4, then drops to 0, roughly
        // every 40 frames. It passes 2 about halfway up and falls below it at the reset, so the
        // conditions of both Walk to Run and Run to Walk are met again and again.
        speed = speed > 4 ? 0 : speed + 0.1f;
        // Setting the parameter on every animator is inside the timed loop, so its cost is part of
        // the result.
        for (Animator* a : animators) a->SetFloat("Speed", speed);
        engine.Step(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(500)->Arg(2000);

void BM_AudioFrame(benchmark::State& state) {
    auto clip = AudioClip::Silent("Loop", 2);
    Engine engine;
    engine.AddSystem<AudioSystem>();
    for (int i = 0; i < state.range(0); ++i)
        engine.world().CreateObject("Sound").AddComponent<AudioSource>([&](AudioSource& s) {
            s.clip = clip.get();
            // Looping keeps a source from running out of its short clip during a long measurement.
            s.loop = true;
        });
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioFrame)->Arg(50)->Arg(500);

void BM_SynthSong(benchmark::State& state) {
    Synth::Song song{.bpm = 120,
                     .tracks = {{"C5 E5 G5 C6 | B5 G5 E5 D5 | C5:2 G4:2 | R:4", {.wave = Synth::Wave::Square}},
                                {"C3:2 G2:2 | A2:2 E2:2 | F2:2 G2:2 | C3:4", {.wave = Synth::Wave::Triangle}}}};
    std::string repeated;
    for (auto& t : song.tracks) {
        repeated.clear();
        // Each track has 4 bars of 4 beats; at 120 beats a minute those 16 beats last 8 s, and
        // four repeats make 32 s. The copy grows in a separate string because t.notes is read on
        // every pass and must stay unchanged until the end.
        for (int i = 0; i < 4; ++i) repeated += t.notes + " | ";  // 32 s
        t.notes = repeated;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Synth::MakeSong("Theme", song));
}
BENCHMARK(BM_SynthSong);

}  // namespace
