#include "platform/core/engine.h"
#include "platform/core/scene_registry.h"

namespace Scenes {
namespace {

class Spinner : public Platform::Component {
    POCKET_COMPONENT(Spinner)
public:
    float degreesPerSecond = 90;
    int turns = 0;
    void Update() override { gameObject().Rotate({0, degreesPerSecond * Platform::Time::deltaTime(), 0}); }
    static void Describe(Platform::ClassBuilder<Spinner>& b) {
        b.Field("degreesPerSecond", &Spinner::degreesPerSecond);
        b.Field("turns", &Spinner::turns);
    }
};

void BuildDemo(Platform::SceneContext& scene) {
    auto& cube = scene.world.CreateObject("Cube");
    cube.AddComponent<Spinner>();
}

const Platform::SceneRegistration registration("Demo", &BuildDemo);

}  // namespace
}  // namespace Scenes
