// The shooter's screens: the in-game display (score, round and kill progress, the boss bar,
// health icons, the power-up icon, pause button, joystick and shoot button), the round
// announcement, the start banner, and the pause, game-over and victory screens with their
// buttons.
#pragma once

#include <string>

#include "platform/core/game_object.h"

namespace Platform {
class Image;
class Joystick;
class Text;
}  // namespace Platform

namespace Shell {
class JoystickSwitcher;
}

namespace Scenes {

struct ShooterHud {
    Platform::GameObject* gameCanvas;
    Platform::GameObject* pauseCanvas;
    Platform::GameObject* gameOverCanvas;
    Platform::GameObject* victoryCanvas;
    Platform::GameObject* levelUpCanvas;
    Platform::GameObject* readyGo;
    Platform::GameObject* multiplierIcon;
    Platform::GameObject* shootButton;
    Platform::GameObject* bossBar;  // hidden until a boss comes out
    Platform::Image* bossHealth;    // its fill
    Platform::Joystick* joystick;
    Shell::JoystickSwitcher* joystickSwitch;  // starts at the controller's mode
    Platform::Text* scoreText;
};

// Builds the screens; their buttons send their messages to `controller`. The boss bar bears
// `bossName`; `stageIndex` (among kStageNames) tells the victory screen which stage is next.
ShooterHud MakeShooterHud(Platform::World& world, Platform::GameObject& controller, const char* stagePhrase,
                          const std::string& bossName, int stageIndex);

}  // namespace Scenes
