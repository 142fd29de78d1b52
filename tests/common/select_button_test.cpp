/*
 * Checks that a menu hands the focus to its chosen button on creation and again on reopening. The
 * event system is created first, since the focus is set as soon as the component is added.
 */
#include <gtest/gtest.h>

#include "common/select_button.h"
#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

using namespace Platform;
using Vexmoor::VexSelectButton;

namespace {

using SelectButtonTest = TestSupport::EngineFixture;

TEST_F(SelectButtonTest, FocusGoesToTheButtonEachTimeTheMenuOpens) {
    EventSystem& events = world().CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& menu = world().CreateObject("Menu");
    GameObject& start = world().CreateObject("Start", &menu);
    start.AddComponent<Button>();
    GameObject& other = world().CreateObject("Other");
    other.AddComponent<Button>();
    menu.AddComponent<VexSelectButton>([&](VexSelectButton& s) { s.selectedButton = &start; });
    EXPECT_EQ(events.currentSelectedGameObject(), &start);

    // The focus is moved away first; otherwise the last check would pass even if reopening did
    // nothing.
    events.SetSelectedGameObject(&other);
    menu.SetActive(false);
    menu.SetActive(true);
    EXPECT_EQ(events.currentSelectedGameObject(), &start);
}

}  // namespace
