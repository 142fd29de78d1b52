// The coin-chase game's screens: the in-game display (score, level progress, the power-up icons,
// the pause button, the joystick switch, the on-screen joystick), the level-up banner,
// the ready-go banner, the how-to card (over a first game's paused start, and from the display's
// help button), and the pause, game-over and
// success screens with score, best and buttons in key focus.
#pragma once

#include <array>

#include "platform/core/game_object.h"
#include "scenes/coinchase/garden_plan.h"

namespace Platform {
class Button;
class Joystick;
class Text;
}  // namespace Platform

namespace Shell {
class JoystickSwitcher;
}

namespace Scenes {

struct GardenSounds;

struct GardenHud {
    Platform::GameObject* gameCanvas;
    Platform::GameObject* progress;  // the filled bar, with the level number in its child "Text"
    Platform::GameObject* pauseCanvas;
    Platform::GameObject* gameOverCanvas;
    Platform::GameObject* successCanvas;
    Platform::GameObject* levelUpCanvas;
    Platform::GameObject* readyGo;  // a template the controller copies at start
    Platform::GameObject* howTo;    // the how-to card: over the first game's paused start, and on help
    Platform::Button* helpButton;   // on the display: opens the how-to card
    std::array<Platform::GameObject*, std::size_t(Power::Count)> powerIcons;
    Platform::Joystick* joystick;
    Shell::JoystickSwitcher* joystickSwitch;  // the builder starts it at the controller's mode
    Platform::Text* scoreText;
};

// Builds the screens; their buttons send their messages to `controller`, whose pause the how-to
// card shares.
GardenHud MakeGardenHud(Platform::World& world, Platform::GameObject& controller, const GardenPlan& plan,
                        const GardenSounds& sounds);

}  // namespace Scenes
