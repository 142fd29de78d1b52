/*
 * Holds the pointer on a button's shape and checks that a named message with a text parameter
 * reaches the target every frame, except while time is stopped. The fed pointer position goes
 * through the main camera to the pad's collider, from there to the button component, and on to a
 * receiver that records each word. The camera, the collider and the pointer therefore have to line
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/button_function.h"
#include "helpers/engine_fixture.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/physics/collider.h"
#include "platform/standard_systems.h"

using namespace Platform;

namespace {

class Receiver : public Component {
    POCKET_COMPONENT(Receiver)
public:
    std::vector<std::string> words;
    void MovePlayer(std::string word) { words.push_back(word); }
    // Registering the method under its name is what lets a message find it.
    static void Describe(ClassBuilder<Receiver>& b) { b.Op("MovePlayer", &Receiver::MovePlayer); }
};

class ButtonFunctionTest : public TestSupport::EngineFixture {
protected:
    ButtonFunctionTest() { InstallStandardSystems(engine); }
};

TEST_F(ButtonFunctionTest, HoldingThePointerOnTheShapeSendsEveryFrameButNotWhilePaused) {
    GameObject& camera = world().CreateObject("Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>();
    // Ten units in front of the pad at the origin, so the centre of the screen falls on its 4 by 4
    // face.
    camera.SetPosition(Vec3(0, 0, -10));
    GameObject& target = world().CreateObject("Controller");
    Receiver& receiver = target.AddComponent<Receiver>();
    GameObject& pad = world().CreateObject("Pad");
    pad.AddComponent<BoxCollider>([](BoxCollider& c) { c.size = Vec3(4, 4, 1); });
    pad.AddComponent<Dunmarra::DunButtonFunction>([&](Dunmarra::DunButtonFunction& f) {
        f.functionTarget = target.ref();
        f.functionName = "MovePlayer";
        f.functionParameter = "forward";
    });
    Input& input = Input::Current();
    input.FeedPointer(Vec2(float(Screen::width()) / 2, float(Screen::height()) / 2));
    input.FeedMouseButton(0, true);
    Frames(30);
    EXPECT_EQ(receiver.words.size(), 30u);
    EXPECT_EQ(receiver.words.front(), "forward");
    // The mouse button stays down, so the unchanged count is due to the stopped time alone.
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(receiver.words.size(), 30u);
}

}  // namespace
