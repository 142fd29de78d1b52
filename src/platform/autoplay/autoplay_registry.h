// Bots for the headless runner's --autoplay: each game registers, per scene name, a factory for
// a bot that plays that scene with random but sensible input. Before every frame the runner asks
// the bot of the active scene for its input, so the bot reads the scene as a player sees it and
// presses what a player would.
//
//   static std::unique_ptr<Platform::AutoplayBot> MakeLevelBot(std::uint64_t seed) { ... }
//   static const Platform::AutoplayRegistration bot("Level1", &MakeLevelBot);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class Input;

class AutoplayBot {
public:
    virtual ~AutoplayBot() = default;
    // Feeds this frame's input (before it is latched); `dt` is the frame's unscaled step.
    virtual void BeforeFrame(Input& input, float dt) = 0;
};

// Makes a bot; `seed` is the run's seed, so a run with the same arguments plays the same way.
using AutoplayFactory = std::unique_ptr<AutoplayBot> (*)(std::uint64_t seed);

class AutoplayRegistry {
public:
    static void Register(std::string sceneName, AutoplayFactory factory);
    static AutoplayFactory Find(std::string_view sceneName);  // nullptr when the scene has no bot
};

struct AutoplayRegistration {
    AutoplayRegistration(const char* sceneName, AutoplayFactory factory) { AutoplayRegistry::Register(sceneName, factory); }
};

}  // namespace Platform
