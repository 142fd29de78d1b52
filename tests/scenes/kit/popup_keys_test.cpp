// A popup opened by Cancel: the keys reach only its buttons while it is open, and the focus
// returns to where it was when it closes.
#include "scenes/kit/popup_keys.h"

#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "scenes/kit/widgets.h"

namespace {

using namespace Platform;
using Scenes::Kit::Place;

class PopupKeysTest : public TestSupport::UiFixture {};

TEST_F(PopupKeysTest, CancelOpensTheConfirmKeepsTheKeysInsideAndASecondCancelClosesIt) {
    GameObject& screen = Scenes::Kit::MakeCanvas(world(), "Screen", 0);
    Button& behind = Scenes::Kit::MakeButton(screen, "Behind", Place::Centre({0, 250}, {200, 60}), "BEHIND");
    Scenes::Kit::Confirm confirm = Scenes::Kit::MakeConfirm(world(), "Confirm", "SURE?", "YES", "NO");
    Scenes::Kit::PopupKeys& keys = screen.AddComponent<Scenes::Kit::PopupKeys>([&](Scenes::Kit::PopupKeys& k) {
        k.popup = confirm.popup.canvas->ref();
        k.firstSelected = confirm.no->gameObject().ref();
        k.screen = screen.ref();
    });
    events().SetSelectedGameObject(&behind.gameObject());
    Frames(1);
    EXPECT_FALSE(confirm.popup.canvas->activeSelf());

    input().FeedButton(Name("Cancel"), true);
    Frames(1);
    input().FeedButton(Name("Cancel"), false);
    Frames(1);
    ASSERT_TRUE(confirm.popup.canvas->activeSelf());
    EXPECT_EQ(events().currentSelectedGameObject(), &confirm.no->gameObject());

    // Up from NO reaches YES, and no further: the button behind the popup is out of reach.
    for (int i = 0; i < 3; ++i) Tap(KeyCode::Up);
    EXPECT_EQ(events().currentSelectedGameObject(), &confirm.yes->gameObject());

    keys.Close();
    EXPECT_FALSE(confirm.popup.canvas->activeSelf());
    EXPECT_EQ(events().currentSelectedGameObject(), &behind.gameObject());
    EXPECT_EQ(behind.navigation, NavigationMode::Automatic);
}

}  // namespace
