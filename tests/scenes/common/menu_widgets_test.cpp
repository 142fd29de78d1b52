// Every menu a player reaches from the hub (and the hub itself) carries the same helpers: the
// language switch, the screenshot key, hint hands and the title band's mascot.
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/standard_systems.h"
#include "scenes/common/persistent_objects.h"
#include "shell/hand_switch.h"
#include "shell/random_show_character.h"
#include "shell/screen_shot.h"
#include "shell/toggle_lang.h"

namespace {

class MenuWidgets : public TestSupport::EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    MenuWidgets() {
        Platform::InstallStandardSystems(engine);
        Scenes::PersistentObjects::Install(engine);
    }
};

TEST_P(MenuWidgets, TheMenuHasTheLanguageSwitchScreenshotsHintHandsAndAMascot) {
    engine.LoadSceneNow(GetParam());
    Frames(2);
    EXPECT_NE(world().FindObjectOfType<Shell::Toggle_Lang>(true), nullptr);
    EXPECT_NE(world().FindObjectOfType<Shell::ScreenShot>(true), nullptr);
    const Shell::HandSwitch* hands = world().FindObjectOfType<Shell::HandSwitch>(true);
    ASSERT_NE(hands, nullptr);
    EXPECT_FALSE(hands->hands.empty());
    const Shell::RandomShowCharacter* mascots = world().FindObjectOfType<Shell::RandomShowCharacter>(true);
    ASSERT_NE(mascots, nullptr);
    EXPECT_GE(mascots->characters.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EveryMenu, MenuWidgets, ::testing::Values("Hub", "VexMenu", "DunMenu", "PelMenu"));

}  // namespace
