// The now-playing line of a music screen: "1.  Theme (001:15/003:20)" for the manager's current
// clip and its position, seventeen hyphens without a track. The line is composed every frame
// into a buffer of its own, so a running display allocates nothing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Text;
}

namespace Music {

class NowPlaying : public Platform::Component {
    POCKET_COMPONENT(NowPlaying)
public:
    static constexpr const char* kNoTrack = "-----------------";

    Platform::Ref<Platform::Text> nowPlayingText;

    // Whole seconds (truncated toward zero) as minutes of at least three digits and seconds of
    // two: 75.9 gives "001:15", 3600 gives "060:00"; not-a-number and infinities count as 0.
    static std::string SecondsToMS(float seconds);

    // Rewrites the line from FlexibleMusicManager::instance(); without a manager it stays.
    void Update() override;

    static void Describe(Platform::ClassBuilder<NowPlaying>& b) {
        b.Field("nowPlayingText", &NowPlaying::nowPlayingText);
    }

private:
    std::string line_;
};

}  // namespace Music
