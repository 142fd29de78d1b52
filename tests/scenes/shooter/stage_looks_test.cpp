// Stages share the names of their arena's, rocks' and debris's paints; each keeps its own
// colours however it was reached.
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/standard_systems.h"

namespace {

using namespace Platform;

// A missing object, renderer or material gives the default colour in place of a null access. If a
// part were missing from both stages, the two colours would be equal and the test would fail.
Color PaintOf(Engine& engine, const char* path) {
    GameObject* object = engine.world().Find(path);
    const MeshRenderer* renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
    return renderer && renderer->sharedMaterial ? renderer->sharedMaterial->color : Color{};
}

class StageLooks : public TestSupport::EngineFixture {
protected:
    StageLooks() { InstallStandardSystems(engine, {.headless = true}); }
};

// Going to the second stage and back catches a paint shared by name in both directions: the second
// stage must not wear the first one's colour, nor leave its own behind.
TEST_F(StageLooks, AStageLoadedAfterAnotherWearsItsOwnColours) {
    for (const char* part : {"Ground", "CrackedRock/Model/Boulder"}) {
        ASSERT_TRUE(engine.LoadSceneNow("Level1"));
        const Color first = PaintOf(engine, part);
        ASSERT_TRUE(engine.LoadSceneNow("Level2"));
        const Color second = PaintOf(engine, part);
        EXPECT_NE(first, second) << part;
        ASSERT_TRUE(engine.LoadSceneNow("Level1"));
        EXPECT_EQ(PaintOf(engine, part), first) << part;
    }
}

}  // namespace
