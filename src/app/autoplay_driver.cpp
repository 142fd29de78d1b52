/*
 * Builds a bot from the seed when the followed scene's name changes, dropping the old one first,
 * and warns once per scene lacking one.
 */
#include "app/autoplay_driver.h"

#include "platform/core/log.h"

namespace App {

void AutoplayDriver::Follow(const std::string& scene) {
    if (!enabled_ || (following_ && scene == scene_)) return;
    following_ = true;
    scene_ = scene;
    bot_.reset();
    if (Platform::AutoplayFactory make = Platform::AutoplayRegistry::Find(scene)) bot_ = make(seed_);
    else if (warned_.insert(scene).second)
        Platform::Log::Warning("--autoplay: no bot for scene \"" + scene + "\"; it runs without one");
}

}  // namespace App
