/*
 * Creates the shared root objects of a menu scene and returns the clips. Nothing is remembered
 * between calls, so each one builds a fresh set, and a surplus sound object is left to remove
 * itself.
 */
#include "scenes/common/menu_screen.h"

#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "scenes/kit/palette.h"
#include "shell/restore_time_scale.h"

namespace Scenes::MenuScreen {

MenuAudio::Clips Begin(Platform::World& world) {
    using namespace Platform;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = Kit::Palette::kBackdrop; });
    MenuAudio::MakeMusic(world);
    return MenuAudio::Sounds();
}

}  // namespace Scenes::MenuScreen
