/*
 * Checks what music that outlives its scene does when a scene load brings more of it. Each load of
 * the registered scene runs BuildMusicMenu, which creates as many tagged objects as g_musicObjects
 * says.
 */
#include <gtest/gtest.h>

#include "common/global_music.h"
#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"

using namespace Platform;
using Vexmoor::VexGlobalMusic;

namespace {

int g_musicObjects = 1;  // how many music objects the test scene builds

void BuildMusicMenu(SceneContext& scene) {
    for (int i = 0; i < g_musicObjects; ++i) {
        GameObject& music = scene.world.CreateObject("Music" + std::to_string(i));
        music.SetTag("Music");
        music.AddComponent<VexGlobalMusic>([](VexGlobalMusic& k) { k.dontDestroyOnLoad = true; });
    }
}
const SceneRegistration musicMenu("TestGlobalMusicMenu", &BuildMusicMenu);

class GlobalMusicTest : public TestSupport::EngineFixture {
protected:
    // The count is global and outlives the test, so it is put back here, where a failed assertion
    // cannot skip it.
    ~GlobalMusicTest() override { g_musicObjects = 1; }
    int MusicCount() { return int(world().FindGameObjectsWithTag(Name("Music")).size()); }
};

TEST_F(GlobalMusicTest, KeptMusicSurvivesReloadAndTheNewCopyRemovesItself) {
    engine.LoadSceneNow("TestGlobalMusicMenu");
    Frames(2);
    GameObject* kept = world().FindWithTag(Name("Music"));
    ASSERT_NE(kept, nullptr);
    const ObjectRef keptRef = kept->ref();

    engine.LoadSceneNow("TestGlobalMusicMenu");
    Frames(2);
    // The reference would be false if the first object had been replaced by the new one.
    EXPECT_TRUE(keptRef);  // the same object plays on
    EXPECT_EQ(MusicCount(), 1);
}

TEST_F(GlobalMusicTest, TwoMusicObjectsCreatedAtOnceBothRemoveThemselves) {
    g_musicObjects = 2;
    engine.LoadSceneNow("TestGlobalMusicMenu");
    Frames(1);
    // Each finds the other already there and gives way, so none is left.
    EXPECT_EQ(MusicCount(), 0);
}

}  // namespace
