// The lane game's screens: the in-game display (big score, best, coins, hearts, power-up icons,
// pause button, the first-hop hint and the on-screen move buttons), and the pause screen and the
// kit's game-over and victory screens (score count-up, NEW BEST, coins earned) with their
// buttons. The game-over screen's revive slot holds the revive button.
#pragma once

#include "platform/core/game_object.h"

#include "scenes/kit/place.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Scenes {

struct LaneHud {
    Platform::GameObject* gameCanvas;
    Platform::GameObject* pauseCanvas;
    Platform::GameObject* gameOverCanvas;
    Platform::GameObject* victoryCanvas;
    Platform::GameObject* moveButtons;
    Platform::GameObject* doubleScoreIcon;
    Platform::GameObject* slowMotionIcon;
    Platform::GameObject* reviveSlot;  // the game-over screen's, holding the revive button
    Platform::Text* scoreText;
    Platform::Text* livesText;
};

// The lane game's sound switch: a button whose opacity and label show the stored state, turning
// the volume of `switched`'s source (and muting the music with it).
Platform::Button& MakeLaneSoundButton(Platform::GameObject& parent, const Kit::Spot& spot, Platform::GameObject& switched);

// Builds the screens; their buttons send their messages to `controller`.
LaneHud MakeLaneHud(Platform::World& world, Platform::GameObject& controller, int highScore);

}  // namespace Scenes
