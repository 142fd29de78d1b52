/*
 * Checks when a timed removal plays its farewell clip, when the object goes and that one effect is
 * left behind. Each case steps the engine in small fixed frames, noting the first frame in which
 * the clip plays and the first in which the object is gone. Both times may be off by two frames.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "common/remove_after_time.h"
#include "platform/animation/animation.h"
#include "platform/resources/resources.h"
#include "platform/standard_systems.h"

using namespace Platform;

namespace {

class RemoveAfterTimeTest : public TestSupport::EngineFixture {
protected:
    RemoveAfterTimeTest() { InstallStandardSystems(engine); }

    static AnimationClip* Clip(const char* key, float length) {
        AnimationClip& clip = Resources::Make<AnimationClip>(key, [](AnimationClip&) {});
        clip.SetLength(length);
        return &clip;
    }
    int Effects() {
        std::vector<GameObject*> roots;
        world().Roots(roots);
        int n = 0;
        for (GameObject* r : roots) n += r->name() == "Puff";
        return n;
    }
};

TEST_F(RemoveAfterTimeTest, TheFarewellClipFillsTheLastPartOfTheLifetimeOrStartsAtOnceWhenLonger) {
    struct Case {
        float lifetime;
        float clipLength;
        float clipStartsAt;
        float goneAt;
    };
    // The clip starts at lifetime minus length: 10 - 1.5 = 8.5. For 1 and 2 that would be
    // negative, so it starts at 0 and the object stays until the clip ends at 2. Without a clip,
    // the start of -1 is not compared.
    const Case cases[] = {{10, 1.5f, 8.5f, 10}, {1, 2, 0, 2}, {3, 0, -1, 3}};
    // A power of two is exact in binary, so adding up hundreds of frames brings in no rounding
    // drift.
    const float dt = 1.0f / 64;
    for (const Case& k : cases) {
        GameObject& puff = world().CreateTemplate("Puff");
        GameObject& object = world().CreateObject("Fading");
        AnimationClip* clip = k.clipLength > 0 ? Clip(k.clipLength > 1.9f ? "test/Long" : "test/Short", k.clipLength) : nullptr;
        object.AddComponent<Vexmoor::VexRemoveAfterTime>([&](Vexmoor::VexRemoveAfterTime& r) {
            r.removeAfterTime = k.lifetime;
            r.removeAnimation = clip;
            r.removeEffect = puff.ref();
        });
        const ObjectRef ref = object.ref();
        const double start = Time::time();
        double clipStarted = -1;
        double gone = -1;
        // Stops after about 12 s, beyond the longest case of 10 s; an object that never goes
        // leaves gone at -1 and fails the check instead of hanging.
        for (int frame = 1; frame < 64 * 12 && gone < 0; ++frame) {
            Frames(1, dt);
            if (!ref) {
                gone = Time::time() - start;
            } else if (clipStarted < 0) {
                Animation* animation = ref->GetComponent<Animation>();
                if (animation && clip && animation->IsPlaying(clip->name)) clipStarted = Time::time() - start;
            }
        }
        EXPECT_NEAR(gone, k.goneAt, 2 * dt) << k.lifetime;
        if (clip) {
            EXPECT_NEAR(clipStarted, k.clipStartsAt, 2 * dt) << k.lifetime;
        }
        EXPECT_EQ(Effects(), 1) << k.lifetime;
        // Clears the effect left by this case, so the next count starts from zero.
        world().UnloadSceneObjects();
    }
}

}  // namespace
