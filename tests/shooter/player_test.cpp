/*
 * Checks how the player loses health, aims, turns, shoots and dies inside a loaded round. A test
 * changes config first, because Load builds the scene from it, then feeds pointer, button or axis
 * input and steps frames to let the game react. Health changes and joystick switches are sent as
 * messages by name, as other objects of the game would send them. Results are read from the player
 * and controller fields, the interface objects and the number of shots.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "shooter/shooter_fixture.h"

using namespace Platform;
using namespace Vexmoor;
using ShooterTest::RoundSpec;

namespace {

// Tint of an icon for a health point the player still has; kGrey marks a lost one.
const Color kWhite{1, 1, 1, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

class PlayerTest : public ShooterTest::ShooterFixture {
protected:
    PlayerTest() {
        // The second enemy would come after 100 seconds, longer than a test runs, and with five
        // kills needed a single kill can't end the round.
        config.rounds = {RoundSpec{"ROUND 1", 5, 100}};  // one enemy, standing, for the whole test
    }
    static Vec2 ScreenCentre() { return Vec2(Screen::width() / 2.0f, Screen::height() / 2.0f); }
    static Vec2 RightEdge() { return Vec2(float(Screen::width()), Screen::height() / 2.0f); }
    std::vector<Color> IconColours() {
        std::vector<Color> out;
        GameObject* health = Object("Game/Health");
        // Child order is icon order, so the grey entry of a first hit is expected at the end of
        // the list.
        for (int i = 0; i < health->childCount(); ++i) out.push_back(health->GetChild(i)->GetComponent<Image>()->color);
        return out;
    }
    // A camera high above the origin looking straight down, so the screen centre aims at (0, 0, 0)
    // and the right edge of the screen at +x.
    void AddTopCamera() {
        GameObject& cam = world().CreateObject("Camera");
        cam.SetTag(Name("MainCamera"));
        cam.SetPosition(Vec3(0, 20, 0));
        // The view runs along -y, so the y axis can't serve as the up vector: the two would be
        // parallel. With +z the top of the screen points the way the player faces at the start.
        cam.LookAt(Vec3(0), Vec3(0, 0, 1));
        cam.AddComponent<Camera>();
    }
    void PointAt(Vec2 screen) { Input::Current().FeedPointer(screen); }
    void Press(bool down) { Input::Current().FeedMouseButton(0, down); }
};

TEST_F(PlayerTest, HealthIconsMatchTheHealthAndAHitGreysTheLastOne) {
    Load();
    EXPECT_EQ(IconColours(), (std::vector<Color>{kWhite, kWhite, kWhite}));
    Player()->gameObject().SendMessage(Name("ChangeHealth"), -1);
    EXPECT_EQ(IconColours(), (std::vector<Color>{kWhite, kWhite, kGrey}));
}

TEST_F(PlayerTest, LowHealthEffectRunsAtThirtyPercentOrOneAndStopsAboveIt) {
    config.playerHealth = 10;
    config.configure = [](VexGameController& c) {
        GameObject& effect = c.gameObject().world().CreateObject("LowHealth");
        // Kept from starting by itself, so that any emission comes from the player's reaction to
        // its health.
        ParticleSystem& ps = effect.AddComponent<ParticleSystem>([](ParticleSystem& p) { p.playOnAwake = false; });
        c.playerObject->lowHealthEffect = &ps;
    };
    Load();
    ParticleSystem& effect = *Object("LowHealth")->GetComponent<ParticleSystem>();
    VexPlayer& player = *Player();
    struct Step {
        int change;
        int health;
        bool emitting;
    };
    // The steps build on each other from 10: 4, 3, 1, 3, 4. Thirty percent of 10 is 3, so the
    // effect has to run at exactly 3 and stop at 4, on the way down and on the way up.
    const Step steps[] = {{-6, 4, false}, {-1, 3, true}, {-2, 1, true}, {+2, 3, true}, {+1, 4, false}};
    for (const Step& s : steps) {
        player.gameObject().SendMessage(Name("ChangeHealth"), s.change);
        EXPECT_EQ(player.health, s.health);
        EXPECT_EQ(effect.isEmitting(), s.emitting) << "at health " << s.health;
    }
}

TEST_F(PlayerTest, FireRateLimitsHeldAutoShootingAndPressesFireOncePerPress) {
    struct Case {
        bool autoShoot;
        bool holdFor60Frames;
        int shots;
    };
    // One second of holding with a 0.2 s fire rate: at most one shot per 0.2 s.
    const Case cases[] = {{true, true, 5}, {false, true, 1}};
    for (const Case& k : cases) {
        // The flag is copied into the callback, which is stored in config and runs later, inside
        // Load.
        config.configure = [autoShoot = k.autoShoot](VexGameController& c) { c.autoShoot = autoShoot; };
        // The expected counts are per case, so each pass needs a freshly loaded scene, and with it
        // a new camera.
        Load();
        AddTopCamera();
        PointAt(ScreenCentre());
        Press(true);
        Frames(60);
        Press(false);
        // Lets the game see the released button, so that the next press counts as a new one.
        Frames(1);
        EXPECT_EQ(ShotCount(), k.shots) << "autoShoot " << k.autoShoot;
    }
    // Without auto-shoot every press fires, as fast as the fire rate allows.
    config.configure = {};
    Load();
    AddTopCamera();
    for (int press = 0; press < 3; ++press) {
        Press(true);
        Frames(1);
        Press(false);
        // A press and its pause take 16 frames, about 0.27 s, which is longer than the 0.2 s
        // between shots, so none of the three is held back.
        Frames(15);
    }
    EXPECT_EQ(ShotCount(), 3);
}

TEST_F(PlayerTest, RotateBeforeShootingFiresOnTheFrameTheTurnEnds) {
    config.configure = [](VexGameController& c) { c.rotateBeforeShooting = true; };
    Load();
    AddTopCamera();
    VexPlayer& player = *Player();
    PointAt(RightEdge());  // the right edge: +x, a quarter turn from the player's facing (+z)
    Press(true);
    Frames(1);
    // The button is up again long before the turn ends; the shot must come from the remembered
    // press, not from a held button.
    Press(false);
    EXPECT_TRUE(player.isRotating);
    EXPECT_EQ(ShotCount(), 0);
    int frames = 0;
    // The limit of 120 frames, two seconds, ends the loop if the turn never finishes.
    while (player.isRotating && frames < 120) {
        Frames(1);
        ++frames;
        // The frame that ends the turn is left out here, since the shot falls on that very frame.
        if (player.isRotating) {
            EXPECT_EQ(ShotCount(), 0);
        }
    }
    EXPECT_FALSE(player.isRotating);
    EXPECT_EQ(ShotCount(), 1);
    EXPECT_NEAR(player.gameObject().forward().x, 1.0f, 1e-3f);
    // Ten radians per second: a quarter turn takes about 0.157 s.
    EXPECT_NEAR(frames / 60.0f, 0.157f, 0.04f);
}

TEST_F(PlayerTest, APressOverAnInterfaceElementNeitherAimsNorFires) {
    Load();
    AddTopCamera();
    world().CreateObject("Events").AddComponent<EventSystem>();
    GameObject& canvas = world().CreateObject("Hud");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& panel = world().CreateObject("Panel", &canvas);
    // Anchors in opposite corners with no extra size stretch the panel across the canvas, so the
    // pointer at the right edge lies over it.
    panel.AddComponent<RectTransform>([](RectTransform& r) {
        r.anchorMin = Vec2(0, 0);
        r.anchorMax = Vec2(1, 1);
        r.sizeDelta = Vec2(0, 0);
    });
    panel.AddComponent<Image>();
    PointAt(RightEdge());
    Press(true);
    Frames(1);
    Press(false);
    Frames(1);
    EXPECT_FALSE(Player()->isRotating);
    EXPECT_EQ(ShotCount(), 0);
}

TEST_F(PlayerTest, JoystickModeTurnsTheUnitAlongTheStickAndFiresWhileItsButtonIsHeld) {
    config.configure = [](VexGameController& c) {
        World& w = c.gameObject().world();
        GameObject& hud = w.CreateObject("Hud");
        hud.AddComponent<Canvas>();
        hud.AddComponent<RectTransform>();
        GameObject& stick = w.CreateObject("Stick", &hud);
        stick.AddComponent<RectTransform>();
        stick.AddComponent<Image>();
        c.joystickControl = &stick.AddComponent<Joystick>();
        c.joystickButton = w.CreateObject("ShootButton", &hud).ref();
        c.autoShoot = true;
    };
    VexGameController& c = Load();
    GameObject& stick = *Object("Hud/Stick");
    GameObject& button = *Object("Hud/ShootButton");
    Frames(1);
    EXPECT_FALSE(stick.activeSelf());  // pointer mode hides the joystick and its button
    EXPECT_FALSE(button.activeSelf());

    c.gameObject().SendMessage(Name("JoystickOn"));
    Input::Current().FeedAxis(Name("Horizontal"), 1);
    // Half a second is ample for the quarter turn to +x. No shot may fall in this time, although
    // auto-shoot is on, because the shoot button is not held.
    Frames(30);
    EXPECT_TRUE(stick.activeSelf());
    EXPECT_TRUE(button.activeSelf());
    EXPECT_NEAR(Player()->gameObject().forward().x, 1.0f, 1e-3f);
    EXPECT_EQ(ShotCount(), 0);

    c.gameObject().SendMessage(Name("PointerEnter"));
    // Twelve frames are 0.2 s, one fire interval, so a single shot fits in.
    Frames(12);
    EXPECT_EQ(ShotCount(), 1);
    c.gameObject().SendMessage(Name("PointerExit"));
    c.gameObject().SendMessage(Name("JoystickOff"));
    Frames(30);
    EXPECT_EQ(ShotCount(), 1);
    EXPECT_FALSE(stick.activeSelf());
}

TEST_F(PlayerTest, AnEnemyTouchingThePlayerHurtsItAndDiesHalfASecondLaterWithItsKillAndBonus) {
    config.rounds = {RoundSpec{"ROUND 1", 5, 100}};
    VexGameController& c = Load();
    VexEnemy& enemy = *Enemies().front();
    GameObject& enemyObject = enemy.gameObject();
    VexPlayer& player = *Player();
    // The contact is reported directly, so the test depends on neither movement nor physics.
    enemyObject.NotifyTriggerEnter(player.gameObject());
    EXPECT_EQ(player.health, 2);
    // 0.45 s and then 0.55 s lie on either side of the half second. After that the enemy is
    // destroyed and its reference must not be used.
    Seconds(0.45f);
    EXPECT_EQ(c.killCount, 0);
    Seconds(0.1f);
    EXPECT_EQ(c.killCount, 1);
    EXPECT_FLOAT_EQ(c.scoreCount, 10);
    EXPECT_EQ(EnemyCount(), 0);
}

TEST_F(PlayerTest, ADeadPlayerNeitherShootsNorDiesTwice) {
    VexGameController& c = Load();
    VexPlayer& player = *Player();
    player.gameObject().SendMessage(Name("ChangeHealth"), -3);
    EXPECT_TRUE(player.isDead);
    EXPECT_TRUE(c.isGameOver);
    player.Shoot();
    EXPECT_EQ(ShotCount(), 0);
    // Sent before a frame has passed, while the dead player's object still exists; a second death
    // would have to start here. After the next frame the reference is no longer valid.
    player.gameObject().SendMessage(Name("ChangeHealth"), -3);
    Frames(1);
    EXPECT_EQ(Player(), nullptr);
    Seconds(1.6f);
    EXPECT_TRUE(Object("GameOver")->activeSelf());
    // The game has run on for over 1.6 seconds without a player, so code that still needed one
    // could have logged an error.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

}  // namespace
