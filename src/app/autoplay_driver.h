// Runs --autoplay: keeps the registered bot of the active scene, making a fresh one (from the
// run's seed) whenever the scene changes. A scene without a bot runs as it is, after one warning
// line per scene name.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/autoplay/autoplay_registry.h"

namespace App {

class AutoplayDriver {
public:
    AutoplayDriver(bool enabled, std::uint64_t seed) : enabled_(enabled), seed_(seed) {}

    // Called before each frame with the active scene's name.
    void Follow(const std::string& scene);
    // Lets the bot feed this frame's input.
    void BeforeFrame(Platform::Input& input, float dt) {
        if (bot_) bot_->BeforeFrame(input, dt);
    }
    bool hasBot() const { return bot_ != nullptr; }

private:
    bool enabled_;
    std::uint64_t seed_;
    std::string scene_;
    bool following_ = false;
    std::unique_ptr<Platform::AutoplayBot> bot_;
    std::set<std::string> warned_;
};

}  // namespace App
