// The order in which a busy scene's trigger enters are delivered, step by step, checked against a
// recording: spheres of many sizes (triggers and solids, some scaled) walk across each other for
// 150 steps from a fixed seed. Within a step, pairs come in the order of their colliders' numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "helpers/physics_fixture.h"
#include "platform/core/random.h"

using namespace Platform;

namespace {

// Writes "step first second" for every enter its object hears, in delivery order.
class OrderLog : public Component {
    POCKET_COMPONENT(OrderLog)
public:
    std::ostringstream* out = nullptr;
    const int* step = nullptr;
    void OnTriggerEnter(GameObject& other) override {
        *out << *step << ' ' << gameObject().name() << ' ' << other.name() << '\n';
    }
    static void Describe(ClassBuilder<OrderLog>&) {}
};

class Walker : public Component {
    POCKET_COMPONENT(Walker)
public:
    Vec3 velocity{0};
    void FixedUpdate() override {
        Vec3 p = gameObject().position() + velocity * 0.02f;
        if (std::fabs(p.x) > 6 || std::fabs(p.z) > 6) {
            velocity = -velocity;
            p = glm::clamp(p, Vec3(-6), Vec3(6));
        }
        gameObject().SetPosition(p);
    }
    static void Describe(ClassBuilder<Walker>&) {}
};

class EnterOrderTest : public TestSupport::PhysicsFixture {};

TEST_F(EnterOrderTest, ABusySceneDeliversItsEntersInTheRecordedOrder) {
    std::ostringstream log;
    int step = 0;
    Random::Seed(7);
    for (int i = 0; i < 80; ++i) {
        GameObject& o = world().CreateObject("O" + std::to_string(i));
        o.SetPosition({Random::Range(-6.0f, 6.0f), Random::Range(-0.3f, 0.3f), Random::Range(-6.0f, 6.0f)});
        o.SetRotation(glm::angleAxis(Random::Range(0.0f, 3.0f), glm::normalize(Vec3(0.3f, 1, 0.2f))));
        if (i % 7 == 3) o.SetLocalScale(Vec3(1.5f, 0.75f, 1.2f));
        o.AddComponent<SphereCollider>([&](SphereCollider& c) {
            c.isTrigger = i % 4 != 1;
            c.radius = Random::Range(0.3f, 0.8f);
        });
        o.AddComponent<Walker>([&](Walker& w) {
            const float a = Random::Range(0.0f, 6.2831853f);
            w.velocity = Vec3(std::cos(a), 0, std::sin(a)) * Random::Range(1.0f, 4.0f);
        });
        o.AddComponent<OrderLog>([&](OrderLog& l) {
            l.out = &log;
            l.step = &step;
        });
    }
    for (step = 1; step <= 150; ++step) Steps(1);

    std::ifstream recorded(std::string(POCKET_TEST_DIR) + "/platform/physics/fixtures/enter_order.txt");
    ASSERT_TRUE(recorded) << "the recording is missing";
    std::stringstream expected;
    expected << recorded.rdbuf();
    EXPECT_EQ(log.str(), expected.str());
}

}  // namespace
